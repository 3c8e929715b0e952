#pragma once

#include "engine/scene/Singleton.h"

namespace gw
{
class Label;

// Keeps the gold on the skill tree's page in step with the meta gold.
class MetaManager final : public Singleton<MetaManager>
{
public:
    Ref<Label> GoldText;

    void UpdateGoldText(int gold);

private:
    void OnWake() override { ClaimInstance(); }
    void OnStart() override;
};
} // namespace gw
