#!/bin/bash
# A returning player switches the sounds off with the mouse. The game stores that, and is silent on the next launch.
source "$(dirname "$0")/desktop.sh"

# Where things are on the logical screen.
readonly settings_button=(84 1846)
readonly sounds_switch=(760 1015)
readonly close_button=(925 1200)

# Plays one launch, in which the sounds are switched over, and records what the game plays.
switch_sounds()
{
    start_recorded_game
    xdotool windowsize "$window" "$@"
    await_line "[SPLASH] Activating scene"
    sleep 2
    click "${settings_button[@]}"
    sleep 2
    click "${sounds_switch[@]}"
    sleep 0.5
    click "${close_button[@]}"
    await_line "sounds       :"
    stop_game TERM
}

preset FTUECompleted 1
preset MetaFTUECompleted 1
preset ostrel-prepopup-accepted 1
start_display

echo "Switching the sounds off, in a window that is too wide"
switch_sounds 900 640
[[ $(stored SoundsEnabled) == 0 ]] || fail "the sounds are not stored as off"
! was_silent || fail "the buttons made no sound"

echo "Switching them on again, in a window that is too tall"
switch_sounds 400 1000
[[ $(stored SoundsEnabled) == 1 ]] || fail "the sounds are not stored as on"
was_silent || fail "there was sound while the sounds were off"
