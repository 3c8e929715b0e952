/*
 * Names the modules and moves each one from not started through pending to finished.
 */
#include "services/core/BaseInitializer.h"

#include <array>

namespace Ostrel
{
std::string_view NameOf(OstrelModuleKey key)
{
    // No module has the key 5.
    static constexpr std::array names{
        "Custom", "AdManager",       "AnalyticsManager", "ConsentInitializer", "RemoteConfigManager",
        "5",      "FirebaseWrapper", "AppsFlyerWrapper", "FacebookWrapper",    "GameAnalyticsWrapper"};
    return names.at(static_cast<std::size_t>(key));
}

bool BaseInitializer::StartInit()
{
    if (Status != InitStatus::NotStarted)
        return false;
    // Set before InitStep, which may finalize at once; set afterwards, it would overwrite
    // Finished.
    Status = InitStatus::Pending;
    InitStep();
    return true;
}

void BaseInitializer::FinalizeInit()
{
    // Listeners already see Finalized as true.
    Status = InitStatus::Finished;
    ModuleInitialized.Raise(*this);
}
} // namespace Ostrel
