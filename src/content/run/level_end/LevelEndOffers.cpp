/*
 * Builds the offers that the level end makes for watching a video, and the dial that multiplies
 * bullets. The three offers are handed to LevelEndPopups as templates, which build their screens
 * only when run, whereas the dial's screen is built at once and wired to BulletMultiply. The gun
 * pictures also serve the buttons of the level-end screen.
 */
#include "content/run/level_end/LevelEndOffers.h"

#include "content/art/Pictures.h"
#include "content/art/guns/Guns.h"
#include "content/art/ui/Skins.h"
#include "content/run/level_end/LevelEndModels.h"
#include "content/run/level_end/LevelEndTuning.h"
#include "run/level_end/BulletMultiply.h"
#include "run/level_end/LevelEndPopups.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float NeedleDegreesPerSecond = 160;

// The look is moved into the template and stays there, so one template can build its offer again
// and again.
Template<PopUpOffer> Offer(PopUpOffer::PopupType type, OfferLook look) {
    return [type, look = std::move(look)](SceneObject& root) -> PopUpOffer& { return BuildOffer(root, type, look); };
}

} // namespace

SpritePtr GunRowPicture(int count) {
    const auto row = [count](SceneObject& root) {
        for (int i = 0; i < count; ++i) {
            // A further gun sits 1.7 lower and 0.5 further along z, so the third is at (0, -3.4,
            // 1).
            const Vec3 at = static_cast<float>(i) * Vec3(0, -1.7F, 0.5F);
            AddGun(root, Use<LevelEndTuning>().extraGuns.front()).transform.SetLocalPosition(at);
        }
    };
    Framing framing = GunFraming();
    framing.width = 384;
    framing.height = 320;
    // The count is part of the picture's name, since rows of two and three guns must not share one
    // picture.
    return ModelPicture(fmt::format("level_end/guns/{}", count), row, framing);
}

OfferLook CannonOfferLook() {
    return {.title = "CANNON",
            .picture = LevelEndModels::CannonPicture(),
            .badge = "FOREVER",
            .note = "A flying cannon joins your gun at every finish!"};
}

LevelEndPopups& AddLevelEndPopups(SceneObject& parent) {
    using enum PopUpOffer::PopupType;
    auto& popups = parent.AddChild("Offers").Add<LevelEndPopups>();
    // Also the place under which the popups put what their templates build.
    popups._spawnRoot = popups.transform;
    popups._cannonOffer = Offer(Cannon, CannonOfferLook());
    popups._doubleShootOffer = Offer(DoubleShoot, {.title = "DOUBLE GUN",
                                                   .picture = GunRowPicture(2),
                                                   .badge = "x2",
                                                   .note = "A second gun for this drive: twice the firepower!"});
    popups._pictures = {Skins::Rays(), LevelEndModels::CannonPicture(), GunRowPicture(2)};
    popups._permanentYear = Offer(PermanentYear, {.title = "EXTRA YEARS",
                                                  .picture = Icon::Weapons,
                                                  .badge = fmt::format("+{} YEARS", PopUpOffer::ExtraYears),
                                                  .note = "Leap ahead towards your next weapon!"});
    return popups;
}

BulletMultiply& AddBulletMultiply(SceneObject& parent, const std::vector<float>& multipliers) {
    const OfferView view =
        AddOfferView(parent, {.title = "MORE BULLETS", .acceptText = "+0", .contentSize = {800, 620}});
    // Without a picture in the look, the content is empty and is filled here. Of its 620 height
    // the dial takes 35 to 425 from the top, and the bullet count 465 to 595.
    const Ui::GaugeView gauge = AddMultiplierGauge(view.content, Ui::Top(0, 230, 700, 390), multipliers);
    auto& wheel = view.object.Add<BulletMultiply>();
    wheel._arrowRoot = gauge.needle.transform;
    wheel._bulletCountText = Ui::AddAmount(view.content, Ui::Bottom(0, 90, 500, 130), Icon::Bullet, "+0").label;
    wheel._watchAdButton = view.accept;
    wheel._buttonCount = view.acceptLabel;
    wheel._noThanksButton = view.decline;
    wheel._noThanksText = view.declineLabel;
    // Starts hidden, while the wheel keeps both the button and its text.
    view.decline.object.SetActive(false);
    wheel._multipliers = multipliers;
    // A hair inside the dial's ends, so that rounding never takes the needle off every slice.
    wheel._angles.push_back(89.9F);
    // There is one more angle than there are slices, falling from left to right: four slices give
    // 89.9, 44.95, 0, -44.95 and -89.9. Slice i lies between angles i and i + 1, so both lists
    // must keep the same order.
    for (std::size_t edge = 1; edge <= multipliers.size(); ++edge) {
        wheel._angles.push_back(89.9F - 179.8F * static_cast<float>(edge) / static_cast<float>(multipliers.size()));
    }
    wheel._speed = NeedleDegreesPerSecond;
    return wheel;
}

} // namespace bw
