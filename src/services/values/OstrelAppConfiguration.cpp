/*
 * Reads the app settings from a JSON file under the resource folder, going through the members the
 * document has rather than the fields the struct has. A name that matches no field is reported
 * through Fail instead of being skipped.
 */
#include "services/values/OstrelAppConfiguration.h"

#include "engine/assets/DataValue.h"

#include <filesystem>

namespace Ostrel
{
std::optional<OstrelAppConfiguration> OstrelAppConfiguration::Load(const std::string &resourceFolder)
{
    // Must stay in the order of the Environment enumerators, because the result of Choose is cast
    // straight to that type: "Sandbox", at index 1, becomes Environment::Sandbox.
    constexpr std::string_view environments[] = {"Production", "Sandbox"};
    const std::string file = resourceFolder + '/' + resourcePath + ".json";
    if (!std::filesystem::exists(file))
        return std::nullopt;

    // Starts with the defaults of the header, which a field absent from the file keeps.
    OstrelAppConfiguration read;
    const gw::DataValue document = gw::DataValue::Parse(file);
    for (const std::string &name : document.MemberNames())
    {
        const gw::DataValue value = *document.Member(name);
        if (name == "_environment")
            read.Environment = static_cast<Ostrel::Environment>(value.Choose(value.Text(), environments));
        else if (name == "_iosPrePermissionText")
            value.Read(read.IosPrePermissionText);
        else if (name == "_androidPrePermissionText")
            value.Read(read.AndroidPrePermissionText);
        else if (name == "_aTTPromptText")
            value.Read(read.ATTPromptText);
        else if (name == "_showPrePermissionPopup")
            value.Read(read.ShowPrePermissionPopup);
        else if (name == "_useConsentFlow")
            value.Read(read.UseConsentFlow);
        else
            value.Fail("there is no such field");
    }
    return read;
}
} // namespace Ostrel
