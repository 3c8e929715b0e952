#pragma once

namespace gw
{
// Where a run stands. It is at Intro until its first seaport opens.
enum class PhaseType
{
    Intro,
    Seaport,
    Battle,
    Lose,
    Win,
    MainMenu
};
} // namespace gw
