/*
 * Builds the large and the small card of a soldier for a given number of stars. DressRankCard
 * gives both the same frame, portrait, level badge and effects, scaled from the card's width, and
 * each builder then fills the footer that it reserved. The texts start blank or at zero, and the
 * card components hold references to them. The star count is fixed when a card is built, so
 * another count needs another card.
 */
#include "content/meta/SoldierCards.h"

#include "content/art/ui/UiKit.h"
#include "content/meta/CardParts.h"
#include "meta/soldiers/BigCard.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/RankCard.h"

namespace bw {
namespace {

Color RankColor(int star) {
    constexpr std::array Colors{Palette::Iron, Palette::Blue,   Palette::Teal,
                                Palette::Gem,  Palette::Copper, Palette::Amber};
    // The table needs a colour for each count from zero to `MostStars`, and `at` throws if that
    // limit outgrows the six entries. Counts outside the range take the nearest end's colour.
    return Colors.at(static_cast<std::size_t>(std::clamp(star, 0, MostStars)));
}

/// The frame, portrait, name, level and effects. `footer` stays free under the name.
Ui::CardView DressRankCard(RankCard& card, int star, Vec2 size, float footer) {
    card.object.Add<RectTransform>(Ui::Sized(size.x, size.y));
    const Ui::CardView view = Ui::AddCard(card, Ui::Fill(), {}, "", RankColor(star), footer);
    card.star = star;
    card.soldierAvatarImg = view.picture;
    card.soldierNameLabel = view.label;

    // The badge grows more slowly than the card: 144 units on the big card, which is 720 wide, and
    // 84 on the small one, which is 320 wide.
    const float badgeSide = 36 + size.x * 0.15F;
    const Ui::BadgeView level = AddLevelBadge(view, Ui::TopLeft(badgeSide * 0.42F, badgeSide * 0.42F, badgeSide));
    level.object.SetActive(star > 0);
    card.levelLabel = level.label;

    const Placement portrait = Ui::Top(0, size.x * 0.4F, 0);
    card.upgradeParticle = AddScreenEffect(card, portrait, Effect::Upgrade, size.x / 6);
    card.starUpgradeParticle = AddScreenEffect(card, portrait, Effect::Confetti, size.x / 8);
    return view;
}

/// Returns the texts of the value now and at the next level.
std::pair<Ref<Text>, Ref<Text>> AddStatRow(Ui::Parent table, Icon icon, std::string_view name) {
    const UiImage& row = Ui::AddBox(table, Ui::Sized(660, 92), Palette::Ink.WithAlpha(0.45F), 28);
    Ui::AddPicture(row, Ui::Left(54, 0, 76), icon);
    Ui::AddLabel(row, Ui::Left(205, 0, 200, 70), name, Ui::Size::Small, Palette::White, Anchor::Left);
    Text& now = Ui::AddLabel(row, Ui::Right(265, 0, 160, 80), "", 60, Palette::White, Anchor::Right);
    Ui::AddLabel(row, Ui::Right(144, 0, 72, 50), "NEXT", 26, Palette::Silver);
    return {now, Ui::AddLabel(row, Ui::Right(58, 0, 92, 70), "", 44, Palette::Lime)};
}

} // namespace

BigCard& BuildBigCard(SceneObject& root, int star) {
    root.name = "BigCard";
    auto& card = root.Add<BigCard>();
    const Ui::CardView view = DressRankCard(card, star, BigCardSize, 420);
    card.stars = Ui::AddStars(view, Ui::Bottom(0, 396, 520, 92), MostStars, 0).stars;

    // Three rows of 92 with two gaps of 10 take 296 of the 300 units, so a fourth row would need a
    // larger footer.
    const StackLayout& table = Ui::AddColumn(view, Ui::Bottom(0, 188, 660, 300), 10);
    auto& texts = card.statToTextMaps;
    std::tie(texts.damageCurrent, texts.damageNext) = AddStatRow(table, Icon::Damage, "DAMAGE");
    std::tie(texts.reloadSpeedCurrent, texts.reloadSpeedNext) = AddStatRow(table, Icon::Clock, "RELOAD");
    std::tie(texts.magazineCurrent, texts.magazineNext) = AddStatRow(table, Icon::Magazine, "AMMO");

    // Hung on the card rather than in its frame, with its centre 110 below the bottom edge. Being
    // 170 high, it leaves 25 units free between them.
    const Ui::ButtonView upgrade = Ui::AddButton(card, Ui::Bottom(0, -110, 620, 170),
                                                 {.text = "UPGRADE", .currency = Icon::SoldierCard, .price = "x0"});
    card.upgradeButton = upgrade.button;
    card.upgradeCostLabel = upgrade.price;
    card.upgradeAvailableText = upgrade.label;
    // Shares the parent of the normal caption, so that either text can stand in the same place on
    // the button.
    card.upgradeUnAvailableText = Ui::AddLabel(*upgrade.label.object.Parent(), Ui::Sized(60), "", 48);
    return card;
}

std::vector<Template<BigCard>> BigCardTemplates() {
    std::vector<Template<BigCard>> templates;
    // Starts at one star, so the entry at index 0 is the card for one star and the entry at index
    // 4 the card for five.
    for (int star = 1; star <= MostStars; ++star) {
        templates.emplace_back([star](SceneObject& root) -> BigCard& { return BuildBigCard(root, star); });
    }
    return templates;
}

MiniCard& BuildMiniCard(SceneObject& root, int star) {
    root.name = "MiniCard";
    auto& card = root.Add<MiniCard>();
    const Ui::CardView view = DressRankCard(card, star, MiniCardSize, 116);
    card.bigCardOpenButton = Ui::MakeButton(card);
    // A locked card returns early, with its portrait darkened and its opening button disabled. Its
    // stars, progress bar and upgrade button are left unset, so code that handles small cards must
    // not use those for a soldier without stars. `cardCountLabel` is set on both paths.
    if (star == 0) {
        view.picture.color = Palette::Ink.WithAlpha(0.8F);
        Ui::AddPicture(view, Ui::Top(0, 130, 110), Icon::Lock);
        card.bigCardOpenButton->SetEnabled(false);
        const UiImage& plate = Ui::AddBox(view, Ui::Bottom(0, 80, 270, 76), Ui::ShadeColor, 38);
        card.cardCountLabel = Ui::AddLabel(plate, Ui::Fill(10), "", 44);
        return card;
    }
    card.stars = Ui::AddStars(view, Ui::Bottom(0, 120, 270, 50), MostStars, 0).stars;

    const Ui::BarView progress = AddCardProgress(view, Ui::Bottom(6, 60, 262, 56));
    card.infoLabelGameObj = progress.object;
    card.cardCountLabel = progress.label;
    card.innerCardProgression = progress.fill;

    // Spans -8 to 92 from the card's bottom, and the progress bar 32 to 88, so the button covers
    // the bar while it is shown.
    const Ui::ButtonView upgrade =
        Ui::AddButton(view, Ui::Bottom(0, 42, 280, 100),
                      {.icon = Icon::Upgrade, .currency = Icon::SoldierCard, .price = "X0", .name = "UpgradeForCards"});
    card.upgradeButton = upgrade.button;
    card.requiredCardLabel = upgrade.price;
    return card;
}

} // namespace bw
