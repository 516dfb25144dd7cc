/*
 * Adds a speech bubble, a pointing hand and a swipe demonstration, along with small motions that
 * can be put on an element. Apart from `Spin`, a motion here is a `UiMotion` whose lambda poses
 * the transform from the seconds it is given. `PopIn`, `Pulse` and `GrowWithRoom` set the scale
 * outright, so two of them on one element would overwrite each other. `Bob` and `SpreadWithRoom`
 * add differences to the position and can be combined.
 */
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "content/art/ui/UiMotion.h"
#include "engine/tween/Ease.h"

namespace bw::Ui {
namespace {

constexpr float Turn = 2 * Pi;

} // namespace

BadgeView AddBubble(Parent parent, const Placement& place, std::string_view text, Tail tail) {
    constexpr float Outline = 6;
    UiImage& back = AddBox(parent, place, Palette::Ink, 44);
    back.object.name = "Bubble";
    // Starts from the radius really used, after `AddBox` has capped it, to keep the outline even:
    // 44 gives 38 inside, while a bubble 60 high is capped at 30 and gives 24.
    AddBox(back, Fill(Outline), Palette::White, back.borderScale * Skins::RoundedRadius - Outline);
    if (tail != Tail::None) {
        // The distance of the tail's centre inwards from the edge. A tail 40 high with an overlap
        // of 10 gives -10, so 30 of it sticks out.
        const float in = Skins::TailOverlap - Skins::TailSize.y / 2;
        const auto edge = tail == Tail::Down ? Bottom : Top;
        AddImage(back, edge(0, in, Skins::TailSize.x, Skins::TailSize.y), Skins::Tail(Palette::White))
            .transform.SetLocalEulerAngles({0, 0, tail == Tail::Down ? 0 : 180});
    }
    return {back.rect, back, AddNote(back, Placement::Fill({32, 20, 32, 20}), text)};
}

UiImage& AddHand(Parent parent, const Placement& place) {
    Placement byTip = place;
    // With the pivot at the fingertip, `place` says where the tip goes, and the tilt below turns
    // the hand about it.
    byTip.pivot = HandTip;
    UiImage& hand = AddPicture(parent, byTip, Icon::Hand);
    hand.object.name = "Hand";
    hand.transform.SetLocalEulerAngles({0, 0, 20});
    return hand;
}

RectTransform& AddSwipeHint(Parent parent, const Placement& place, bool isFigureOfEight) {
    constexpr float LapSeconds = 2.2f;
    RectTransform& root = AddGroup(parent, "SwipeHint", place);
    const float width = root.Size().x;
    Vec2 reach(width * 0.38f, 0);
    if (isFigureOfEight) {
        const float scale = width / Skins::LoopSize.x;
        reach = Skins::LoopReach * scale;
        AddImage(root, Sized(width, Skins::LoopSize.y * scale), Skins::Loop());
    } else {
        AddBox(AddBox(root, Sized(width - 190, 34), Palette::Ink), Fill(5), Palette::White);
        AddPicture(root, Left(48, 0, 96), Icon::ArrowLeft);
        AddPicture(root, Right(48, 0, 96), Icon::ArrowRight);
    }
    AddHand(root, Sized(180)).object.Add<UiMotion>([reach](Transform& hand, float seconds) {
        const float phase = seconds * Turn / LapSeconds;
        // The height swings twice per lap, which draws the eight: after a quarter lap, 0.55 s, the
        // hand is at its far side and back at mid-height. For a straight swipe `reach.y` is zero.
        hand.SetLocalPosition({reach.x * std::sin(phase), reach.y * std::sin(2 * phase), 0});
    });
    return root;
}

void PopIn(Parent element) {
    constexpr float Seconds = 0.25f;
    const auto pose = [](Transform& transform, float seconds) {
        transform.SetLocalScale(0.6f + 0.4f * Eased(Ease::OutBack, seconds / Seconds));
    };
    element.object.Add<UiMotion>(pose, Seconds);
}

void Pulse(Parent element, float amount) {
    element.object.Add<UiMotion>([amount](Transform& transform, float seconds) {
        transform.SetLocalScale(1 + amount * (1 - std::cos(seconds * Turn)) / 2);
    });
}

void Bob(Parent element, float height) {
    constexpr float Period = 1.4f;
    // It moves by differences, so that anchors and layouts may move the element too.
    element.object.Add<UiMotion>([height, lifted = 0.0f](Transform& transform, float seconds) mutable {
        const float lift = height * std::sin(seconds * Turn / Period);
        transform.SetLocalPosition(transform.LocalPosition() + Axis::Up * (lift - std::exchange(lifted, lift)));
    });
}

void Spin(Parent element, float degreesPerSecond) {
    Rotate(element.object, {0, 0, -degreesPerSecond});
}

void GrowWithRoom(Parent element, const RectTransform& room, float height, float mostScale) {
    element.object.Add<UiMotion>([&room, height, mostScale](Transform& transform, float) {
        // For a height of 1000 and a limit of 1.3, a room of 900 gives 1, 1200 gives 1.2 and 1500
        // gives 1.3. `mostScale` must be at least 1 for `std::clamp`, and `room` must outlive the
        // motion.
        transform.SetLocalScale(std::clamp(room.Size().y / height, 1.0f, mostScale));
    });
}

void SpreadWithRoom(Parent element, const RectTransform& room, float height, float share) {
    // By differences, as `Bob` moves, since the element's anchors move it too as the room grows.
    element.object.Add<UiMotion>([&room, height, share, moved = 0.0f](Transform& transform, float) mutable {
        // With a height of 1000 and a share of 0.5, a room of 1200 puts the element 100 lower; if
        // the room shrinks to 1100, it comes back up by 50.
        const float down = share * std::max(room.Size().y - height, 0.0f);
        transform.SetLocalPosition(transform.LocalPosition() - Axis::Up * (down - std::exchange(moved, down)));
    });
}

} // namespace bw::Ui
