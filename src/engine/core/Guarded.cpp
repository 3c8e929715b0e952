/*
 * Holds back one asset error at a time for a later rethrow and logs every other failure at once.
 */
#include "engine/core/Guarded.h"

#include "engine/core/AssetError.h"
#include "engine/core/Log.h"

#include <utility>

namespace gw
{
namespace
{
std::exception_ptr keptAssetError;
}

void NoteFailure(const std::exception &caught)
{
    const auto *assetError = dynamic_cast<const AssetError *>(&caught);
    if (assetError && !keptAssetError)
        keptAssetError = std::make_exception_ptr(*assetError);
    else
        Log::Write(Severity::Error, caught.what());
}

void RethrowAssetError()
{
    // The slot is emptied before the throw, so a later asset error can be kept in its turn.
    if (keptAssetError)
        std::rethrow_exception(std::exchange(keptAssetError, nullptr));
}
} // namespace gw
