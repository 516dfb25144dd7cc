#pragma once

#include "engine/scene/World.h"
#include "engine/storage/ValueStore.h"

#include <cstdint>
#include <functional>

namespace bw {

/// All that the save file and the preferences hold.
struct SaveContents {
    ValueStore::Values save;
    ValueStore::Values preferences;

    /// Those of the current world.
    static SaveContents Current();
    /// Adds them to the current world's.
    void Install() const;
    std::uint64_t Digest() const;
    /// What of these `file` lacks or holds otherwise, in a line that names the levels and currencies first; empty
    /// when it holds them all.
    std::string Unsaved(const SaveContents& file) const;

    bool operator==(const SaveContents&) const = default;
};

/// Audits what each frame is about to commit, since a kill can make any commit the last. It logs an error when one
/// takes a payment, in a currency or a video, without what that buys, or takes away something that was owned.
/// `Use<Ledger>()` starts it.
class Ledger final : public Service {
public:
    /// Just before a commit that changes something, and whether it holds a payment.
    std::function<void(const SaveContents& contents, bool hasPayment)> beforeCommit;

    int Payments() const { return _payments; }

private:
    void Tick(Phase phase) override;

    SaveContents _committed = SaveContents::Current();
    std::size_t _videos = 0;
    int _payments = 0;
};

} // namespace bw
