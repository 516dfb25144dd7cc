#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Something on the track that the first column to touch it collects.
class Pickup : public Component {
public:
    void OnTriggerEnter(Collider& other) final;

private:
    virtual void Collect() = 0;
};

class BulletCollectible final : public Pickup {
public:
    int amount = 1;
    bool addAsGhost = false;

private:
    void Collect() override;
};

class RunnerMoney final : public Pickup {
public:
    bool _playSound = true;

private:
    void Collect() override;
};

class Diamond final : public Pickup {
public:
    bool _playSound = true;

private:
    void Collect() override;
};

} // namespace bw
