#include "app/Refusal.h"

#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableLine.h"
#include "engine/storage/StoreRefused.h"
#include "platform/desktop/MessageBox.h"

#include <cstdlib>
#include <new>
#include <string_view>
#include <typeinfo>

namespace gw
{
namespace
{
std::string currentActivity = "starting";

// The desktop entry sets this. Without it nothing waits for a click: not in a terminal, not in a test.
bool StartedFromDesktopEntry()
{
    const char *marker = std::getenv("GUNWALE_DESKTOP_ENTRY");
    return marker && std::string_view(marker) == "1";
}
} // namespace

void Refusal::SetActivity(std::string activity)
{
    currentActivity = std::move(activity);
}

std::string Refusal::Explain(const std::exception &error)
{
    if (dynamic_cast<const AssetError *>(&error) || dynamic_cast<const StoreRefused *>(&error) ||
        typeid(error) == typeid(std::runtime_error))
        return error.what();
    const std::string_view problem =
        dynamic_cast<const std::bad_alloc *>(&error) ? "there is not enough memory" : error.what();
    return fmt::format("{}, while {}", problem, currentActivity);
}

int Refusal::Refuse(const std::exception &error)
{
    // Whatever the exception quotes, the line and the box get printable text of a bounded length.
    const std::string problem = PrintableLine(Explain(error));
    Log::Error("{}", problem);
    if (StartedFromDesktopEntry())
        ShowErrorBox(Log::Format(Severity::Error, problem));
    return EXIT_FAILURE;
}
} // namespace gw
