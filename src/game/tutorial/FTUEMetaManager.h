#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw
{
class Button;

// Directs the menu's tutorial, once, after the first run: open the skill tree, take its first skill, and come
// back. A step raises its flag and waits until the menu's own code lowers it.
class FTUEMetaManager final : public Component
{
public:
    static constexpr const char *CompletedKey = "MetaFTUECompleted";

    // The tutorial is getting ready.
    static inline bool Phase1 = false;
    // It waits for the meta page, for a purchase, and for the battle page.
    static inline bool Phase2 = false, Phase3 = false, Phase4 = false;

    // True from the moment the tutorial begins, so one that is left half-way does not come back.
    static bool Completed();
    static void MarkCompleted();

    Ref<Node> _clickBlocker;
    Template HandPrefab;
    Ref<Button> MetaButton, BattleButton, StartButton;
    Ref<Node> SettingsButton;
    Ref<Node> Gold;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    static void LowerFlags();
    Routine Direct();
    Routine GuidePurchase();
};
} // namespace gw
