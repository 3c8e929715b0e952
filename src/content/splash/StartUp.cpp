/*
 * Registers the consent popup with its initializer, and the two scenes that run before the menu.
 * Preload creates the node of the app services, draws the splash picture and loads the splash
 * scene. Splash draws the same picture through the same function, so the change of scene does not
 * show, and adds the loader that owns the logo.
 */
#include "content/splash/StartUp.h"

#include "content/widgets/Widgets.h"
#include "engine/ui/GroupAlpha.h"
#include "game/run/SceneNames.h"
#include "game/splash/GameLoader.h"
#include "services/consent/ConsentInitializer.h"
#include "services/consent/PrePermissionPopup.h"
#include "services/core/Dispatcher.h"
#include "services/core/OstrelCore.h"

namespace gw
{
namespace
{
using namespace widget;

void BuildConsentPopup(Node &root)
{
    constexpr int overEverything = 100;
    auto &popup = root.Add<Ostrel::PrePermissionPopup>();
    Canvas &canvas = Canvas::AddToScreen(root, overEverything);
    // The dimmer and the animated panel are handed over separately, so the backdrop can fade
    // without following the panel's movement.
    popup._dimmer = Backdrop(canvas).GetNode().Add<GroupAlpha>();

    Image &panel = Panel(canvas, At(0, 0, 900, 720));
    popup._animParent = panel.GetNode();
    Ribbon(panel, Hue::Blue, "Welcome aboard!", At(0, -5, 760).From(anchor::top), 64);
    popup._richText =
        Text(Picture(panel, "ui/inset", At(0, 120, 780, 260)),
             "May we use data about how you play to <color=#FFC933>personalise</color> what you see?",
             Filling(40, 24), Lettering(52).Wrapped());
    Text(panel, "The game is the same either way.", At(0, -72, 780), Lettering(40).Pale());
    popup._noButton = PushButton(panel, Hue::Red, "No", At(-200, -220, 370, 140));
    popup._yesButton = PushButton(panel, Hue::Green, "Yes", At(200, -220, 370, 140));
    // They are locked only while it opens and closes.
    popup._noButton->ShowsWhenDisabled = popup._yesButton->ShowsWhenDisabled = false;
    // Opening overshoots to 1.06 at 70% of the way before it settles at 1. Closing swells to 1.05
    // first and then falls to 0.
    popup._openAnim = {{0, 0}, {0.7f, 1.06f}, {1, 1}};
    popup._closeAnim = {{0, 1}, {0.3f, 1.05f}, {1, 0}};
}

Canvas &BuildBackground()
{
    Canvas &canvas = ScreenCanvas("Splash");
    Picture(canvas, "brand/splash_background", Filling());
    return canvas;
}

void BuildSplashScene()
{
    Canvas &canvas = BuildBackground();
    GameLoader &loader = canvas.GetNode().Add<GameLoader>();
    loader._logo = Icon(canvas, "brand/logo", At(0, 80, 900, 580));
    // The logo is fully visible from 18% to 88% of the curve and gone at its end. The scale curve
    // peaks at 20%, just after the fade-in is complete.
    loader._alphaCurve = {{0, 0}, {0.18f, 1}, {0.88f, 1}, {1, 0}};
    loader._scaleCurve = {{0, -1}, {0.2f, 0.2f}, {0.32f, 0}, {1, 0.3f}};
}
} // namespace

void AddServiceTemplates()
{
    // The popup is registered first because the initializer's lambda captures its handle by value.
    const Template popup = Templates::Add("services/consent_popup", BuildConsentPopup);
    Templates::Add("Initializers/ConsentInitializer",
                   [popup](Node &root) { root.Add<Ostrel::ConsentInitializer>()._prePopupPrefab = popup; });
}

void AddStartUpScenes(const std::string &dataFolder)
{
    Scenes::AddInitializer(Ostrel::Dispatcher::Create);
    // The capture runs while the scene is being registered, not when it starts. A malformed
    // configuration therefore throws out of this function, before Preload has created anything.
    Scenes::Add("Preload", [configuration = Ostrel::OstrelAppConfiguration::Load(dataFolder)] {
        Node::Create("Ostrel").Add<Ostrel::OstrelCore>(configuration);
        BuildBackground();
        Scenes::Load(splashSceneIndex);
    });
    Scenes::Add("Splash", BuildSplashScene);
}
} // namespace gw
