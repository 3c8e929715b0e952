/*
 * Builds what the first run's tutorial points with, and hands it to the FTUEManager that directs
 * it. The hands and the halo are templates fetched by name, so AddTutorialTemplates has to run
 * before BuildTutorial or AddGlow. World props hang from the "Tutorial" node, and interface props
 * from a canvas of their own. The highlights, the line, the text plate and the how-to-play panel
 * start hidden or disabled.
 */
#include "content/tutorial/TutorialProps.h"

#include "content/hud/CanvasOrder.h"
#include "content/sea/FlatSprites.h"
#include "content/widgets/Widgets.h"
#include "engine/render/LineView.h"
#include "engine/render/RenderTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/hud/GameUIManager.h"
#include "game/run/DrawLayers.h"
#include "game/tutorial/ButtonGlowEffect.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/Hand.h"
#include "game/tutorial/HowToPlayPanel.h"

namespace gw
{
namespace
{
using namespace widget;

// Within the guidance layer.
constexpr int highlightOrder = 0, lineOrder = 1, handOrder = 2;

// The buttons that it points at lie along the bottom of the screen, under the ship's bars and between each
// other, so it reaches up from below the screen's edge: it covers a corner of the button it presses and
// nothing else.
void BuildInterfaceHand(Node &root)
{
    const Vec2 size{230, 309};
    // The fingertip as a fraction of the picture, with y turned to count from the bottom: 62 / 230
    // is about 0.27 across, and 1 - 58 / 309 about 0.81 up.
    const Vec2 fingertip{62 / size.x, 1 - 58 / size.y};
    constexpr float underCaption = -12;
    // With the pivot on the fingertip, moving this node to a target puts the finger on it, not the
    // picture's middle.
    Put(root, At(0, 0, size.x, size.y).Pivoted(fingertip));

    Hand &hand = root.Add<Hand>();
    // Anchor and pivot are the same point, so the scale of 0.8 below shrinks the hand towards its
    // fingertip and the aim holds.
    hand._hand = Picture(root, "tutorial/hand_1", At(0, underCaption).From(fingertip).Pivoted(fingertip));
    hand._hand->GetNode().SetLocalScale({0.8f, 0.8f, 1});
    // Seven frames from three pictures: the first pose is held for three frames, then come 2, 3, 3
    // and 2. Each character is the end of a sprite's name.
    for (const char frame : std::string_view("1112332"))
        hand._handSprites.push_back(Sprite::Get(std::string("tutorial/hand_") + frame));
}

void BuildWorldHand(Node &root)
{
    root.SetLocalScale(0.7f);
    AddSprite(root, Sprite::Get("tutorial/hand_2"), sorting::guidance, handOrder);
}

// Grows to 1.15 and fades over the same 1.2 seconds, then destroys its own node, so whoever spawns
// it has nothing to clear away.
void BuildHalo(Node &root)
{
    constexpr float seconds = 1.2f;
    Put(root, Filling());
    Image &halo = Picture(root, "ui/glow_box", Filling(-36), palette::gold.WithAlpha(0.6f));
    halo.Additive = true;
    tween::Scale(root, 1.15f, seconds);
    tween::Fade(halo, 0, seconds).OnComplete([&root] { root.Destroy(); });
}

// The pulse runs to 0.7 alpha and back, 0.6 seconds each way. It is set up before the sprite is
// hidden and has no end of its own.
Node &BuildHighlight(Node &parent, std::string_view sprite)
{
    SpriteView &view = AddSprite(parent, Sprite::Get(sprite), sorting::guidance, highlightOrder);
    tween::Fade(view, 0.7f, 0.6f).Eased(Ease::InOutSine).Looped(forever, Loop::Yoyo);
    return Hidden(view).GetNode();
}

LineView &BuildLine(Node &parent)
{
    LineView &line = parent.AddChild("Line").Add<LineView>();
    line.SetSorting(sorting::guidance, lineOrder);
    line.SetWidth(0.36f);
    line.stroke.sprite = Sprite::Get("tutorial/dotted_line");
    line.SetEnabled(false);
    return line;
}

// The caption is a child of the picture, so showing or hiding the returned node takes both along.
Node &HowToPlayPart(Host panel, float y, std::string_view picture, std::string_view caption)
{
    Image &part = Hidden(Picture(panel, picture, At(0, y)));
    Text(part, caption, At(0, -210, 840), 46);
    return part.GetNode();
}

// Root and parts are hidden separately, so showing the root alone brings up the frame without its
// three steps. The steps are 460 apart and each caption sits 210 below its picture: the first at
// 590 - 210 = 380, clear of the second picture at 130.
void BuildHowToPlay(Host canvas, FTUEManager &director)
{
    Node &root = Hidden(Box(canvas, "HowToPlayPanel")).GetNode();
    Backdrop(root, 0.85f);
    Image &panel = Panel(root, OnScreen(540, 915, 1000, 1750));
    Ribbon(panel, Hue::Blue, "How to play", At(0, -5, 720).From(anchor::top));

    auto &parts = root.Add<HowToPlayPanel>();
    parts._panel1 = HowToPlayPart(panel, 590, "tutorial/how_to_pack", "Pack weapons onto your deck");
    parts._panel2 = HowToPlayPart(panel, 130, "tutorial/how_to_merge", "Merge twins to make them stronger");
    parts._panel3 = HowToPlayPart(panel, -330, "tutorial/how_to_fire", "In battle they fire by themselves");

    // The button gets an empty label because the director needs the text's own node, which is
    // built separately below.
    Button &next = Named("HowToPlayContinue", PushButton(root, Hue::Green, "", OnScreen(540, 190, 520, 150)));
    director.HowToPlayPanel = root;
    director.HowToPlayContinueButton = next;
    director.HowToPlayContinueText = Text(next, "Continue", At(0, faceLift), 62).GetNode();
}
} // namespace

void AddTutorialTemplates()
{
    Templates::Add("tutorial/hand", BuildInterfaceHand);
    Templates::Add("tutorial/world_hand", BuildWorldHand);
    Templates::Add("tutorial/halo", BuildHalo);
}

// The halo's template is looked up here and now, not when the button first glows.
void AddGlow(Button &button, float strength)
{
    auto &glow = button.GetNode().Add<ButtonGlowEffect>();
    glow._image = button.Face;
    glow._glow = strength;
    glow._glowEffect = Templates::Get("tutorial/halo");
}

void BuildTutorial(GameUIManager &hud)
{
    // Both pointers are followed at once, so the hud must have its buttons before the tutorial is
    // built.
    AddGlow(*hud.BattleButton);
    AddGlow(*hud.BuyGridButton);

    Node &root = Node::Create("Tutorial");
    FTUEManager &director = root.Add<FTUEManager>();
    director.HandPrefab = Templates::Get("tutorial/hand");
    director.HandRealPrefab = Templates::Get("tutorial/world_hand");
    director.LineRenderer = BuildLine(root);
    director._whiteHighlight1 = BuildHighlight(root, "tutorial/highlight_1");
    director._whiteHighlight2 = BuildHighlight(root, "tutorial/highlight_2");

    Canvas &canvas = ScreenCanvas("TutorialCanvas", canvasOrder::tutorial);
    // The text is the plate's child and starts empty. The director receives the text, and reaches
    // the plate through it.
    Image &plate = Hidden(Picture(canvas, "ui/pill", OnScreen(540, 1690, 820, 112)));
    director.InfoText = Text(plate, "", Filling(36, 0), 54);
    BuildHowToPlay(canvas, director);
}
} // namespace gw
