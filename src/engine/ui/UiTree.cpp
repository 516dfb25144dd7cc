/*
 * Draws the elements under a root and finds the one a ray strikes, with two recursive walks in
 * opposite orders. Drawing does the object first and then its children from first to last, so
 * later elements cover earlier ones. The touch walk tries children from last to first and the
 * object itself after them, so its first hit is what was drawn on top. The painter goes down by
 * value, so what an element adds to it reaches its whole subtree but not its siblings.
 */
#include "engine/ui/UiTree.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiShadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include <ranges>

namespace bw {
namespace {

/// A spread shadow is this many copies in a ring.
constexpr int SpreadCopies = 8;

/// The enabled component of a final type. Much quicker than `SceneObject::Get` where most objects have none.
/// The engine is linked statically, so each type has one `type_info`.
template <class T>
const T* Enabled(const SceneObject& object) {
    // The test below is for the exact type, so it would miss an object of a class derived from T.
    static_assert(std::is_final_v<T>);
    for (const Component* component : object.Components()) {
        if (component->IsEnabled() && &typeid(*component) == &typeid(T)) {
            return static_cast<const T*>(component);
        }
    }
    return nullptr;
}

// Accepts anything derived from Graphic, which the exact match in Enabled cannot do.
Graphic* AsShown(Component* component) {
    return component->IsEnabled() ? dynamic_cast<Graphic*>(component) : nullptr;
}

// An inactive child drops out with its whole subtree. A child whose Canvas is disabled is walked
// as a plain element.
bool BelongsToParent(const SceneObject& child) {
    return child.ActiveSelf() && !Enabled<Canvas>(child);
}

/// Adds what an object passes on to its own graphics and to all below. `painter.matrix` is here a change made to
/// world space.
void Inherit(const SceneObject& object, UiPainter& painter) {
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. Each alpha is clamped first, so a
        // value above 1 cannot make up for a fainter group above.
        painter.tint.a *= Clamp01(group->alpha);
    }
    if (const auto* button = Enabled<Button>(object)) {
        if (!button->interactable && button->greyWhenNotInteractable) {
            painter.grey = 1;
        }
        if (button->IsPressed()) {
            const Vec3 middle = object.transform.TransformPoint(Vec3(button->rect.LocalRect().Center(), 0));
            // Scales about the button's middle, which stays put: with a scale of 0.9 and the
            // middle at x = 100, a point at 200 moves to 200 * 0.9 + 10 = 190.
            painter.matrix *= Compose(middle * (1 - button->pressedScale), Quat(), Vec3(button->pressedScale));
        }
    }
}

void DrawShadow(Graphic& graphic, const UiShadow& shadow, const UiPainter& painter) {
    UiPainter copy = painter;
    copy.isSilhouette = true;
    copy.tint = shadow.color.WithAlpha(shadow.color.a * painter.tint.a);
    // Without a spread the ring has no radius, so one copy at the plain offset is enough.
    for (int i = 0; i < (shadow.spread > 0 ? SpreadCopies : 1); ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / SpreadCopies;
        const Vec2 offset = shadow.offset + shadow.spread * Vec2(std::cos(angle), std::sin(angle));
        // The translation applies before the element's own matrix, so the offset turns and scales
        // with the element.
        copy.matrix = glm::translate(painter.matrix, Vec3(offset, 0));
        graphic.Draw(copy);
    }
}

void DrawGraphics(const SceneObject& object, const UiPainter& inherited) {
    for (Component* component : object.Components()) {
        Graphic* graphic = AsShown(component);
        if (!graphic || graphic->color.a <= 0) {
            continue;
        }
        // A fresh copy for each graphic, since the next line turns the world-space change into a
        // full local-to-world matrix.
        UiPainter painter = inherited;
        painter.matrix *= object.transform.Matrix();
        if (const auto* shadow = Enabled<UiShadow>(object)) {
            DrawShadow(*graphic, *shadow, painter);
        }
        graphic->Draw(painter);
    }
}

void DrawElement(const SceneObject& object, UiPainter painter) {
    Inherit(object, painter);
    // Alpha below can only be multiplied down further, so nothing in the subtree could show.
    if (painter.tint.a <= 0 || object.transform.LocalScale().x == 0) {
        return;
    }
    DrawGraphics(object, painter);

    // The painter holds only a pointer to the clip, so it has to live in this frame until the
    // children are drawn.
    std::optional<UiClip> clip;
    if (const auto* mask = Enabled<RectMask>(object)) {
        // Set after the object's own graphics, so the mask cuts only its children. The clip from
        // above is passed on to the new one.
        painter.clip = &clip.emplace(mask->rect.LocalRect(), painter.matrix * object.transform.Matrix(), painter.clip);
    }
    for (const Transform* child : object.transform.Children()) {
        if (BelongsToParent(child->object)) {
            DrawElement(child->object, painter);
        }
    }
}

/// Whether the ray's line passes through the element's rectangle, widened by `margin`.
bool Pierces(const Ray& ray, const RectTransform& element, float margin) {
    const Mat4& matrix = element.transform.Matrix();
    // Solves origin + t * direction = corner + x * right + y * up, where the matrix columns give
    // the element's plane. The third unknown, t, is dropped, so a plane behind the origin counts
    // too.
    const glm::mat3 basis(matrix[0], matrix[1], -ray.direction);
    // Zero when the line runs parallel to the plane or the element is scaled flat.
    if (glm::determinant(basis) == 0) {
        return false;
    }
    const Vec2 local = glm::inverse(basis) * (ray.origin - Vec3(matrix[3]));
    const Rect area = element.LocalRect();
    return Rect{area.min - margin, area.max + margin}.Contains(local);
}

bool LetsTouchesThrough(const SceneObject& object) {
    const auto* group = Enabled<CanvasGroup>(object);
    return group && !group->blocksRaycasts;
}

SceneObject* HitElement(SceneObject& object, const Ray& ray) {
    if (LetsTouchesThrough(object)) {
        return nullptr;
    }
    // Outside its mask an element's children are out of reach, but its own graphics are still
    // tested, just as they are drawn unmasked.
    if (const auto* mask = Enabled<RectMask>(object); !mask || Pierces(ray, mask->rect, 0)) {
        for (const Transform* child : object.transform.Children() | std::views::reverse) {
            if (SceneObject* hit = BelongsToParent(child->object) ? HitElement(child->object, ray) : nullptr) {
                return hit;
            }
        }
    }
    // Alpha plays no part here: a fully transparent graphic still takes touches if it is a raycast
    // target.
    const bool isHit = std::ranges::any_of(object.Components(), [&ray](Component* component) {
        const Graphic* graphic = AsShown(component);
        return graphic && graphic->raycastTarget && Pierces(ray, graphic->rect, graphic->touchMargin);
    });
    return isHit ? &object : nullptr;
}

} // namespace

void DrawUiTree(const SceneObject& root, DrawList& list) {
    UiPainter painter;
    painter.list = &list;
    // A nested canvas still fades, greys and shrinks with the objects above it. Masks above the
    // root are not looked at, so they do not clip it.
    for (const SceneObject* above = root.Parent(); above; above = above->Parent()) {
        Inherit(*above, painter);
    }
    DrawElement(root, painter);
}

SceneObject* HitUiTree(SceneObject& root, const Ray& ray) {
    for (const SceneObject* above = root.Parent(); above; above = above->Parent()) {
        if (LetsTouchesThrough(*above)) {
            return nullptr;
        }
    }
    return HitElement(root, ray);
}

} // namespace bw
