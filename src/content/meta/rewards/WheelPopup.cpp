#include "content/meta/rewards/Rewards.h"

#include "content/art/ui/Skins.h"
#include "content/meta/rewards/RewardsData.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectMask.h"
#include "meta/wheel/DailyWheelSlice.h"
#include "meta/wheel/WheelNeedle.h"

namespace bw {
namespace {

constexpr Vec2 PanelSize{940, 1440};
constexpr float Diameter = 800;
constexpr float WheelY = 130;
constexpr float MostWheelScale = 1.15F;
/// On a tall screen the tickets grow and rise by this share of what the panel adds, and the wheel with its light by
/// this share, so that the room that the wheel's width leaves is shared over and under it rather than left to the
/// light.
constexpr float MostTicketScale = 1.25F;
constexpr float TicketRise = 12.0F / 64;
constexpr float WheelRise = 5.0F / 64;
/// On a tall screen the panel's lower edge comes down a little, keeping its buttons within a thumb's reach, and the
/// panel takes nearly all the added height, so that the dimmed scene over it keeps about its share of a 9:16 screen.
/// In 64ths, which a float holds exactly.
constexpr Ui::PopupOptions::Growth Growth{.tall = 58.0F / 64, .lower = 2.0F / 64};

void AddSlices(DailyWheel& wheel, UiImage& disc) {
    const std::vector<ChestRewardData>& prizes = Use<RewardsData>().wheelPrizes;
    const float degrees = 360 / static_cast<float>(prizes.size());
    float angle = 0;
    for (const ChestRewardData& prize : prizes) {
        RectTransform& sector = Ui::AddGroup(disc, "Slice", Ui::Sized(0));
        sector.transform.SetLocalEulerAngles({0, 0, -std::exchange(angle, angle + degrees)});
        sector.object.Add<Collider2D>(Collider2D::Sector(Diameter / 2, degrees));

        auto& slice = sector.object.Add<DailyWheelSlice>();
        RectTransform& face = Ui::AddGroup(sector, "Prize", Ui::At(0, 0.3F * Diameter, 0));
        slice._scaleUpParent = face.transform;
        slice._rewarwImadge = Ui::AddPicture(face, Ui::At(0, 36, 120));
        slice._amountText = Ui::AddLabel(face, Ui::At(0, -52, 136, 56), "", 48);
        wheel._dailyWheelSlices.emplace_back(slice);
        wheel._dailyWheelProperties.push_back({IconSprite(RewardIcon(prize.ItemType)), prize.ItemType, prize.Amount});
    }
}

void AddWheel(DailyWheel& wheel, RectTransform& panel) {
    const int slices = static_cast<int>(Use<RewardsData>().wheelPrizes.size());
    // The panel grows on a tall screen, and the wheel with it as far as the panel's width allows; it stays in the
    // middle of the room between the title and the tickets.
    // Light behind it fills what a taller panel adds around it.
    RectTransform& lit = Ui::AddGroup(panel, "Light", Ui::Fill(16));
    lit.object.Add<RectMask>();
    RectTransform& light = Ui::AddGroup(lit, "Rays", Ui::At(0, WheelY, 0));
    Ui::GrowWithRoom(light, panel, PanelSize.y, 1.8F);
    Ui::SpreadWithRoom(light, panel, PanelSize.y, -WheelRise);
    Ui::AddRays(light, Ui::Sized(1100), Palette::Gem.WithAlpha(0.4F));
    RectTransform& stand = Ui::AddGroup(panel, "Wheel", Ui::At(0, WheelY, 0));
    Ui::GrowWithRoom(stand, panel, PanelSize.y, MostWheelScale);
    Ui::SpreadWithRoom(stand, panel, PanelSize.y, -WheelRise);
    UiImage& disc = Ui::AddImage(stand, Ui::Sized(Diameter), Skins::PrizeWheel(slices));
    wheel._wheelTransform = disc.transform;
    AddSlices(wheel, disc);
    wheel._needleCheckTransform = Ui::AddGroup(stand, "Pick", Ui::At(0, 0.4F * Diameter, 0)).transform;

    auto& needle = Ui::AddGroup(stand, "Needle", Ui::At(0, Diameter / 2 + 36, 0)).object.Add<WheelNeedle>();
    needle.wheel = disc.transform;
    needle.sliceCount = slices;
    wheel._needleTransform = needle.transform;
    const Placement hanging =
        Placement::At(Anchor::Center, {}, Skins::NeedleSize * Vec2(0.8F, 0.6F), Skins::NeedlePivot);
    Ui::AddImage(needle, hanging, Skins::Needle()).transform.SetLocalEulerAngles({0, 0, 180});
}

void AddControls(DailyWheel& wheel, RectTransform& panel) {
    const StackLayout& marks = Ui::AddRow(panel, Ui::Bottom(0, 340, 800, 110), 20);
    Ui::GrowWithRoom(marks, panel, PanelSize.y, MostTicketScale);
    Ui::SpreadWithRoom(marks, panel, PanelSize.y, -TicketRise);
    wheel._wheelSprite = IconSprite(Icon::Ticket);
    wheel._tickSprite = IconSprite(Icon::Tick);
    for (int i = 0; i < DailyWheel::SpinsPerDay; ++i) {
        wheel._wheelTickets.emplace_back(Ui::AddPicture(Ui::AddBox(marks, Ui::Sized(124, 110)), Ui::Sized(92)));
    }

    const Placement main = Ui::Bottom(0, 160, 620, 170);
    wheel._spinButton = Ui::AddButton(panel, main, {.text = "FREE SPIN"}).button;
    wheel._spinWithAds = Ui::AddVideoButton(panel, main, "SPIN").button;
    wheel._waitUntilTomorrowText = Ui::AddNote(panel, main, "Come back tomorrow for more spins!").object;
    const UiImage& timer = Ui::AddBox(panel, Ui::Bottom(0, -6, 400, 100), Palette::Ink, 50);
    wheel._wheelReloadTimeLabel = Ui::AddPill(timer, Ui::Sized(360, 76), Icon::Clock).label;
}

} // namespace

DailyWheel& BuildDailyWheel(const LobbyShell& shell) {
    const Ui::PopupView popup =
        Ui::AddPopup(Ui::AddScreen(shell.root, "DailyWheel", Ui::Order::Popup), "DAILY WHEEL", PanelSize,
                     {.ribbon = Palette::Gem, .hasClose = true, .popsIn = false, .y = 30, .grows = Growth});
    auto& wheel = popup.object.Add<DailyWheel>();
    wheel._wheelRoot = popup.panel.transform;
    wheel._dimButton = Ui::MakeButton(popup.dim);
    wheel._exitButton = popup.close;
    AddWheel(wheel, popup.panel);
    AddControls(wheel, popup.panel);
    return wheel;
}

} // namespace bw
