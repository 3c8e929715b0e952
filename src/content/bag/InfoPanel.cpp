/*
 * Lays out the information bubble on a small world canvas and hands its labels and containers to
 * an ItemInfoPanel. The texts start empty, apart from the fixed line of purpose. Figure() makes an
 * icon with a label, and a RowLayout spaces these pairs.
 */
#include "content/bag/InfoPanel.h"

#include "content/bag/BagEffects.h"
#include "content/widgets/Widgets.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"
#include "game/hud/ItemInfoPanel.h"
#include "game/run/DrawLayers.h"

namespace gw
{
namespace
{
using namespace widget;

constexpr float iconSize = 46;

// An icon and its number. The label's parent is the pair.
Label &Figure(Host row, std::string_view icon, float width)
{
    UiRect &pair = Box(row, "Figure", At(0, 0, width, iconSize));
    Icon(pair, icon, At(iconSize / 2, 0, iconSize).From(anchor::left));
    // The label takes what the icon and a gap of 4 leave: a width of 122 gives 72 for the number,
    // starting at 50.
    return Text(pair, "", At(iconSize + 4, 0, width - iconSize - 4).From(anchor::left).Pivoted(anchor::left),
                Lettering(38).Left());
}
} // namespace

void BuildInfoPanel(Node &root)
{
    const Vec2 size{372, 138};
    Canvas::AddToWorld(root, size, portUnitsPerPoint).SetSorting(sorting::dragOnTop, 1000);
    // The pivot is at the bottom and sits on the canvas's lower edge, 69 below the middle, so the
    // bubble grows upward from its tail as it pops up.
    Image &bubble =
        Picture(root, "ui/info_bubble", At(0, -size.y / 2, size.x, size.y).Pivoted(anchor::bottom));
    Picture(bubble, "ui/info_tail", At(0, -7).From(anchor::bottom));
    tween::ScaleFromTo(bubble.GetNode(), 0.5f, 1, 0.18f).Eased(Ease::OutBack);

    auto &panel = root.Add<ItemInfoPanel>();
    panel.NameText = Text(bubble, "", At(0, 28, size.x - 40), Lettering(36).Gold());
    UiRect &row = Box(bubble, "Figures", At(0, -24, size.x - 40, iconSize));
    row.GetNode().Add<RowLayout>().SetSpacing({8, 0});
    panel.figures = row.GetNode();
    // Shares its place with the row of figures, so the two are readable only one at a time.
    panel.purpose =
        Text(bubble, "Opens a locked cell", At(0, -24, size.x - 40), Lettering(34).Pale()).GetNode();
    panel.damageText = Figure(row, "ui/icon_power", 122);
    // Figure() returns the label, so its parent is the whole pair, icon included.
    panel.damageContainer = panel.damageText->GetNode().Parent();
    panel.increaseAmaountText = Figure(row, "ui/icon_plus", 122);
    panel.increaseAmaountContainer = panel.increaseAmaountText->GetNode().Parent();
    panel.reloadTimeText = Figure(row, "ui/icon_clock", 136);
    panel.critContainer = Hidden(Icon(row, "ui/icon_crit", At(0, 0, iconSize))).GetNode();
}
} // namespace gw
