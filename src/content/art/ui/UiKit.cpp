/*
 * Implements the basic builders: placements, screens, layouts, scroll lists, text, pictures and
 * amounts. Those that add an element go through AddGroup, which makes the named rectangle, and
 * then put their component on its object. The larger builders are put together from the smaller
 * ones, so a change to AddGroup, AddLabel or AddImage also reaches the builders that call them.
 * AddAmount and AddPill take their proportions from the height of their rectangle, so they have to
 * create it first.
 */
#include "content/art/ui/UiKit.h"

#include "content/art/ui/HugText.h"
#include "content/art/ui/Skins.h"

namespace bw::Ui {
namespace {

/// Keeps the outlines and corner badges of a list's first and last items clear of its mask.
constexpr float ScrollMargin = 24;

// A height of zero or less stands for the width, which makes a square from a single size.
Placement Placed(Vec2 anchor, float x, float y, float width, float height) {
    return Placement::At(anchor, {x, y}, {width, height > 0 ? height : width});
}

// Shared by the scroll lists: Kind is the layout put on the view's content, and args go to its
// constructor.
template <class Kind, class... Args>
ScrollView& AddScrolling(Parent parent, const Placement& place, ScrollView::Direction direction, Args... args) {
    auto& view = AddGroup(parent, "List", place).object.Add<ScrollView>(direction);
    auto& layout = view.content.object.Add<Kind>(args...);
    const bool isVertical = direction == ScrollView::Direction::Vertical;
    layout.fitToContent = true;
    // Only the two ends along the scrolling direction are padded; across it the items get the full
    // room.
    layout.padding = isVertical ? Padding{0, ScrollMargin, 0, ScrollMargin} : Padding{ScrollMargin, 0, ScrollMargin, 0};
    return view;
}

} // namespace

Placement At(float x, float y, float width, float height) {
    return Placed(Anchor::Center, x, y, width, height);
}
// The offset is negated because y counts up: a down of 380 puts the middle 380 units below the
// parent's top edge.
Placement Top(float x, float down, float width, float height) {
    return Placed(Anchor::Top, x, -down, width, height);
}
Placement Bottom(float x, float up, float width, float height) {
    return Placed(Anchor::Bottom, x, up, width, height);
}
Placement Left(float in, float y, float width, float height) {
    return Placed(Anchor::Left, in, y, width, height);
}
Placement Right(float in, float y, float width, float height) {
    return Placed(Anchor::Right, -in, y, width, height);
}
Placement TopLeft(float in, float down, float width, float height) {
    return Placed(Anchor::TopLeft, in, -down, width, height);
}
Placement TopRight(float in, float down, float width, float height) {
    return Placed(Anchor::TopRight, -in, -down, width, height);
}
Placement BottomLeft(float in, float up, float width, float height) {
    return Placed(Anchor::BottomLeft, in, up, width, height);
}
Placement BottomRight(float in, float up, float width, float height) {
    return Placed(Anchor::BottomRight, -in, up, width, height);
}
Placement Sized(float width, float height) {
    return At(0, 0, width, height);
}
Placement Fill(float inset) {
    return Placement::Fill(Padding::All(inset));
}

Color QualityColor(int quality) {
    constexpr std::array Colors{Palette::Water, Palette::Gem, Palette::Amber};
    // A quality out of range takes the nearest colour: -1 gives the first and 7 the last. The size
    // becomes an int before 1 is taken off, because clamp needs arguments of one type.
    return Colors[static_cast<std::size_t>(std::clamp(quality, 0, static_cast<int>(Colors.size()) - 1))];
}

Canvas& AddScreen(Parent parent, std::string name, int order) {
    return AddGroup(parent, std::move(name)).object.Add<Canvas>(order);
}

RectTransform& AddGroup(Parent parent, std::string name, const Placement& place) {
    return AddRect(parent.object, std::move(name), place);
}

StackLayout& AddRow(Parent parent, const Placement& place, float gap) {
    return AddGroup(parent, "Row", place).object.Add<StackLayout>(StackLayout::Direction::Row, gap);
}

StackLayout& AddColumn(Parent parent, const Placement& place, float gap) {
    return AddGroup(parent, "Column", place).object.Add<StackLayout>(StackLayout::Direction::Column, gap);
}

GridLayout& AddGrid(Parent parent, const Placement& place, Vec2 cell, int columns, float gap) {
    return AddGroup(parent, "Grid", place).object.Add<GridLayout>(cell, columns, Vec2(gap));
}

ScrollView& AddScrollColumn(Parent parent, const Placement& place, float gap) {
    return AddScrolling<StackLayout>(parent, place, ScrollView::Direction::Vertical, StackLayout::Direction::Column,
                                     gap);
}

ScrollView& AddScrollRow(Parent parent, const Placement& place, float gap) {
    return AddScrolling<StackLayout>(parent, place, ScrollView::Direction::Horizontal, StackLayout::Direction::Row,
                                     gap);
}

ScrollView& AddScrollGrid(Parent parent, const Placement& place, Vec2 cell, int columns, float gap) {
    return AddScrolling<GridLayout>(parent, place, ScrollView::Direction::Vertical, cell, columns, Vec2(gap));
}

Text& AddLabel(Parent parent, const Placement& place, std::string_view text, float size, Color color, Vec2 alignment) {
    auto& label = AddGroup(parent, "Label", place).object.Add<Text>(text, size);
    label.color = color;
    label.style.alignment = alignment;
    return label;
}

Text& AddNote(Parent parent, const Placement& place, std::string_view text, float size, Vec2 alignment) {
    Text& note = AddLabel(parent, place, text, size, Palette::Ink, alignment);
    note.style.outlineWidth = 0;
    note.style.lineSpacing = 1.2f;
    return note;
}

UiImage& AddImage(Parent parent, const Placement& place, SpritePtr sprite, Color tint) {
    auto& image = AddGroup(parent, "Image", place).object.Add<UiImage>(std::move(sprite), tint);
    // Images let touches through unless a caller turns this on again, so that decoration laid over
    // a button does not block it.
    image.raycastTarget = false;
    return image;
}

UiImage& AddPicture(Parent parent, const Placement& place, const Picture& picture) {
    UiImage& image = AddImage(parent, place, picture.sprite);
    image.preserveAspect = true;
    return image;
}

AmountView AddAmount(Parent parent, const Placement& place, const Picture& icon, std::string_view text) {
    StackLayout& row = AddRow(parent, place);
    // Gap, icon and text all follow this height: at 84 the gap is 11.76, the icon 84 square and
    // the text 67.2.
    const float height = row.rect.Size().y;
    row.spacing = height * 0.14f;
    UiImage& image = AddPicture(row, Sized(height), icon);
    Text& label = AddLabel(row, Sized(height), text, height * 0.8f);
    row.object.Add<HugText>();
    return {row.rect, image, label};
}

AmountView AddPill(Parent parent, const Placement& place, const Picture& icon, std::string_view text) {
    RectTransform& pill = AddGroup(parent, "Pill", place);
    const float height = pill.Size().y;
    AddBox(pill, Placement::Fill({.left = height * 0.4f}), ShadeColor, height / 2);
    // In shares of the height, the icon's middle is at 0.55 and it is 1.3 wide, so it runs from
    // -0.1 to 1.2. It sticks out on the left, covers the start of the dark box at 0.4 and ends
    // just before the label at 1.25.
    UiImage& image = AddPicture(pill, Left(height * 0.55f, 0, height * 1.3f), icon);
    Text& label = AddLabel(pill, Placement::Fill({height * 1.25f, 0, height * 0.25f, 0}), text, height * 0.68f);
    // Keeps a long number on one line instead of breaking it in two.
    label.style.wrap = false;
    return {pill, image, label};
}

} // namespace bw::Ui
