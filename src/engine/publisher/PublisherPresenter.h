#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace bw {

/// The placeholder that stands on screen for something the publisher would show.
enum class PublisherCard { None, Video, Interstitial, RateUs, Privacy };

/// Draws LocalPublisher's cards over everything else, swallowing all touches. It lives on an object that is kept
/// across scenes and announces itself with `LocalPublisher::Current().SetPresenter(*this)`; its close buttons call
/// `CloseCard` there. The world is suspended behind a video or interstitial, so no update or tween runs meanwhile.
class PublisherPresenter : public Component {
public:
    /// Replaces whatever is up; `None` leaves nothing. `placement` is empty except for a video.
    virtual void ShowCard(PublisherCard card, std::string_view placement) = 0;
    /// How much of the video or interstitial has played, from 0 to 1; called in each of its frames.
    virtual void ShowProgress(float fraction) = 0;
};

} // namespace bw
