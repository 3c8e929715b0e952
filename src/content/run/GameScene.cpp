#include "content/run/GameScene.h"

#include "content/bag/BagTemplates.h"
#include "content/hud/GameInterface.h"
#include "content/run/PersistentManagers.h"
#include "content/sea/Seas.h"
#include "content/tutorial/TutorialProps.h"
#include "engine/render/Camera.h"
#include "game/navigation/GridManager.h"
#include "game/navigation/Pathfinding.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/sea/WorldScroll.h"
#include "game/ship/PlayerShipController.h"

namespace gw
{
namespace
{
void BuildCamera()
{
    Node &node = Node::Create("Main Camera");
    node.SetPosition(PhaseActions::BattleCamPos);
    node.SetRotation(Euler(90, 0, 0));
    Camera &camera = node.Add<Camera>();
    camera.SetSize(PhaseActions::BattleCamSize);
    camera.background = Color::Hex(0x1fa6d6);
}

// The grid is centred on the ship's berth, and reaches past the view and every point where boats and islands
// appear: a boat plans its way round an island from the moment it sets out, not once it is close.
void BuildNavigation()
{
    constexpr int width = 60;
    constexpr int height = 70;
    const Vec3 berth{0, 0, -21.5f};
    Node &node = Node::Create("Navigation");
    GridManager &navigation = node.Add<GridManager>();
    navigation.width = width;
    navigation.height = height;
    navigation.GridOrigin = node.AddChild("GridOrigin", berth - Vec3(width, 0, height) * 0.5f);
    node.Add<Pathfinding>();
}

void BuildSeas(GameManager &run)
{
    // Far enough astern for the largest island to have left the screen.
    Node::Create("WorldScroll").Add<WorldScroll>().destroyZ = -56;
    run.World1Start = BuildSea("tropical");
    run.World2Start = BuildSea("arctic");
    run.World3Start = BuildSea("volcanic");
    run.World2Start->SetActive(false);
    run.World3Start->SetActive(false);
}
} // namespace

void BuildGameScene()
{
    BuildPersistentManagers();
    BuildCamera();
    BuildNavigation();

    GameManager &run = Node::Create("GameManager").Add<GameManager>();
    run.PlayerShip = Node::Create("PlayerShip").Add<PlayerShipController>();
    run.CritTxt = Templates::Get("effects/crit");
    run.LuckyTxt = Templates::Get("effects/lucky");
    run.BonusTxt = Templates::Get("effects/bonus");
    BuildSeas(run);
    BuildTutorial(BuildGameInterface(run, BuildBag()));
}
} // namespace gw
