/*
 * Builds the displays of progress: bar, dial, stars and gauge. Each is laid out once from the size
 * its placement gives, and later children are drawn over earlier ones, so the order of the calls
 * is the order of the layers. Callers show a change through the parts handed back, such as an
 * image's `fillAmount` or the gauge's needle.
 */
#include "content/art/ui/Painter.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"

namespace bw::Ui {

BarView AddBar(Parent parent, const Placement& place, Color color, float fill, std::string_view text) {
    UiImage& track = AddBox(parent, place, Palette::Ink, Canvas::ReferenceSize.x);
    track.object.name = "Bar";
    const float height = track.rect.Size().y;
    const float rim = std::clamp(height * 0.1f, 5.0f, 8.0f);
    UiImage& trail = AddBox(track, Fill(rim), Palette::White, height);
    trail.fillAmount = 0;
    UiImage& bar = AddImage(track, Fill(rim), Skins::BarFill(color));
    // `AddImage` sets no rounding, so the bar borrows the trail's; otherwise the ends of the two
    // would not match.
    bar.borderScale = trail.borderScale;
    bar.fillAmount = fill;
    return {track.rect, bar, trail, AddLabel(track, Fill(), text, std::max(height * 0.68f, Size::Small))};
}

UiImage& AddDial(Parent parent, const Placement& place, Color color) {
    UiImage& disc = AddImage(parent, place, Skins::Disc(), ShadeColor);
    disc.object.name = "Dial";
    UiImage& ring = AddImage(disc, Fill(disc.rect.Size().x * 0.05f), Skins::Ring(), color);
    ring.fillMethod = FillMethod::Clockwise;
    return ring;
}

StarsView AddStars(Parent parent, const Placement& place, int count, int earned) {
    StarsView view{AddGroup(parent, "Stars", place), {}};
    const Vec2 size = view.rect.Size();
    // Three stars in 300 by 100 get a pitch of 100 and sit at -100, 0 and 100. In 400 by 100 the
    // height decides, with a pitch of 104 and stars of 100. A count of zero gives no stars and no
    // division by zero.
    const float pitch = std::min(size.y * 1.04f, size.x / static_cast<float>(std::max(count, 1)));
    for (int i = 0; i < count; ++i) {
        const float x = pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        UiImage& socket = AddPicture(view, At(x, 0, std::min(pitch, size.y)), Icon::StarEmpty);
        UiImage& star = AddPicture(socket, Fill(), Icon::Star);
        star.fillAmount = i < earned ? 1 : 0;
        view.stars.emplace_back(star);
    }
    return view;
}

GaugeView AddGauge(Parent parent, const Placement& place, const std::vector<std::string>& slices) {
    constexpr std::array Heat{Palette::Green, Palette::Brass, Palette::Orange, Palette::Red};
    constexpr float LabelRadius = 258;
    constexpr float HubRoom = 40;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // The colour goes by the distance to the nearer end, capped at the last one: seven slices
        // take 0, 1, 2, 3, 2, 1, 0.
        colors.push_back(Heat[std::min({i, slices.size() - 1 - i, Heat.size() - 1})]);
    }

    RectTransform& root = AddGroup(parent, "Gauge", place);
    const Vec2 full = Skins::GaugeSize + Vec2(0, HubRoom - Skins::GaugeMargin);
    const float scale = std::min(root.Size().x / full.x, root.Size().y / full.y);
    // The hub sits `HubRoom` above the bottom of the fitted area. The dial and the needle are both
    // placed on this point by their own pivots, so the needle turns about the dial's centre.
    const Vec2 hub(0, (HubRoom - full.y / 2) * scale);
    const Vec2 dialPivot(0.5f, Skins::GaugeMargin / Skins::GaugeSize.y);
    AddImage(root, Placement::At(Anchor::Center, hub, Skins::GaugeSize * scale, dialPivot), Skins::Gauge(colors));

    std::vector<Ref<Text>> labels;
    const float sweep = 180 / static_cast<float>(std::max<std::size_t>(slices.size(), 1));
    // A label takes up to 85% of its slice's arc: six slices of 30 degrees give about 115, while
    // four would give 172 and are held to 130.
    const float width = std::min(130.0f, LabelRadius * sweep * Deg2Rad * 0.85f) * scale;
    for (const std::string& slice : slices) {
        // `labels.size()` is the index of the current slice. Six slices put the labels at -75, -45
        // and so on up to 75 degrees, each in the middle of its slice.
        const Vec2 at = PointAround({}, LabelRadius * scale, sweep * (static_cast<float>(labels.size()) + 0.5f) - 90);
        labels.emplace_back(AddLabel(root, At(hub.x + at.x, hub.y - at.y, width), slice, 64 * scale));
    }
    UiImage& needle = AddImage(root, Placement::At(Anchor::Center, hub, Skins::NeedleSize * scale, Skins::NeedlePivot),
                               Skins::Needle());
    return {root, needle.rect, std::move(labels)};
}

} // namespace bw::Ui
