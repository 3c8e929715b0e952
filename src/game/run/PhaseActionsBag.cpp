// The transitions that open the bag in port and close it for the battle.
#include "game/run/PhaseActions.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteView.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/hud/GameUIManager.h"
#include "game/run/GameManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
constexpr float cellPopSeconds = 0.05f;
constexpr float cellStagger = 0.02f;
constexpr float canvasSlideSeconds = 0.3f;
constexpr float canvasAwayZ = -40;

// Everything that is under way while the bag opens, so that a battle or a loss can cut it short.
struct BagOpening
{
    // Set by ExpectBagOpening and cleared by RollFreeOffer or AbandonBagOpening. GameManager
    // refuses rerolls and grid purchases while it is set.
    bool isUnderWay = false;
    RoutineHandle entry;
    RoutineHandle canvas;
    RoutineHandle cellFade;
    Tween slide;
} opening;

BSGrid &Grid()
{
    return *BSManager::Instance()->currentGrid;
}

Node &BagCanvas()
{
    return *BSManager::Instance()->Mod.BSCanvas;
}

Node &Tray()
{
    return *BSManager::Instance()->Mod.ItemInventoryContainer;
}

// Where the scene put the canvas. Read once, since any later reading could catch it in mid-slide.
Vec3 CanvasRest()
{
    static Ref<Node> measured;
    static Vec3 rest;
    // A different canvas, such as that of a newly loaded scene, is measured afresh.
    if (measured != &BagCanvas())
    {
        measured = BagCanvas();
        rest = measured->LocalPosition();
    }
    return rest;
}

Vec3 CanvasAway()
{
    const Vec3 rest = CanvasRest();
    return {rest.x, rest.y, canvasAwayZ};
}

// Pops the cells of one kind in, one after another, and gives their number.
int PopCellsIn(CellContentType kind, Vec3 scale)
{
    int count = 0;
    for (const Ref<BSGridCell> &cell : Grid().Cells)
    {
        if (!cell->Is(kind))
            continue;
        cell->GetNode().SetLocalScale(0);
        // Only cells of this kind are counted, so the stagger has no gaps: the first starts at
        // once, the fourth after 0.06 seconds.
        tween::Scale(cell->GetNode(), scale, cellPopSeconds)
            .Eased(Ease::OutBack)
            .Delayed(count++ * cellStagger);
    }
    return count;
}

Routine FadeCells(float alpha, float duration)
{
    std::vector<Ref<SpriteView>> renderers;
    std::vector<float> startAlphas;
    for (const Ref<BSGridCell> &cell : Grid().Cells)
    {
        if (!cell->cellBackgroundRenderer)
            continue;
        renderers.push_back(cell->cellBackgroundRenderer);
        // Each cell fades from the alpha it has now, so a fade that begins halfway through another
        // does not jump.
        startAlphas.push_back(renderers.back()->GetColor().a);
    }

    for (float elapsed = 0; elapsed < duration;)
    {
        for (std::size_t i = 0; i < renderers.size(); ++i)
            renderers[i]->SetAlpha(Lerp(startAlphas[i], alpha, elapsed / duration));
        elapsed += Clock::FrameTime();
        co_await NextFrame();
    }
    // The loop ends without having drawn the full value, so it is set here. With a duration of 0
    // the loop is skipped and this is the whole fade.
    for (const Ref<SpriteView> &renderer : renderers)
        renderer->SetAlpha(alpha);
}

void RollFreeOffer()
{
    // Both locks are lifted before the offer is rolled, and the buttons are refreshed last, when
    // the bag no longer counts as opening.
    opening.isUnderWay = false;
    Grid().SetIsUnlocking(false);
    BSManager::Instance()->OnBuyNewItemButtonClicked();
    GameUIManager::Instance()->UpdateButtonsInteractable();
}

void AnimateMaxIcons(bool open)
{
    for (const Ref<BSGridItem> &item : Grid().Items)
        item->ItemController->AnimateMaxIcon(open);
}
} // namespace

void PhaseActions::ExpectBagOpening()
{
    // This forgets the stored handles, so it has to come before SeaportEnterSequence: afterwards
    // AbandonBagOpening could no longer stop that routine.
    opening = {};
    opening.isUnderWay = true;
    Grid().SetIsUnlocking(true);
}

bool PhaseActions::IsBagOpening()
{
    return opening.isUnderWay;
}

void PhaseActions::AbandonBagOpening()
{
    // Worked out before the stops below change the answer. RollFreeOffer clears the flag at the
    // end of the slide, but the refill comes only after it, so a canvas routine that is still
    // running also means the shield is owed.
    const bool shieldIsOwed =
        (opening.isUnderWay || opening.canvas.IsRunning()) && !GameManager::Instance()->PlayerShip->IsSunk();
    opening.entry.Stop();
    opening.canvas.Stop();
    opening.cellFade.Stop();
    opening.slide.Kill();
    opening = {};
    if (shieldIsOwed)
        GameManager::Instance()->PlayerShip->ResetShieldAtWaveEnd();
}

void PhaseActions::SeaportEnterSequence()
{
    opening.entry = GameManager::Instance()->Run(SeaportEnterSequenceCR());
}

Routine PhaseActions::SeaportEnterSequenceCR()
{
    FocusSeaportCamera();
    co_await WaitSeconds(SeaportTweenDuration);
    AnimateGridAndOpenBag();
}

void PhaseActions::AnimateGridAndOpenBag()
{
    GameManager &run = *GameManager::Instance();
    GameUIManager &hud = *GameUIManager::Instance();
    hud.UpdateButtonsInteractable();
    hud.UpdateHealthBar(run.PlayerShip->Health);
    hud.UpdateShieldBar(float(run.PlayerShip->currentShield));

    // Read before PopCellsIn sets the cells to 0. The first cell's scale serves for all of them,
    // and at() throws if the grid has no cells.
    const Vec3 cellScale = Grid().Cells.at(0)->GetNode().LocalScale();
    Grid().ShowLockedCells(false);
    MakeGridsVisible();
    const int fullCells = PopCellsIn(CellContentType::Full, cellScale);
    PopCellsIn(CellContentType::Empty, cellScale);

    constexpr float breath = 0.1f;
    // With 9 full cells the wait is 9 x 0.02 + 0.05 + 0.1 = 0.33 seconds. The empty cells are not
    // counted, so they may still be popping in when the canvas starts.
    opening.canvas = run.Run(DelayedCanvasEnable(fullCells * cellStagger + cellPopSeconds + breath));
}

Routine PhaseActions::DelayedCanvasEnable(float delay)
{
    co_await WaitSeconds(delay);
    opening.slide = ActivateBagManagementCanvas();
    // The awaited sequence includes the call to RollFreeOffer, so the shield is refilled after the
    // free offer.
    co_await opening.slide;
    GameManager::Instance()->PlayerShip->ResetShieldAtWaveEnd();
    MaxIconsOpen();
}

Tween PhaseActions::ActivateBagManagementCanvas()
{
    Node &canvas = BagCanvas();
    Node &tray = Tray();
    // Moved away before it is switched on, so it does not show at its resting place first.
    canvas.SetLocalPosition(CanvasAway());
    canvas.SetActive(true);
    tray.SetLocalScale(0);
    tray.SetActive(true);

    // The canvas takes 0.3 seconds and the pause 0.05. The tray then grows and turns together, and
    // the turn is the longer at 0.4, so the offer is rolled after 0.75 seconds.
    const Sequence slide = Sequence()
                               .Append(tween::LocalMove(canvas, CanvasRest(), canvasSlideSeconds))
                               .AppendInterval(0.05f)
                               .Append(tween::Scale(tray, 1.0f, 0.1f).Eased(Ease::OutElastic))
                               .Join(tween::Rotate(tray, {90, 0, 0}, 0.4f))
                               .AppendCall(RollFreeOffer);
    GameUIManager::Instance()->UpdateButtonsInteractable();
    return slide;
}

Routine PhaseActions::DeactivateBagManagementCanvas(Callback onComplete)
{
    Tray().SetLocalScale(0);
    Tray().SetActive(false);

    const Tween slide = tween::LocalMove(BagCanvas(), CanvasAway(), canvasSlideSeconds);
    co_await WaitSeconds(canvasSlideSeconds);
    co_await slide;

    BagCanvas().SetActive(false);
    // Put back while it is switched off, so the jump is not seen.
    BagCanvas().SetLocalPosition(CanvasRest());
    for (Node *offer : Tray().Children())
        offer->Destroy();
    // The callback comes last: by then the canvas is hidden and the unsold offers have been told
    // to go.
    if (onComplete)
        onComplete();
}

void PhaseActions::MakeGridsVisible()
{
    // The handle is kept so that AbandonBagOpening can stop the fade. Left running, it would go on
    // writing its own alpha over that of MakeGridsInvisible.
    opening.cellFade = BSManager::Instance()->Run(FadeCells(1, 0.4f));
}

void PhaseActions::MakeGridsInvisible()
{
    BSManager::Instance()->Run(FadeCells(0, 0));
}

void PhaseActions::MaxIconsOpen()
{
    AnimateMaxIcons(true);
}

void PhaseActions::MaxIconsClose()
{
    AnimateMaxIcons(false);
}
} // namespace gw
