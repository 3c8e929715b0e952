#include "content/splash/StartUp.h"

#include "content/widgets/Widgets.h"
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
    Node &dialog = Box(Canvas::AddToScreen(root, overEverything), "Dialog").GetNode();
    Backdrop(dialog);
    Image &panel = Panel(dialog, At(0, 0, 900, 760));
    Ribbon(panel, Hue::Blue, "Welcome aboard!", At(0, -5, 760).From(anchor::top), 64);
    Image &inset = Picture(panel, "ui/inset", At(0, 70, 780, 380));

    auto &popup = root.Add<Ostrel::PrePermissionPopup>();
    popup._animParent = dialog;
    popup._richText = Text(inset,
                           "May we use data about how you play to <color=#FFC933>personalise</color> what "
                           "you see?\nThe game is the same either way.",
                           Filling(40, 24), Lettering(48).Wrapped());
    popup._noButton = Named("No", PushButton(panel, Hue::Red, "No thanks", At(-200, -240, 370, 140)));
    popup._yesButton = Named("Yes", PushButton(panel, Hue::Green, "Allow", At(200, -240, 370, 140)));
    // They are locked only while it opens and closes.
    popup._noButton->ShowsWhenDisabled = popup._yesButton->ShowsWhenDisabled = false;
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
    loader._alphaCurve = {{0, 0}, {0.18f, 1}, {0.88f, 1}, {1, 0}};
    loader._scaleCurve = {{0, -1}, {0.2f, 0.2f}, {0.32f, 0}, {1, 0.3f}};
}
} // namespace

void AddServiceTemplates()
{
    const Template popup = Templates::Add("services/consent_popup", BuildConsentPopup);
    Templates::Add("Initializers/ConsentInitializer",
                   [popup](Node &root) { root.Add<Ostrel::ConsentInitializer>()._prePopupPrefab = popup; });
}

void AddStartUpScenes(const std::string &dataFolder)
{
    Scenes::AddInitializer(Ostrel::Dispatcher::Create);
    Scenes::Add("Preload", [configuration = Ostrel::OstrelAppConfiguration::Load(dataFolder)] {
        Node::Create("Ostrel").Add<Ostrel::OstrelCore>(configuration);
        BuildBackground();
        Scenes::Load(splashSceneIndex);
    });
    Scenes::Add("Splash", BuildSplashScene);
}
} // namespace gw
