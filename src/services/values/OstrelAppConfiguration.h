#pragma once

#include <optional>
#include <string>

namespace Ostrel
{
enum class Environment
{
    Production,
    Sandbox
};

// The app services' settings. Its data file names each field with a leading underscore, as in
// "_useConsentFlow".
struct OstrelAppConfiguration
{
    static constexpr const char *resourcePath = "OstrelConfigs/AppConfiguration";

    // None when the folder has no such file. Throws an AssetError when it is malformed.
    static std::optional<OstrelAppConfiguration> Load(const std::string &resourceFolder);

    Ostrel::Environment Environment = Ostrel::Environment::Production;
    std::string IosPrePermissionText;
    std::string AndroidPrePermissionText;
    std::string ATTPromptText = "Your data will be used to deliver personalized ads to you.";
    bool ShowPrePermissionPopup = false;
    bool UseConsentFlow = true;
};
} // namespace Ostrel
