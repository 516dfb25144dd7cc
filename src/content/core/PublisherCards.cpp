#include "content/core/PublisherCards.h"

#include "content/art/ui/Logo.h"
#include "content/art/ui/UiKit.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Template.h"

#include <map>

namespace bw {
namespace {

/// Shows one of the cards at a time.
class PlaceholderCards final : public PublisherPresenter {
public:
    struct Countdown {
        Ref<UiImage> bar;
        Ref<UiImage> dial;
        Ref<Text> seconds;
    };

    std::map<PublisherCard, Ref<SceneObject>> cards;
    std::vector<Countdown> countdowns;

    void CloseOn(Button& button) {
        button.object.name = "CloseCard";
        button.onClick.Subscribe(this, [] { LocalPublisher::Current().CloseCard(); });
    }

    void ShowCard(PublisherCard shown, std::string_view /*placement*/) override {
        for (const auto& [card, root] : cards) {
            root->SetActive(card == shown);
        }
        ShowProgress(0);
    }

    void ShowProgress(float fraction) override {
        for (const Countdown& countdown : countdowns) {
            countdown.bar->fillAmount = fraction;
            countdown.dial->fillAmount = 1 - fraction;
            countdown.seconds->SetNumber(std::lround(std::ceil((1 - fraction) * LocalPublisher::AdSeconds)));
        }
    }

private:
    void OnCreate() override { LocalPublisher::Current().SetPresenter(*this); }
};

SceneObject& AddAdCard(PlaceholderCards& cards, Color color, const char* title, const Ui::Picture& picture,
                       const char* caption) {
    RectTransform& card = Ui::AddGroup(cards, title);
    card.object.SetActive(false);
    Ui::AddBackdrop(card, color);
    Ui::AddLabel(card, Ui::At(0, 560, 900, 130), title, Ui::Size::Title);
    UiImage& frame = Ui::AddPanel(card, Ui::At(0, 60, 900, 760));
    UiImage& window = Ui::AddBox(frame, Placement::Fill({36, 160, 36, 36}), Palette::Navy, 40);
    Ui::AddRays(window, Ui::Sized(560), Palette::Sky.WithAlpha(0.7f));
    Ui::AddPicture(window, Ui::Sized(560, 400), picture);
    const Ui::BarView bar = Ui::AddBar(frame, Ui::Bottom(0, 96, 828, 56), Palette::Amber, 0);
    Ui::AddLabel(card, Ui::At(0, -450, 860, 170), caption);
    Ui::AddLabel(card, Ui::Bottom(0, 90, 900, 60), "Placeholder advert", Ui::Size::Small, Palette::Sky);

    UiImage& dial = Ui::AddDial(card, Ui::TopLeft(106, 106, 136));
    cards.countdowns.push_back({bar.fill, dial, Ui::AddLabel(dial, Ui::Fill(), "", Ui::Size::Heading)});
    cards.CloseOn(Ui::AddCloseButton(card, Ui::TopRight(100, 106, 124)));
    return card.object;
}

/// The cards' panels grow into a tall screen as the other popups do; what stands between the title and the button
/// spreads over the added height, each part by its share, and the pictures grow.
constexpr Vec2 CardSize{880, 960};

void Spread(Ui::Parent element, const Ui::PopupView& popup, float share, float mostScale = 1) {
    Ui::SpreadWithRoom(element, popup.panel, CardSize.y, share);
    Ui::GrowWithRoom(element, popup.panel, CardSize.y, mostScale);
}

SceneObject& AddRateUsCard(PlaceholderCards& cards) {
    const Ui::PopupView popup = Ui::AddPopup(cards, "RATE US", CardSize, {.hasClose = true, .grows = Ui::TallPopup});
    Spread(Ui::AddPicture(popup.panel, Ui::Top(0, 280, 420, 340), LogoSprite()), popup, 1.0F / 4, 1.4F);
    Spread(Ui::AddNote(popup.panel, Ui::Top(0, 495, 760, 80), "Enjoying Brasswake?"), popup, 1.0F / 2, 1.1F);
    Spread(Ui::AddStars(popup.panel, Ui::Top(0, 620, 700, 130), 5, 5), popup, 3.0F / 4, 1.15F);
    cards.CloseOn(Ui::AddButton(popup.panel, Ui::Bottom(0, 150, 480, 150), {.text = "OK"}).button);
    cards.CloseOn(*popup.close);
    return popup.object;
}

SceneObject& AddPrivacyCard(PlaceholderCards& cards) {
    const Ui::PopupView popup = Ui::AddPopup(cards, "PRIVACY", CardSize, {.hasClose = true, .grows = Ui::TallPopup});
    // The shield grows with the whole card, and the three gaps round it and the note share the rest.
    Spread(Ui::AddPicture(popup.panel, Ui::Top(0, 240, 220), Icon::Privacy), popup, 24.0F / 64, 2);
    Spread(Ui::AddNote(popup.panel, Ui::Top(0, 530, 740, 300),
                       "Brasswake keeps your progress on this device. It collects nothing about you and never goes "
                       "online."),
           popup, 49.0F / 64, 1.1F);
    cards.CloseOn(Ui::AddButton(popup.panel, Ui::Bottom(0, 150, 480, 150), {.text = "OK"}).button);
    cards.CloseOn(*popup.close);
    return popup.object;
}

} // namespace

void BuildPublisherCards(SceneObject& persistentRoot) {
    // Built as a template, so that the presenter announces itself only once it has its cards.
    const auto build = [](SceneObject& root) {
        root.name = "PublisherCards";
        root.Add<Canvas>(Ui::Order::Publisher);
        auto& cards = root.Add<PlaceholderCards>();
        cards.cards = {
            {PublisherCard::Video,
             AddAdCard(cards, Palette::Purple, "REWARD VIDEO", Icon::Gift, "Watch to the end\nto get your reward")},
            {PublisherCard::Interstitial,
             AddAdCard(cards, Palette::Teal, "SHORT BREAK", LogoSprite(), "The game goes on in a moment")},
            {PublisherCard::RateUs, AddRateUsCard(cards)},
            {PublisherCard::Privacy, AddPrivacyCard(cards)},
        };
    };
    Instantiate(build, &persistentRoot.transform);
    // The cards outlast every scene, and the logo is large: after a load it is painted ahead again if it has been let
    // go.
    Use<RenderScene>().ExpectForGood(LogoSprite());
}

SceneObject& BuildCrossPromotion(SceneObject& parent) {
    Canvas& screen = Ui::AddScreen(parent, "CrossPromotion");
    const Ui::CardView card = Ui::AddCard(screen, Ui::TopLeft(116, 330, 180, 210), Icon::Play, "GAMES", Palette::Gem);
    card.back.raycastTarget = false;
    Ui::AddBadge(card, Ui::TopRight(16, 8, 84, 60), "AD", Palette::Amber);
    return screen.object;
}

} // namespace bw
