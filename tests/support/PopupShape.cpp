#include "support/PopupShape.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

float Units(float pixels) {
    return pixels / Canvas::ScaleFactor();
}

/// The heights that the drawn parts under `parent` cover, as pairs of their lower and upper edges. Groups are looked
/// into; what is drawn covers its own children. The close button and the title are left out.
void GatherSpans(const Transform& parent, std::vector<std::pair<float, float>>& spans, const SceneObject* title) {
    for (const Transform* child : parent.Children()) {
        const SceneObject& part = child->object;
        if (!part.ActiveSelf() || part.name == "Close" || &part == title) {
            continue;
        }
        if (part.Get<UiImage>() || part.Get<Text>()) {
            const Rect rect = part.Require<RectTransform>().ScreenRect();
            spans.emplace_back(rect.min.y, rect.max.y);
        } else {
            GatherSpans(*child, spans, title);
        }
    }
}

} // namespace

PopupShape ShapeOf(const RectTransform& panel, const Component& button) {
    const Rect edges = panel.ScreenRect();
    const SceneObject* title = nullptr;
    for (const Transform* child : panel.transform.Children()) {
        title = child->object.name == "Badge" && child->object.ActiveSelf() ? &child->object : title;
    }
    std::vector<std::pair<float, float>> spans;
    GatherSpans(panel.transform, spans, title);
    // From the title down, the lowest edge that the parts so far cover without a break.
    std::ranges::sort(spans, std::greater{}, [](const auto& span) { return span.second; });
    float covered = title ? title->Require<RectTransform>().ScreenRect().min.y : edges.max.y;
    float bare = 0;
    for (const auto& [lower, upper] : spans) {
        bare = std::max(bare, covered - std::max(upper, edges.min.y));
        covered = std::min(covered, lower);
    }
    bare = std::max(bare, covered - edges.min.y);
    return {.overShare = 1 - edges.max.y / Screen::Size().y,
            .button = Units(RectTransform::Of(button.object).ScreenRect().Center().y),
            .bareBand = Units(bare)};
}

void ExpectFillsTheScreenAsAtRest(const PopupShape& shape, const PopupShape& atRest) {
    EXPECT_LE(shape.overShare, atRest.overShare + 0.005F) << "a band of dimmed scene over the panel";
    EXPECT_LE(shape.button, atRest.button + 0.5F) << "beyond a thumb's reach";
    EXPECT_LE(shape.bareBand, Units(Screen::Size().y) / 10) << "a band of bare panel";
}

} // namespace bw
