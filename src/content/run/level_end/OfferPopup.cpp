/*
 * Builds the screen that the video offers share and connects it to a PopUpOffer. AddOfferView
 * sizes the panel around the content and, if the look has a picture, lets AddPrize fill that
 * content; WireOffer then hands the finished parts to the component. Offers with their own rules
 * stop after AddOfferView and use the view directly.
 */
#include "content/run/level_end/OfferPopup.h"

#include "content/art/ui/Showcase.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float SideMargin = 40;
constexpr float TitleRoom = 100;
constexpr float ButtonRoom = 270;
constexpr float NoteHeight = 140;

} // namespace

UiImage& AddPrize(RectTransform& content, const OfferLook& look) {
    // The window takes what the note leaves, however tall the content grows; the prize grows with it.
    const Vec2 size = look.contentSize;
    // The height of the window at the design size: its insets are 150 below and 20 above, so 700
    // leaves 530. It has to match the insets, as the prize's growth is measured from it.
    const float height = size.y - NoteHeight - 30;
    UiImage& window = Ui::AddShowcase(content, Placement::Fill({15, NoteHeight + 10, 15, 20}));
    RectTransform& floating = Ui::AddGroup(window, "Prize", Ui::Sized(size.x * 0.72F, height * 0.8F));
    Ui::GrowWithRoom(floating, window.rect, height, Ui::MostPrizeScale);
    Ui::Bob(floating);
    UiImage& picture = Ui::AddPicture(floating, Ui::Fill(), look.picture);
    if (!look.badge.empty()) {
        // Wide enough for the text: "x2" gives 174 and "FOREVER" 384. Half the width goes into the
        // position, which keeps the right edge 24 from the window's side.
        const float width = 90 + 42 * static_cast<float>(look.badge.size());
        Ui::Pulse(Ui::AddBadge(window, Ui::BottomRight(width / 2 + 24, 84, width, 120), look.badge, Palette::Green));
    }
    Ui::AddNote(content, Ui::Bottom(0, NoteHeight / 2, size.x - 30, NoteHeight - 16), look.note);
    return picture;
}

Ui::GaugeView AddMultiplierGauge(Ui::Parent parent, const Placement& place, const std::vector<float>& multipliers) {
    std::vector<std::string> labels;
    labels.reserve(multipliers.size());
    for (const float multiplier : multipliers) {
        // Whole numbers show no decimals, so 2 reads "x2" and 1.5 reads "x1.5".
        labels.push_back(fmt::format("x{}", multiplier));
    }
    return Ui::AddGauge(parent, place, labels);
}

OfferView AddOfferView(SceneObject& parent, const OfferLook& look) {
    // The default content of 800 by 700 makes a panel of 880 by 1070.
    const Vec2 size = look.contentSize + Vec2(2 * SideMargin, TitleRoom + ButtonRoom + look.underContent);
    const bool grows = look.growsTall || look.picture.sprite;
    const Ui::PopupView popup =
        Ui::AddPopup(Ui::AddScreen(parent, "Offer", Ui::Order::Popup), look.title, size,
                     {.popsIn = false, .y = 50, .grows = grows ? Ui::TallPopup : Ui::PopupOptions::Growth{}});
    RectTransform& content = Ui::AddGroup(
        popup.panel, "Content", Placement::Fill({SideMargin, ButtonRoom + look.underContent, SideMargin, TitleRoom}));
    // Takes 75 to 245 of the 270 kept free under the content.
    const Ui::ButtonView accept = Ui::AddVideoButton(popup.panel, Ui::Bottom(0, 160, 620, 170), look.acceptText);
    // Lies below the panel's lower edge, though it is still a child of the panel and moves with
    // it.
    const Ui::TextButtonView decline = Ui::AddTextButton(popup.panel, Ui::Bottom(0, -100, 500, 120), "NO THANKS");
    return {.object = popup.object,
            .panel = popup.panel,
            .content = content,
            .picture = look.picture.sprite ? &AddPrize(content, look) : nullptr,
            .accept = accept.button,
            .acceptLabel = accept.label,
            .decline = decline.button,
            .declineLabel = decline.label};
}

PopUpOffer& WireOffer(SceneObject& root, PopUpOffer::PopupType type, const OfferView& view) {
    // The component goes on the root and not on the view, which is built hidden.
    auto& offer = root.Add<PopUpOffer>();
    offer._popupType = type;
    offer._root = view.object;
    offer._panel = view.panel.transform;
    offer._accept = view.accept;
    offer._decline = view.decline;
    // Adds a component to the button's object, so wire a view only once.
    offer._declineGroup = view.decline.object.Add<CanvasGroup>();
    offer._offerImage = view.picture;
    return offer;
}

PopUpOffer& BuildOffer(SceneObject& root, PopUpOffer::PopupType type, const OfferLook& look) {
    return WireOffer(root, type, AddOfferView(root, look));
}

} // namespace bw
