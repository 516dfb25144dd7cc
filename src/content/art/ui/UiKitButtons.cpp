/*
 * Builds the kit's buttons and its two-sided switch from images, labels and a `Button` component.
 * `MakeButton` turns an element into a touch area; the other builders place their element first
 * and then call it, because it reads the element's size once to work out the touch margin. The
 * video, icon and close buttons are `AddButton` with chosen options. The builders hand back the
 * parts they made, so that callers can change them later.
 */
#include "content/art/ui/ButtonFace.h"
#include "content/art/ui/HugText.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "content/art/ui/UiMotion.h"

namespace bw::Ui {
namespace {

constexpr float SmallestTarget = 110;
constexpr float TwoLineHeight = 160;

StackLayout& AddLine(Parent content, float y, Vec2 size) {
    StackLayout& line = AddRow(content, At(0, y, size.x, size.y), size.y * 0.18f);
    line.object.Add<HugText>();
    return line;
}

// The icon is made even without a sprite and merely switched off, so the button's view has a part
// to refer to either way.
UiImage& AddLineIcon(StackLayout& line, const Picture& picture) {
    UiImage& icon = AddPicture(line, Sized(line.rect.Size().y), picture);
    icon.object.SetActive(picture.sprite != nullptr);
    return icon;
}

Text& AddLineText(StackLayout& line, const std::string& text) {
    const float height = line.rect.Size().y;
    Text& label = AddLabel(line, Sized(height), text, height * 0.8f);
    label.object.SetActive(!text.empty());
    return label;
}

// Both sides lie over the same place, and only ON starts active. On a 240 by 100 root the track is
// 224 wide, the word spans 17 to 127 from its edge and the knob starts at 134, which leaves a gap
// of 7.
Button& AddSwitchSide(RectTransform& root, bool isOn) {
    const float height = root.Size().y;
    const float knob = height / 2;
    UiImage& track = AddBox(root, Fill(height * 0.08f), Palette::Ink, height);
    track.object.name = root.object.name + (isOn ? "On" : "Off");
    AddBox(track, Fill(6), isOn ? Palette::Green : Palette::Steel, height);
    const float words = root.Size().x - height * 1.3f;
    const float wordsIn = height * 0.17f + words / 2;
    AddLabel(track, (isOn ? Left : Right)(wordsIn, 0, words, knob), isOn ? "ON" : "OFF", height * 0.38f);
    AddImage(track, (isOn ? Right : Left)(knob * 0.8f, 0, height, height), Skins::Knob());
    track.object.SetActive(isOn);
    return MakeButton(track);
}

} // namespace

Button& MakeButton(Parent element) {
    // A bare group has no graphic for a touch to hit, so it gets a fully transparent image.
    Graphic* area = element.object.Get<Graphic>();
    if (!area) {
        area = &element.object.Add<UiImage>(nullptr, Palette::White.WithAlpha(0));
    }
    const Vec2 size = area->rect.Size();
    area->raycastTarget = true;
    // A button 70 high gets 20 on each side to reach 110; one whose shorter side is 110 or more
    // gets none.
    area->touchMargin = std::max(0.0f, (SmallestTarget - std::min(size.x, size.y)) / 2);
    auto& button = element.object.Add<Button>();
    // A veil that shrank under the finger would bare the screen's edges.
    if (size.x >= Canvas::ReferenceSize.x - 1) {
        button.pressedScale = 1;
        button.greyWhenNotInteractable = false;
    }
    return button;
}

ButtonView AddButton(Parent parent, const Placement& place, const ButtonOptions& options) {
    UiImage& face = AddImage(parent, place, nullptr);
    const Vec2 size = face.rect.Size();
    const float side = std::min(size.x, size.y);
    face.object.name = options.name.empty() ? options.text : options.name;
    Button& button = MakeButton(face);
    face.object.Add<ButtonFace>(button, face, options.color);

    const float lip = Skins::ChunkyLip(side);
    RectTransform& content = AddGroup(face, "Content", Placement::Fill({.bottom = lip}));
    button.pressTarget = content;
    button.pressOffset = {0, -lip * Skins::PressShare};
    // Set after `MakeButton`, so it replaces the scale chosen there.
    button.pressedScale = 0.98f;

    const float room = size.y - lip;
    const float width = size.x - side * 0.3f;
    const bool hasPrice = options.currency.sprite || !options.price.empty();
    const bool hasTwoLines = hasPrice && !options.text.empty() && size.y >= TwoLineHeight;
    // An icon alone takes 70% of the face: with a side of 100 and a lip of 10 that is 63. With a
    // text or price, a single line takes 62% of the room, up to 125.
    const float lineHeight = options.text.empty() && !hasPrice ? (side - lip) * 0.7f : std::min(room * 0.62f, 125.0f);
    StackLayout& first =
        hasTwoLines ? AddLine(content, room * 0.2f, {width, room * 0.4f}) : AddLine(content, 0, {width, lineHeight});
    // With a room of 200 the first line spans 0 to 80 above the centre and this one 0 to 84 below
    // it. Otherwise both names mean the same row, where currency and price follow the text.
    StackLayout& second = hasTwoLines ? AddLine(content, room * -0.21f, {width, room * 0.42f}) : first;
    UiImage& icon = AddLineIcon(first, options.icon);
    Text& label = AddLineText(first, options.text);
    UiImage& currency = AddLineIcon(second, options.currency);
    Text& price = AddLineText(second, options.price);
    return {face.rect, button, content, label, icon, currency, price};
}

ButtonView AddVideoButton(Parent parent, const Placement& place, std::string text) {
    return AddButton(parent, place, {.text = std::move(text), .color = Palette::Amber, .icon = Icon::Video});
}

ButtonView AddIconButton(Parent parent, const Placement& place, std::string name, const Picture& icon, Color color) {
    return AddButton(parent, place, {.color = color, .icon = icon, .name = std::move(name)});
}

Button& AddCloseButton(Parent parent, const Placement& place) {
    return AddIconButton(parent, place, "Close", Icon::Cross, Palette::Red).button;
}

TextButtonView AddTextButton(Parent parent, const Placement& place, std::string_view text) {
    RectTransform& root = AddGroup(parent, std::string(text), place);
    Button& button = MakeButton(root);
    button.pressedScale = 0.92f;
    // The plate hides whatever words of the dimmed screen lie under these, and fades with them.
    UiImage& plate = AddBox(root, Fill(8), Palette::Ink, root.Size().y);
    Text& label = AddLabel(root, Fill(), text, Size::Body);
    // The lambda refers to the plate and label themselves, so the label has to live as long as the
    // plate's motion.
    plate.object.Add<UiMotion>([&plate, &label](Transform&, float) { plate.SetAlpha(label.color.a); });
    return {root, button, label};
}

SwitchView AddSwitch(Parent parent, const Placement& place, std::string name) {
    RectTransform& root = AddGroup(parent, std::move(name), place);
    return {root, AddSwitchSide(root, true), AddSwitchSide(root, false)};
}

} // namespace bw::Ui
