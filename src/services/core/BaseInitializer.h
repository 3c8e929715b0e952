#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Ostrel
{
enum class OstrelModuleKey
{
    Custom,
    AdManager,
    AnalyticsManager,
    ConsentInitializer,
    RemoteConfigManager,
    FirebaseWrapper = 6,
    AppsFlyerWrapper,
    FacebookWrapper,
    GameAnalyticsWrapper
};

std::string_view NameOf(OstrelModuleKey key);

// The start-up work of one module. The core makes one from each template in the folder "Initializers", and
// starts it once the modules that it depends on have finalized.
class BaseInitializer : public gw::Component
{
public:
    enum class InitStatus
    {
        NotStarted,
        Pending,
        Finished
    };

    gw::Event<BaseInitializer &> ModuleInitialized;
    InitStatus Status = InitStatus::NotStarted;

    virtual OstrelModuleKey ModuleKey() const = 0;
    virtual std::vector<OstrelModuleKey> ModuleDependencies() const = 0;

    bool Finalized() const { return Status == InitStatus::Finished; }
    // False, and nothing happens, when it has been started before.
    bool StartInit();
    void FinalizeInit();

protected:
    // Ends, at once or later, with FinalizeInit.
    virtual void InitStep() = 0;
};
} // namespace Ostrel
