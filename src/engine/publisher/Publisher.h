#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

#include <functional>
#include <string>
#include <string_view>

namespace bw {

/// What the game asks of its publisher's SDK: remote settings, level reports, ads and two prompts. Reach it with
/// `Use<Publisher>()`; the program or the test provides one first (see LocalPublisher.h). Nothing here fails: a
/// request that cannot be served is dropped. A callback comes in a later frame, and not at all once its owner is gone.
class Publisher : public Service {
public:
    enum class LevelKind { Regular, Bonus };
    using Callback = std::function<void()>;

    /// A rewarded video was watched to its end; carries its placement.
    Event<const std::string&> OnRewardGranted;

    virtual void Initialize(const Object& owner, Callback onReady) = 0;
    /// A remote-configuration integer; 0 for an unknown key.
    virtual int GetRemoteInt(std::string_view key) const = 0;

    virtual void LevelStarted(LevelKind kind, int number) = 0;
    virtual void LevelCompleted(LevelKind kind, int number) = 0;
    virtual void LevelFailed(LevelKind kind, int number) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    /// Tells the publisher that the player left a level's end without taking its video; go on in `onDone`.
    virtual void NotifyMissedRewardedVideo(const Object& owner, Callback onDone) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void ShowRateUs() = 0;
    virtual void OpenPrivacyPage() = 0;
};

} // namespace bw
