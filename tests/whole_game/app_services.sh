#!/bin/bash
# The app services count and report each launch, ask for consent when told to, and refuse a broken configuration.
source "$(dirname "$0")/desktop.sh"

# Where the popup's buttons are on the logical screen.
readonly no_button=(340 740)
readonly yes_button=(740 740)

# A copy of the game, whose configuration may be changed.
cmake --install "$(dirname "$gunwale")" --prefix "$work/prefix" >/dev/null
gunwale=$work/prefix/bin/gunwale
readonly configuration=$work/prefix/share/gunwale/data/OstrelConfigs/AppConfiguration.json

expect_stored()
{
    [[ $(stored "$1") == "$2" ]] || fail "$1 is '$(stored "$1")' instead of '$2'"
}

# launch EVENTS: goes through the splash and quits, which must send exactly these analytics events.
launch()
{
    local events
    start_game
    await_line "[SPLASH] Activating scene"
    stop_game TERM
    events=$(sed -n 's/^warning: \[Analytics Event\]: \([^:]*\).*/\1/p' "$log" | xargs)
    [[ $events == "$1" ]] || fail "the events were '$events' instead of '$1'"
}

# answer X Y: clicks there once the popup has opened.
answer()
{
    start_game
    await_line "Callback called"
    click "$@"
    await_line "[SPLASH] Activating scene"
    stop_game TERM
}

start_display

echo "A malformed configuration is named, and nothing is stored"
mv "$configuration" "$work/shipped.json"
echo '{"_useConsentFlow": "yes"}' >"$configuration"
expect_refusal AppConfiguration.json
[[ ! -e $XDG_DATA_HOME ]] || fail "the save folder was created"
mv "$work/shipped.json" "$configuration"

echo "A first and a second launch"
launch "FirstSession NewSession retention_0 RemoteConfigTimedOut SessionTimeQuit"
identifier=$(stored ostrel-custom-guid)
[[ $identifier =~ ^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$ ]] || fail "the identifier is '$identifier'"
expect_stored ostrel-retention-d0-reported 1
# In case midnight passes now.
preset ostrel-retention-d1-reported 1
launch "NewSession RemoteConfigTimedOut SessionTimeQuit"
expect_stored ostrel-custom-guid "$identifier"
expect_stored ostrel-sdk-session-count 2
seconds=$(stored ostrel-sdk-session-time)
((${seconds%.*} >= 3)) || fail "two launches took only $seconds seconds"

echo "The popup is refused, and accepted on another day"
echo '{"_showPrePermissionPopup": true}' >"$configuration"
answer "${no_button[@]}"
expect_stored ostrel-prepopup-accepted 0
preset ostrel-prepopup-show-date "'01/02/2003 04:05:06'"
answer "${yes_button[@]}"
expect_stored ostrel-prepopup-accepted 1
expect_stored ostrel-prepopup-show-count 2

echo "Without a configuration it says so and goes on"
rm "$configuration"
start_game
await_line "[SPLASH] Activating scene"
[[ $(grep '^error: ' "$log") =~ ^error:\ [^$'\n']*No\ app\ configuration[^$'\n']*$ ]] || fail "not one line about it"
kill "$game"
wait "$game" || fail "the game exited with $?"
