/*
 * Tells the playtest tools what a player could see and reach: where things are on the screen, what
 * can be pressed or gripped, and how far the game has got. World positions go through the main
 * camera, and a point counts as belonging to a button or an item only if the pointer router finds
 * that component there. DeckItems and CellPoint need a grid, and TrayItems needs a BSManager, so
 * callers check Grid or IsBagOpen first.
 */
#include "playtest/Screen.h"

#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/config/BSGridItemConfig.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEManager.h"
#include "platform/HeadlessPlatform.h"

#include <fmt/core.h>

namespace gw::playtest::screen
{
namespace
{
Vec2 OnScreen(Vec3 world)
{
    return Vec2(Camera::Main()->WorldToScreen(world));
}

Vec2 PointOn(const BSGridItem &item, Int2 offset)
{
    const Vec2 fromOrigin = Vec2(item.firstCpOriginPointOffset) + Vec2(offset);
    // The bag lies flat in the world, so the second coordinate of an offset runs along z: offset
    // (1, 2) adds 1 to x and 2 to z.
    return OnScreen(item.GetNode().Position() + Vec3(fromOrigin.x, 0, fromOrigin.y));
}

template <class T>
bool LandsOn(Vec2 point, const T &component)
{
    // Points off the screen hit nothing. On it, whatever the router reports counts, so a button or
    // item covered by something else fails.
    const Node *hit = Area{Vec2(0), screenSize}.Contains(point) ? PointerRouter::NodeAt(point) : nullptr;
    return hit && hit->GetInParents<T>() == &component;
}
} // namespace

bool CanPress(const Button &button)
{
    // Tests only the one point that Tap will use, so a button covered there cannot be pressed even
    // if its edge shows.
    return button.IsRunning() && button.IsInteractable() && LandsOn(ScreenPointOf(button.GetNode()), button);
}

Button *PressableUnder(Node &part)
{
    for (Button *button : part.GetAllInChildren<Button>())
        if (CanPress(*button))
            return button;
    return nullptr;
}

BSGrid *Grid()
{
    // Null when there is no manager, as well as when the manager has no grid.
    return BSManager::Instance() ? BSManager::Instance()->currentGrid.Get() : nullptr;
}

std::vector<BSGridItem *> DeckItems()
{
    std::vector<BSGridItem *> items;
    for (const auto &item : Grid()->Items)
        items.push_back(&*item);
    return items;
}

std::vector<BSGridItem *> TrayItems()
{
    return BSManager::Instance()->Mod.ItemInventoryContainer->GetAllInChildren<BSGridItem>();
}

bool IsBagOpen()
{
    return Grid() && GameManager::Instance()->CurrentPhaseType() == PhaseType::Seaport &&
           !PhaseActions::IsBagOpening();
}

Vec2 CellPoint(Int2 index)
{
    return OnScreen(Grid()->GetNode().ToWorld(Vec3(index.x, 0, index.y)));
}

Vec2 AnchorPoint(const BSGridItem &item)
{
    return PointOn(item, {0, 0});
}

std::optional<Vec2> GripOn(const BSGridItem &item)
{
    // Tries the cells in turn until one is not covered, so the grip need not be the anchor. None
    // is found when the whole item is hidden.
    for (const Int2 offset : item.BSGridItemConfig->Offsets)
        if (const Vec2 point = PointOn(item, offset); LandsOn(point, item))
            return point;
    return std::nullopt;
}

std::string Whereabouts()
{
    // Progress is judged by comparing these strings, so moves within one wave, phase and tutorial
    // step do not count. World index 0 and wave index 4 in phase 2 without a tutorial read "world
    // 1, wave 5, phase 2, tutorial -1". With no run going, the scene's name is all there is.
    const Ref<GameManager> run = GameManager::Instance();
    if (!run)
        return Scenes::CurrentName();
    const WorldManager &worlds = *WorldManager::Instance();
    return fmt::format("world {}, wave {}, phase {}, tutorial {}", worlds.CurrentWorldIndex() + 1,
                       worlds.CurrentWaveIndex() + 1, static_cast<int>(run->CurrentPhaseType()),
                       FTUEManager::FTUEActive ? FTUEManager::PhaseNum : -1);
}
} // namespace gw::playtest::screen
