/*
 * Shows one bag cell from the record it shares with the grid, and passes a tap on to the current
 * grid, which decides whether it buys the cell.
 */
#include "game/bag/BSGridCell.h"

#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteView.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSManager.h"
#include "game/bag/BSShakeUtility.h"
#include "game/bag/TutorialCells.h"

namespace gw
{
void BSGridCell::Setup(std::shared_ptr<BSGridCellState> state)
{
    _state = std::move(state);
    const BSMod &mod = BSManager::Instance()->Mod;
    cellBackgroundRenderer->SetSprite(Is(CellContentType::Locked) ? mod.LockedCellBackground
                                                                  : mod.UnlockedCellBackground);
    GetNode().SetActive(!Is(CellContentType::Invisible));
    SetHighlight(false);
}

void BSGridCell::Open()
{
    _state->CellContentType = CellContentType::Empty;
    // Only Setup picks the background, so it runs again to replace the locked sprite.
    Setup(_state);
}

void BSGridCell::SetHighlight(bool on, Color color)
{
    highlightRenderer->GetNode().SetActive(on);
    if (on)
        highlightRenderer->SetColor(color);
}

void BSGridCell::BeginShake()
{
    BSShakeUtility::BeginShake(GetNode(), BSManager::Instance()->Mod);
}

void BSGridCell::EndShake()
{
    BSShakeUtility::EndShake(GetNode());
}

void BSGridCell::ShowNewGridIcon()
{
    constexpr float overshoot = 1.3f;
    Node &icon = NewGridIcon->GetNode();
    icon.SetActive(true);
    // An earlier run leaves the icon at full size and zero alpha, so both are reset. It then grows
    // to 1.3 in 0.3 s, settles at 1 in 0.1 s and fades in 1.5 s, 1.9 s in all.
    icon.SetLocalScale(0);
    NewGridIcon->SetAlpha(1);
    Sequence()
        .Append(tween::Scale(icon, overshoot, 0.3f).Eased(Ease::OutBack))
        .Append(tween::Scale(icon, 1, 0.1f).Eased(Ease::InOutQuad))
        .Append(tween::Fade(*NewGridIcon, 0, 1.5f).Eased(Ease::InOutQuad))
        .OnComplete([&icon] { icon.SetActive(false); });
}

void BSGridCell::OnPointerPress(const PointerEvent &)
{
    if (const Ref<BSGrid> grid = BSManager::Instance()->currentGrid; grid && TutorialCells::AllowTap(*this))
        grid->TapCell(*this);
}
} // namespace gw
