/*
 * Records each drawable's layer and order before changing them, then writes them back on End,
 * skipping drawables destroyed meanwhile.
 */
#include "game/bag/SortingOverride.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace gw
{
void SortingOverride::Begin(Node &node, std::string_view layer, int orderBoost)
{
    // Otherwise a second Begin would save the lifted values as the ones to restore.
    End();
    for (Drawable *drawable : node.GetAllInChildren<Drawable>(Search::All))
    {
        _backups.push_back({drawable, drawable->SortingLayer(), drawable->Order()});
        drawable->SetSorting(layer, drawable->Order() + orderBoost);
    }
}

void SortingOverride::End()
{
    for (const RendererSortingBackup &backup : _backups)
        if (backup.drawable)
            backup.drawable->SetSorting(backup.layer, backup.order);
    _backups.clear();
}
} // namespace gw
