#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class ItemController;
class Label;
struct ItemConfig;

// The bubble above a dragged item: its name and level, what one action does, how often, and whether it can
// crit.
class ItemInfoPanel final : public Component
{
public:
    void Init(const ItemConfig &config, const ItemController &item);
    void CloseInfoPanel();

    Ref<Label> damageText;
    Ref<Label> reloadTimeText;
    Ref<Label> NameText;
    Ref<Label> increaseAmaountText;
    Ref<Node> damageContainer;
    Ref<Node> increaseAmaountContainer;
    Ref<Node> critContainer;
    // An item without stats, the cell key, shows what it is for in place of the row of figures.
    Ref<Node> figures;
    Ref<Node> purpose;
};
} // namespace gw
