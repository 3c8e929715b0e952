#pragma once

#include "engine/scene/Template.h"
#include "services/core/BaseInitializer.h"
#include "services/managers/Managers.h"

namespace Ostrel
{
class PrePermissionPopup;

// The consent module, which is also the consent manager. If the configuration wants it, it asks the player:
// at most twice, never twice on one day, and never again after a yes.
class ConsentInitializer final : public BaseInitializer, public IConsentManager
{
public:
    static constexpr const char *PrePopupAcceptKey = "ostrel-prepopup-accepted";
    static constexpr const char *PrePopupShowCountKey = "ostrel-prepopup-show-count";
    static constexpr const char *PrePopupShowDateKey = "ostrel-prepopup-show-date";
    static constexpr float PrePopupOpenDelay = 1;
    static constexpr int PrePopupMaxCount = 2;

    gw::Template _prePopupPrefab;

    OstrelModuleKey ModuleKey() const override { return OstrelModuleKey::ConsentInitializer; }
    std::vector<OstrelModuleKey> ModuleDependencies() const override { return {}; }

    ATTResponseStatus ATTStatus() const override { return _attStatus; }
    void Initialize() override {}
    void Dispose() override {}
    bool IsInitalized() const override { return _preInit; }

    // There is no system dialog to follow the popup, so this is how the module always ends.
    void FinalizeIncompatible();

private:
    void InitStep() override;
    static bool IsPopupDue(bool wanted);
    static bool WasShownToday();
    void ShowPopup();
    gw::Routine OpenAfter(float delay);

    ATTResponseStatus _attStatus = ATTResponseStatus::Authorized;
    bool _preInit = false;
    gw::Ref<PrePermissionPopup> _prePermissionPopup;
};
} // namespace Ostrel
