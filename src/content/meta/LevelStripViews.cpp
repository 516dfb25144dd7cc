/*
 * Lays out the plates on which level markers stand and supplies templates for the markers, without
 * creating a marker itself. The scrolling strip passes its list and templates to the lobby screen,
 * while the other two go through FillBackwards, which gives them to a LevelStrip component on the
 * plate. Those two layouts are turned by half a turn and their markers are turned back by as much,
 * so the two angles have to change together.
 */
#include "content/meta/LevelStripViews.h"

#include "content/art/ui/UiKit.h"
#include "core/soldiers/Soldier.h"
#include "engine/scene/Template.h"
#include "meta/lobby/LevelIndicator.h"
#include "meta/lobby/LevelStrips.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/shell/LimitHorizontalScroll.h"
#include "meta/shell/LobbyPanels.h"

namespace bw {
namespace {

// The values index Colors in MarkerTemplate, so both must keep the same order: Soldier is 3 and
// gives Gem.
enum class Marker { Passed, Active, Passive, Soldier };

constexpr float StripY = 212;

/// `turn` undoes that of a strip which is laid out backwards.
Template<LevelIndicator> MarkerTemplate(Marker kind, float side, float turn = 0) {
    // Captures by value, because the template is run after this function has returned and its
    // arguments are gone.
    return [=](SceneObject& root) -> LevelIndicator& {
        constexpr std::array Colors{Palette::Green, Palette::Amber, Palette::Steel, Palette::Gem};
        // With a side of 92 the active marker measures about 120. The corner icon takes its size
        // from `side` instead, so it stays at about 53 on all kinds.
        const float size = kind == Marker::Active ? side * 1.3F : side;
        root.name = "Marker";
        root.Add<RectTransform>(Ui::Sized(size));
        const Ui::BadgeView badge = Ui::AddBadge(root, Ui::Fill(), "", Colors.at(static_cast<std::size_t>(kind)));
        // The corner icons are children of the badge and turn with it, so they end upright and in
        // the right corner too.
        badge.transform.SetLocalEulerAngles({0, 0, turn});
        if (kind == Marker::Active) {
            Ui::Pulse(badge, 0.05F);
        }
        const Placement corner = Ui::TopRight(size * 0.1F, size * 0.04F, side * 0.58F);
        if (kind == Marker::Passed) {
            Ui::AddPicture(badge, corner, Icon::Tick);
        }
        auto& marker = root.Add<LevelIndicator>();
        marker.levelLabel = badge.label;
        // Each kind gets the picture, so that `soldierText` is set on all markers, but it starts
        // visible on Soldier alone.
        marker.soldierText = Ui::AddPicture(badge, corner, Icon::Soldiers).object;
        marker.soldierText->SetActive(kind == Marker::Soldier);
        return marker;
    };
}

/// A dark plate with a rail along its longer side.
UiImage& AddTrack(RectTransform& page, const Placement& place) {
    UiImage& plate = Ui::AddBox(page, place, Ui::ShadeColor, 44);
    plate.object.name = "LevelStrip";
    plate.object.Add<CareerPanel>();
    plate.object.SetActive(false);
    const Vec2 size = plate.rect.Size();
    // The rail stops 45 short of both ends: a plate of 1040 by 144 gets one of 950 by 16, a plate
    // of 128 by 1090 one of 16 by 1000.
    Ui::AddBox(plate, size.x > size.y ? Ui::Sized(size.x - 90, 16) : Ui::Sized(16, size.y - 90), Palette::Ink);
    return plate;
}

/// The markers' order runs against the way they are read, so the layout stands on its head.
void FillBackwards(LevelStrip& strip, StackLayout& layout) {
    constexpr float HalfTurn = 180;
    constexpr float Side = 76;
    layout.transform.SetLocalEulerAngles({0, 0, HalfTurn});
    strip.Content = layout.transform;
    strip.passedIndicator = MarkerTemplate(Marker::Passed, Side, HalfTurn);
    strip.activeIndicator = MarkerTemplate(Marker::Active, Side, HalfTurn);
    strip.passiveIndicator = MarkerTemplate(Marker::Passive, Side, HalfTurn);
    strip.soldierIndicator = MarkerTemplate(Marker::Soldier, Side, HalfTurn);
}

} // namespace

SceneObject& BuildScrollingStrip(RectTransform& page, LobbyScreenUI& screen) {
    constexpr float Side = 92;
    const UiImage& track = AddTrack(page, Ui::Top(0, StripY, 1040, 144));
    const ScrollView& list = Ui::AddScrollRow(track, Placement::Fill({10, -10, 10, -10}), 32);
    list.object.Add<LimitHorizontalScroll>();
    screen.levelIndicatorsParent = list.content;
    screen.levelIndicatorMap = {.passed = MarkerTemplate(Marker::Passed, Side),
                                .active = MarkerTemplate(Marker::Active, Side),
                                .unlockSoldier = MarkerTemplate(Marker::Soldier, Side),
                                .passive = MarkerTemplate(Marker::Passive, Side)};
    return track.object;
}

SceneObject& BuildTopStrip(RectTransform& page) {
    const UiImage& track = AddTrack(page, Ui::Top(0, StripY, 1040, 130));
    FillBackwards(track.object.Add<LevelIndicatorUpper>(), Ui::AddRow(track, Ui::Fill(), 14));
    return track.object;
}

SceneObject& BuildVerticalStrip(RectTransform& page) {
    const UiImage& track = AddTrack(page, Ui::Left(88, 266, 128, 1090));
    FillBackwards(track.object.Add<VerticalLevelIndicator>(), Ui::AddColumn(track, Ui::Fill(), 11));
    return track.object;
}

} // namespace bw
