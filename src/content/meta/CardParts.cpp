/*
 * Builds the pieces that soldier cards and card bars are made of and hands them to the components
 * that drive them. The two dress functions read the size that the object already has, derive the
 * measures of badge, stars, lock and button from it, and store the results in the fields of
 * LockableCard or CardBar. The smaller helpers return views, so that a caller can wire up a label
 * or picture itself. Level, count and price start with placeholder texts.
 */
#include "content/meta/CardParts.h"

#include "content/art/ui/ButtonFace.h"
#include "content/meta/SoldierCards.h"
#include "engine/ui/UiParticles.h"
#include "meta/soldiers/CardBar.h"
#include "meta/soldiers/LockableCard.h"

namespace bw {

ParticleSystem& AddScreenEffect(Ui::Parent parent, const Placement& place, Effect effect, float unitSize) {
    auto& view = Ui::AddGroup(parent, "Effect", place).object.Add<UiParticles>(unitSize);
    return Effects::Add(view.stage.object, effect);
}

Ui::BadgeView AddLevelBadge(Ui::Parent parent, const Placement& place) {
    return Ui::AddBadge(parent, place, "1", Palette::Amber);
}

Ui::BarView AddCardProgress(Ui::Parent parent, const Placement& place) {
    const Ui::BarView bar = Ui::AddBar(parent, place, Palette::Water, 0, "0/0");
    const float height = bar.rect.Size().y;
    // The icon is 1.35 times as high as the bar, so it stands out above and below: 108 on a bar of
    // 80, with an offset of 24.
    Ui::AddPicture(bar, Ui::Left(height * 0.3F, 2, height * 1.35F), Icon::SoldierCard);
    return bar;
}

Ui::CardView DressLockableCard(LockableCard& card) {
    const float width = card.object.Require<RectTransform>().Size().x;
    const float starHeight = width * 0.17F;
    const Ui::CardView view = Ui::AddCard(card, Ui::Fill(), {}, "", Palette::Blue, starHeight + 6);
    card.soldierAvatar = view.picture;
    card.soldierNameLabel = view.label;
    card.button = Ui::MakeButton(card);
    card.button->greyWhenNotInteractable = false;

    const Ui::StarsView stars =
        Ui::AddStars(view, Ui::Bottom(0, 26 + starHeight / 2, width - 36, starHeight), MostStars, 0);
    card.stars = stars.stars;
    card.starsContainer = stars.object;

    // A card 300 wide gets a badge of 78, set about 33 in from both edges. That is less than half
    // its side, so the badge juts a little over the corner.
    const float badgeSide = 36 + width * 0.14F;
    const Ui::BadgeView level = AddLevelBadge(view, Ui::TopLeft(badgeSide * 0.42F, badgeSide * 0.42F, badgeSide));
    card.soldierLvlIcon = level.object;
    card.soldierLvlLabel = level.label;

    const Ui::LockView lock = Ui::AddLock(view);
    lock.icon.rect.SetAnchoredY(lock.rect.Size().y * 0.16F);
    lock.label.rect.Place(Ui::Bottom(0, 24 + starHeight / 2, width - 24, starHeight + 12));
    // The lock was added after the name and would cover it; moving the name to the end draws it on
    // top.
    view.label.transform.SetSiblingIndex(view.transform.ChildCount());
    card.lockEffectBG = lock.object;
    card.lockIcon = lock.icon.object;
    card.unlockAtLabel = lock.label;
    return view;
}

Ui::ButtonView DressCardBar(CardBar& bar, const std::string& buttonText) {
    const Vec2 size = bar.object.Require<RectTransform>().Size();
    const Ui::BarView progress = AddCardProgress(bar, Ui::Sized(size.x - 30, size.y * 0.64F));
    bar.fillContainer = progress.object;
    bar.fillerImage = progress.fill;
    bar.fillerWhiteImage = progress.trail;
    bar.cardCountLabel = progress.label;

    RectTransform& upgrade = Ui::AddGroup(bar, "UpgradeAvailable");
    upgrade.object.SetActive(false);
    Ui::Pulse(upgrade, 0.04F);
    const Ui::ButtonView button = Ui::AddButton(
        upgrade, Ui::Fill(), {.text = buttonText, .currency = Icon::Money, .price = "0", .name = "Upgrade"});
    bar.upgradeAvailableContainer = upgrade.object;
    bar.button = button.button;
    bar.upgradeCostLabel = button.price;

    UiImage& video =
        Ui::AddPicture(*button.price.object.Parent(), Ui::Sized(button.currency.rect.Size().y), Icon::Video);
    // Puts the video mark where the money icon stands in the row, so that either one can lead the
    // price.
    video.transform.SetSiblingIndex(button.currency.transform.SiblingIndex());
    bar.adImg = video.object;
    button.object.Require<ButtonFace>().videoMark = video.object;
    return button;
}

} // namespace bw
