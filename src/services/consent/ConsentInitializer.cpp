/*
 * Decides at start-up whether to ask the player for consent, asks through a popup, and then
 * finishes the module. InitStep either finalizes at once or shows the popup, whose answer
 * finalizes later. The answer, the number of showings and the last day live in the preferences, so
 * the limits hold across runs.
 */
#include "services/consent/ConsentInitializer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "services/consent/PrePermissionPopup.h"
#include "services/core/OstrelCore.h"

namespace Ostrel
{
using gw::Clock;
using gw::DateTime;
using gw::Log;
using gw::Preferences;

void ConsentInitializer::InitStep()
{
    const OstrelAppConfiguration configuration =
        OstrelCore::Configuration().value_or(OstrelAppConfiguration());
    if (!configuration.UseConsentFlow)
    {
        Log::Info("[CONSENT] Bypass consent flow");
        FinalizeIncompatible();
        return;
    }
    if (_prePermissionPopup)
        _prePermissionPopup->GetNode().Destroy();
    if (IsPopupDue(configuration.ShowPrePermissionPopup))
        ShowPopup();
    else
        FinalizeIncompatible();
}

bool ConsentInitializer::IsPopupDue(bool wanted)
{
    const int accepted = Preferences::GetInt(PrePopupAcceptKey);
    Log::Info("[OSTREL][CONSENT] Checking consent. isPrePopupAccepted: {0}", accepted);
    if (accepted != 0 || !wanted)
        return false;
    const int count = Preferences::GetInt(PrePopupShowCountKey);
    Log::Info("[OSTREL][CONSENT] Checking show count. count: {0}, max: {1}", count, PrePopupMaxCount);
    return count < PrePopupMaxCount && !WasShownToday();
}

bool ConsentInitializer::WasShownToday()
{
    const std::string stored = Preferences::GetText(PrePopupShowDateKey);
    const std::optional<DateTime> shown = DateTime::Parse(stored);
    // Nothing stored yet is no corruption, so only unreadable text is reported; both count as not
    // shown today.
    if (!shown && !stored.empty())
        Log::Warning("[OSTREL][CONSENT] Saved date for the pre permission popup is corrupted.");
    return shown && shown->Date() == DateTime::Now().Date();
}

void ConsentInitializer::ShowPopup()
{
    if (!_prePopupPrefab)
    {
        Log::Warning("[OSTREL][CONSENT] There is no template for the pre permission popup.");
        FinalizeIncompatible();
        return;
    }
    // Counted before the popup opens, so a showing that is never answered still uses up one of the
    // two.
    Preferences::SetText(PrePopupShowDateKey, DateTime::Now().ToString());
    Preferences::SetInt(PrePopupShowCountKey, Preferences::GetInt(PrePopupShowCountKey) + 1);
    // Under this node it outlives the scene in which the services start.
    _prePermissionPopup = _prePopupPrefab.Instantiate(&GetNode()).Get<PrePermissionPopup>();
    Run(OpenAfter(PrePopupOpenDelay));
}

gw::Routine ConsentInitializer::OpenAfter(float delay)
{
    constexpr float openingSeconds = 0.25f;
    Log::Info("[CONSENT] waiting {0} seconds for prepopup.", delay);
    co_await gw::WaitRealSeconds(delay);

    Log::Info("[OSTREL][CONSENT] Opening pre-permission popup.");
    // The game stands still until an answer comes; both answers put this scale back.
    const float timeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);
    const auto record = [this](bool accepted) {
        Log::Write(gw::Severity::Info, accepted ? "[CONSENT] OPT-IN" : "[CONSENT] OPT-OUT");
        // A no is stored as 0, which IsPopupDue does not take as final, so the player may be asked
        // again on another day while the count is below 2.
        Preferences::SetInt(PrePopupAcceptKey, accepted ? 1 : 0);
        Preferences::Flush();
        FinalizeIncompatible();
    };
    const auto no = [record, timeScale] {
        record(false);
        Clock::SetTimeScale(timeScale);
    };
    const auto yes = [record, timeScale] {
        Clock::SetTimeScale(timeScale);
        record(true);
    };
    _prePermissionPopup->Open(openingSeconds, no, yes);
}

void ConsentInitializer::FinalizeIncompatible()
{
    // Both fields are set before Initialized is raised, so listeners already read the final state;
    // FinalizeInit then lets the core start dependent modules.
    _attStatus = ATTResponseStatus::Incompatible;
    _preInit = true;
    Initialized.Raise();
    FinalizeInit();
}
} // namespace Ostrel
