/*
 * Shows a value against its maximum with a trailing buffer, and totals what the bag's support
 * items restore per second. SetHealthBarPercentage moves the foreground and rearms a timer;
 * OnLateUpdate runs the timer down and then starts a single tween that brings the buffer level.
 * The rate is independent of this and changes only when CalculateIncreaseAmount is called.
 */
#include "game/hud/HealthBar.h"

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/progress/UnitManager.h"
#include "toolkit/Extensions.h"

#include <fmt/core.h>

#include <limits>
#include <numeric>

namespace gw
{
namespace
{
std::string Abbreviated(float value)
{
    // The limit is compared as a double because a float would round 2147483647 up to 2147483648,
    // which does not fit an int.
    return Extensions::ToAbbreviatedString(
        static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max())));
}

std::string RateText(float rate)
{
    constexpr float nearlyOne = 0.9999f;
    constexpr int thousandths = 1000;
    if (!(rate > 0)) // nor anything that is not a number
        return "0+";
    // Anything this close to one is rounded to two decimals, so 0.99995 reads "1+".
    if (rate >= nearlyOne)
        return fmt::format("{0}+", std::round(static_cast<double>(rate) * 100) / 100);
    // 0.25 becomes 250 thousandths, and dividing by 250 leaves 1/4. A third becomes 333, which
    // shares no divisor with 1000 and stays 333/1000.
    const int count = static_cast<int>(std::nearbyint(rate * thousandths));
    const int divisor = HealthBar::GCD(count, thousandths);
    return fmt::format("{0}/{1}+", count / divisor, thousandths / divisor);
}
} // namespace

void HealthBar::RefreshHealthBarWithCurrentHP(float currentHP, float maxHP)
{
    SetHealthBarPercentage(currentHP / maxHP);
    // A remainder such as 0.4 would be cut to 0 by the cast, so it is raised to 1; "0" is left for
    // an empty bar.
    std::string text = currentHP <= 0 ? "0" : Abbreviated(std::max(currentHP, 1.0f));
    if (_showMaxHealth)
        text += '/' + Abbreviated(maxHP);
    _healthText->SetText(text);
}

void HealthBar::SetHealthBarPercentage(float percentage)
{
    _foregroundImage->SetFillAmount(percentage);
    // Every change restarts the wait, so a quick run of hits is drained from the buffer together.
    _isBufferingCompleted = false;
    _bufferTimer = _bufferWaitTime;
}

void HealthBar::OnEnable()
{
    // A change made while the bar was hidden is not replayed when it appears.
    _bufferImage->SetFillAmount(_foregroundImage->FillAmount());
}

void HealthBar::OnLateUpdate()
{
    // With a wait of 0.25 and frames of 0.1 seconds, three frames bring the timer to -0.05 and the
    // fourth starts the tween.
    if (_bufferTimer >= 0 || _isBufferingCompleted)
    {
        _bufferTimer -= Clock::FrameTime();
        return;
    }
    _bufferTween.Kill();
    _bufferTween = tween::Fill(*_bufferImage, _foregroundImage->FillAmount(), _bufferLerpDuration)
                       .Eased(_bufferEase)
                       .OwnedBy(*this);
    _isBufferingCompleted = true;
}

void HealthBar::CalculateIncreaseAmount()
{
    IncreaseAmountText->GetNode().SetActive(true);
    const Ref<BSGrid> grid = BSManager::Instance()->currentGrid;
    if (!grid)
        return;
    const ItemSupportType wanted = IsShieldBar ? ItemSupportType::ShieldAura : ItemSupportType::HPRepair;
    bool anySupport = false;
    // Cleared on each call so that repeated calls do not add up. An item giving 3 every 2 seconds
    // and one giving 1 every 4 make 1.5 + 0.25 = 1.75.
    IncreaseAmount = 0;
    for (const Ref<BSGridItem> &item : grid->Items)
    {
        const UnitSaveData *unit =
            UnitManager::Instance()->GetUnitData(*item->ItemConfig, item->State->Level);
        if (!unit || unit->SupportType != wanted)
            continue;
        anySupport = true;
        // The stats' limits keep every cooldown above zero; a rate is only shown for one that is.
        if (unit->stats.Cooldown > 0)
            IncreaseAmount += unit->stats.Increaseamount / unit->stats.Cooldown;
    }
    UpdateIncreaseAmountText();
    IncreaseAmountText->GetNode().SetActive(anySupport);
}

void HealthBar::UpdateIncreaseAmountText()
{
    IncreaseAmountText->SetText(RateText(IncreaseAmount));
}

int HealthBar::GCD(int a, int b)
{
    // std::gcd(0, 0) is 0, and RateText divides by the result.
    return std::max(std::gcd(a, b), 1);
}
} // namespace gw
