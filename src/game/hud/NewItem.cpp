/*
 * Shows an item's first icon and its name, pops the card in, and turns the rays until the card is
 * disabled.
 */
#include "game/hud/NewItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/ItemConfig.h"

namespace gw
{
void NewItem::Init(const ItemConfig &config)
{
    IconSprite->SetSprite(config.iconsByLevel.at(0));
    ItemName->SetText(config.itemName);
    Sequence()
        .Append(tween::ScaleFromTo(GetNode(), 0.3f, 1.2f, 0.3f))
        .Append(tween::Scale(GetNode(), 1.0f, 0.1f));
    // Loops without end, so it is kept for OnDisable to kill.
    spinTween = tween::LocalSpin(*GrowSprite, {0, 0, 360}, 4).Eased(Ease::Linear).Looped(forever);
}

void NewItem::OnDisable()
{
    spinTween.Kill();
}
} // namespace gw
