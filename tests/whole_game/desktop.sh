# shellcheck shell=bash
# For the checks that run the real executable to source: a private X server, a private save folder, and ways to play
# the game and to look at what it stored. The executable is the check's first argument.
set -euo pipefail

gunwale=$(readlink -f "$1")
work=$(mktemp -d)
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
readonly store=$XDG_DATA_HOME/gunwale/prefs.db log=$work/game.log

clean_up()
{
    local job
    for job in $(jobs -p); do
        kill "$job" 2>/dev/null || true
    done
    wait
    rm -rf "$work"
}
trap clean_up EXIT

fail()
{
    [[ ! -f $log ]] || cat "$log" >&2
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds, for at most $patience seconds.
eventually()
{
    local deadline=$((SECONDS + ${patience:-30}))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
}

await_line()
{
    eventually "the line '$1'" grep -qF "$1" "$log"
}

start_display()
{
    Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    eventually "the X server" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

find_window()
{
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    window=$(xdotool search --onlyvisible --name '^Gunwale$')
}

start_game()
{
    # A background job is born deaf to SIGINT, unlike a game that a player starts.
    env --default-signal=INT "$gunwale" 2>"$log" &
    game=$!
    eventually "the window" find_window
}

# The same, with everything that it plays written to a file.
start_recorded_game()
{
    printf '[general]\nsample-type = float32\nchannels = stereo\n[wave]\nfile = %s\n' "$work/heard.wav" >"$work/openal.conf"
    ALSOFT_DRIVERS=wave ALSOFT_CONF=$work/openal.conf start_game
}

# heard FIGURE: one of sox's statistics of the recording, over both channels.
heard()
{
    sox "$work/heard.wav" -n stats 2>&1 | sed -n "s/^$1 *\([^ ]*\).*/\1/p"
}

was_silent()
{
    [[ $(heard 'Pk lev dB') == -inf ]]
}

# stop_game SIGNAL: the game must exit with 0 and must not have logged an error.
stop_game()
{
    kill "-$1" "$game"
    wait "$game" || fail "the game exited with $? on SIG$1"
    ! grep -q '^error: ' "$log" || fail "the game logged an error"
}

# expect_refusal PATTERN [COMMAND...]: the game must end at once with a failure and a single line that says why.
expect_refusal()
{
    local pattern=$1 status=0 output
    shift
    output=$(timeout 20 "${@:-$gunwale}" 2>&1) || status=$?
    ((status == 1)) || fail "exit status $status instead of 1: $output"
    [[ $output != *$'\n'* && $output =~ ^error:\ .*$pattern ]] || fail "not one line about '$pattern': $output"
}

# click X Y: at a point of the 1080x1920 logical screen, from its bottom left, whatever the window's shape.
click()
{
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    local shown=$((HEIGHT < WIDTH * 16 / 9 ? HEIGHT : WIDTH * 16 / 9))
    xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 540) * shown / 1920)) \
        $((HEIGHT / 2 - ($2 - 960) * shown / 1920)) click 1
}

# preset KEY VALUE: stores a preference before the game starts.
preset()
{
    mkdir -p "$(dirname "$store")"
    sqlite3 "$store" "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); REPLACE INTO prefs VALUES('$1', $2)"
}

stored()
{
    sqlite3 -readonly "$store" "SELECT value FROM prefs WHERE key = '$1'"
}
