#pragma once

#include "content/widgets/Widgets.h"

namespace gw
{
// Tops a page of the menu with a title and the gold, and leaves room on the left for the settings button.
struct MenuBar
{
    Label &title;
    // Its parent is the whole pill, at the origin of a holder.
    Label &gold;
};

inline MenuBar BuildMenuBar(widget::Host page, std::string_view title)
{
    using namespace widget;
    Picture(page, "menu/top_bar", OnScreen(540, 1845, 1100, 170));
    return {Text(page, title, OnScreen(456, 1846, 570), 54),
            GoldPill(Box(page, "Gold", OnScreen(920, 1846)))};
}
} // namespace gw
