/*
 * Builds what follows a battle: a victory and a defeat card on a shared pair of canvases,
 * confetti, wreckage behind the defeat card, and a page of new items. All of it is left hidden,
 * and its nodes, labels and item template are stored in GameUIManager and GameManager for showing
 * and filling later. The emitters don't start by themselves either: VictoryScreen and DefeatScreen
 * hold them until they are to be played.
 */
#include "content/hud/EndScreenCanvas.h"

#include "content/hud/CanvasOrder.h"
#include "content/hud/Flourishes.h"
#include "content/widgets/Widgets.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Layout.h"
#include "game/hud/EndScreens.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/NewItem.h"
#include "game/run/GameManager.h"

namespace gw
{
namespace
{
using namespace widget;

// All that sets the two cards apart; BuildCard does the rest alike for both.
struct Outcome
{
    std::string_view title;
    std::string_view emblem;
    Hue hue;
    Color rays;
};

struct Card
{
    Node &node;
    Label &prize;
};

// Offsets are from the card's centre at (540, 1080). The panel's upper edge is at -250 + 190 =
// -60, and the ribbon, centred at -70, is added after the panel to cover that edge.
Card BuildCard(Host screen, const Outcome &outcome)
{
    UiRect &card = Box(screen, std::string(outcome.title), OnScreen(540, 1080, 880, 900));
    Turning(Picture(card, "ui/rays", At(0, 200, 1300, 1300), outcome.rays));
    Image &panel = Picture(card, "ui/panel", At(0, -250, 640, 380));
    Picture(card, outcome.emblem, At(0, 180));
    Ribbon(card, outcome.hue, outcome.title, At(0, -70, 880), 96);

    Text(panel, "Reward", At(0, 62), Lettering(48).Pale());
    Image &well = Picture(panel, "ui/inset", At(0, -52, 460, 150));
    Icon(well, "ui/icon_coin", At(-128, 0, 124));
    return {card.GetNode(), Text(well, "0", At(66, 0, 260), Lettering(104).Gold())};
}

// Numbering starts at 1: "fx/debris_" with 4 gives fx/debris_1 to fx/debris_4. A count of 0 gives
// an empty list.
std::vector<Sprite> Numbered(const std::string &family, int count)
{
    std::vector<Sprite> sprites;
    for (int number = 1; number <= count; ++number)
        sprites.push_back(Sprite::Get(family + std::to_string(number)));
    return sprites;
}

ParticleEmitter &Emitter(Host parent, Vec2 screenPoint, ParticleSettings settings)
{
    // Overrides whatever the caller passed, so that showing the parent doesn't set off the
    // particles.
    settings.playsOnEnable = false;
    return Box(parent, "Particles", OnScreen(screenPoint.x, screenPoint.y))
        .GetNode()
        .Add<ParticleEmitter>(std::move(settings));
}

ParticleEmitter &ConfettiCannon(Host parent, Vec2 screenPoint, float direction)
{
    return Emitter(
        parent, screenPoint,
        {.sprites = Numbered("fx/confetti_", 4),
         .burst = 55,
         .lifetime = {2.4f, 3.8f},
         .direction = direction,
         .arc = 55,
         .speed = {700, 2900},
         .drag = 2.2f,
         .gravity = {0, -620},
         .size = {30, 52},
         .palette = {palette::gold, palette::danger, palette::hull, palette::shield, colors::white},
         .colorOverLife = Gradient::FadeOut(colors::white, 0.8f),
         .angle = {0, 360},
         .spin = {-260, 260},
         .tumble = {0.5f, 2}});
}

Node &BuildConfetti()
{
    Node &confetti = Hidden(ScreenCanvas("VictoryParticles", canvasOrder::confetti)).GetNode();
    auto &screen = confetti.Add<VictoryScreen>();
    // The cannons stand in pairs on the left and right edges, at x 0 and 1080, and the opposite
    // signs of their directions turn both inward.
    screen.particle1 = ConfettiCannon(confetti, {0, 620}, 28);
    screen.particle2 = ConfettiCannon(confetti, {1080, 620}, -28);
    screen.particle3 = ConfettiCannon(confetti, {0, 1200}, 42);
    screen.particle4 = ConfettiCannon(confetti, {1080, 1200}, -42);
    return confetti;
}

// The wreck behind the defeat card: a puff of smoke, flying debris, and embers that go on rising.
void AddWreckage(Node &overlay)
{
    // The same point as the centre of the card's emblem: 1080 + 180 = 1260. Whoever moves the card
    // or the emblem has to move this too.
    const Vec2 wreck{540, 1260};
    auto &screen = overlay.Add<DefeatScreen>();
    screen.particle3 = Emitter(overlay, wreck,
                               {.sprites = Numbered("fx/smoke_", 3),
                                .burst = 16,
                                .lifetime = {1, 1.7f},
                                .radius = {120, 220},
                                .speed = {350, 750},
                                .drag = 2.5f,
                                .size = {150, 260},
                                .colorOverLife = Gradient::FadeOut(Color::Hex(0x565c6b), 0.3f),
                                .angle = {0, 360},
                                .spin = {-40, 40}});
    screen.particle2 = Emitter(overlay, wreck,
                               {.sprites = Numbered("fx/debris_", 4),
                                .burst = 18,
                                .lifetime = {1.2f, 1.8f},
                                .arc = 170,
                                .speed = {600, 1200},
                                .gravity = {0, -1900},
                                .size = {48, 80},
                                .colorOverLife = Gradient::FadeOut(colors::white, 0.7f),
                                .spin = {-400, 400}});
    // Unlike the two bursts it loops: 14 a second, each living 2 to 3.5 seconds, keep roughly 28
    // to 49 embers in the air. They grow from nothing and shrink back to it, so that none pops in
    // or out.
    screen.particle1 = Emitter(overlay, {540, 600},
                               {.sprites = {Sprite::Get("fx/glow")},
                                .rate = 14,
                                .loops = true,
                                .lifetime = {2, 3.5f},
                                .box = {1080, 1200},
                                .arc = 40,
                                .speed = {90, 240},
                                .size = {16, 38},
                                .sizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0}},
                                .palette = {Color::Hex(0xff8a3c), palette::gold}});
}

Node &BuildDefeatOverlay(Host screen)
{
    Node &overlay = Hidden(Box(screen, "DefeatUI")).GetNode();
    // Starts fully transparent, so showing the overlay is not enough; the alpha has to be raised
    // as well.
    Picture(overlay, "ui/vignette_defeat", Filling(), colors::white.WithAlpha(0));
    AddWreckage(overlay);
    return overlay;
}

// Its size is also the cell size of the page's grid, so the two have to change together.
void BuildNewItemCard(Node &root)
{
    Put(root, At(0, 0, 320, 400));
    auto &item = root.Add<NewItem>();
    item.GrowSprite = Picture(root, "ui/rays", At(0, 0, 760, 760), Color::Hex(0xfff3d6, 0.6f)).GetNode();
    // The rays reach over the neighbouring cards, so the cards lie on a canvas of their own, in front of
    // them.
    Image &card = Picture(root, "ui/panel_light", Filling());
    card.GetNode().Add<Canvas>(CanvasSpace::Screen).SetOrder(canvasOrder::newItemCards);
    item.IconSprite = Icon(card, "", At(0, 42, 250));
    item.ItemName = Text(card, "", At(0, -132, 272), Lettering(48).Dark());
}

void BuildNewItemPage(GameManager &run)
{
    Node &page = Hidden(ScreenCanvas("NewItemPage", canvasOrder::newItems)).GetNode();
    Picture(page, "", Filling(), palette::panel);
    Picture(page, "ui/glow", OnScreen(540, 1000, 2200, 2200), Color::Hex(0x3f8ae6));

    Node &cards = Box(page, "NewItemContainer", OnScreen(540, 980, 1060, 860)).GetNode();
    // Three columns take 3 * 320 + 2 * 30 = 1020 of the 1060 points, and two rows 830 of the 860,
    // so the container has room for six cards.
    cards.Add<GridLayout>().SetCellSize({320, 400}).SetSpacing({30, 30});
    Ribbon(page, Hue::Gold, "New gear unlocked!", OnScreen(540, 1520, 980), 76);
    Breathing(Text(page, "Tap to continue", OnScreen(540, 420), Lettering(60).Pale()));

    run._NewItemPage = page;
    run.NewItemContainer = cards;
    run._NewItemPrefab = Template("NewItem", BuildNewItemCard);
    run.NewItemTapButton = TapArea(page);
}
} // namespace

void BuildEndScreens(GameUIManager &hud, GameManager &run)
{
    // Two canvases, so that the confetti falls between them: over the backdrop, and behind the words.
    Node &both = Node::Create("VictoryUI");
    both.SetActive(false);
    FadingIn(Backdrop(Canvas::AddToScreen(both.AddChild("Back"), canvasOrder::endBackdrop), 0.72f));
    Node &screen = Canvas::AddToScreen(both.AddChild("Front"), canvasOrder::endScreens).GetNode();
    // The defeat overlay and both cards hang under this node, so it has to be active after a
    // defeat too.
    hud.VictoryUI = both;
    // Made before the cards, so that it lies behind them.
    hud.DefeatUI = BuildDefeatOverlay(screen);

    const Card victory = BuildCard(screen, {"Victory!", "ui/emblem_victory", Hue::Gold, palette::gold});
    const Card defeat =
        BuildCard(screen, {"Defeat", "ui/emblem_defeat", Hue::Red, palette::danger.WithAlpha(0.35f)});
    hud.VictoryObj = victory.node;
    hud.VictoryPrizeText = victory.prize;
    hud.DefaetObj = defeat.node;
    hud.DefeatPrizeText = defeat.prize;
    // Hidden hands the button back, so it can be wired while it is out of sight.
    Hidden(PushButton(screen, Hue::Green, "Continue", OnScreen(540, 450, 540, 170)))
        .Clicked()
        .Subscribe(run, &GameManager::OnMainMenuClick);

    BuildNewItemPage(run);
    // The confetti is not under VictoryUI, so it has to be shown and hidden separately.
    hud.VictoryParticlesParent = BuildConfetti();
}
} // namespace gw
