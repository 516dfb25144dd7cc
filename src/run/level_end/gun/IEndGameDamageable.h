#pragma once

namespace bw {

/// Whatever a level-end bullet can hit.
class IEndGameDamageable {
public:
    virtual ~IEndGameDamageable() = default;

    /// A hit by one of the gun's own bullets.
    virtual void TakeDamage(int damage) = 0;
    /// A hit by the cannon. Only a value gate tells the two apart.
    virtual void TakeFakeDamage(int damage) { TakeDamage(damage); }
};

} // namespace bw
