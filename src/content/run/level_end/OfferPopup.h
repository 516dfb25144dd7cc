#pragma once

#include "content/art/ui/UiKit.h"
#include "run/level_end/PopUpOffer.h"

/// The look that all offers for a video share: a title, the prize, a video button and "NO THANKS" under the panel.
///
///     BuildOffer(root, PopUpOffer::PopupType::Cannon, {.title = "CANNON", .picture = cannon, .badge = "FOREVER"});
namespace bw {

struct OfferLook {
    std::string title;
    /// Shown on rays of light. Without one, fill `OfferView::content` yourself.
    Ui::Picture picture;
    /// On a plate at the picture's corner, such as "x2".
    std::string badge;
    /// A sentence under the picture.
    std::string note;
    std::string acceptText = "GET IT";
    /// The room between the title and the button on a 9:16 screen.
    Vec2 contentSize{800, 700};
    /// Room under `content` for more of the offer's own.
    float underContent = 0;
    /// Whether the panel and its content take most of a taller screen's added height, as one with a picture does. An
    /// offer that fills `content` itself should place what it puts there against the content's edges.
    bool growsTall = false;
};

struct OfferView {
    /// Built hidden.
    SceneObject& object;
    RectTransform& panel;
    /// Between the title and the button, and over the room under it.
    RectTransform& content;
    /// Empty without a picture.
    Ref<UiImage> picture;
    Button& accept;
    Text& acceptLabel;
    Button& decline;
    Text& declineLabel;
};

/// Fills `content` with the look's picture, badge and note, and returns the picture.
UiImage& AddPrize(RectTransform& content, const OfferLook& look);
/// A dial whose slices read "x2", "x3" and so on, from left to right.
Ui::GaugeView AddMultiplierGauge(Ui::Parent parent, const Placement& place, const std::vector<float>& multipliers);

/// The bare screen, for an offer with rules of its own.
OfferView AddOfferView(SceneObject& parent, const OfferLook& look);
/// Puts a PopUpOffer on `root` and wires it to the view.
PopUpOffer& WireOffer(SceneObject& root, PopUpOffer::PopupType type, const OfferView& view);
/// Both in one. `root` is a plain object: the screen is built under it.
PopUpOffer& BuildOffer(SceneObject& root, PopUpOffer::PopupType type, const OfferLook& look);

} // namespace bw
