#!/bin/bash
# A save that cannot be kept is never played on, one that cannot be read is set aside, one that can be read in part is
# played with what can be read, and a world that was never reached is never shown or played. A player who starts the
# game from its desktop entry sees the refusal in a box.
source "$(dirname "$0")/desktop.sh"

readonly start_button=(540 430)
readonly folder=$XDG_DATA_HOME/gunwale

cmake --install "$(dirname "$gunwale")" --prefix "$work/prefix" >/dev/null
gunwale=$work/prefix/bin/gunwale

# The immutable flag keeps even root from writing, as the game runs in CI; it must go before the folder can.
trap 'chattr -R -i "$work" 2>/dev/null; clean_up' EXIT

fresh_save()
{
    chattr -R -i "$work" 2>/dev/null || true
    rm -rf "$folder"
    mkdir -p "$folder"
}

readonly most_kilobytes=$((400 * 1024)) most_seconds=10
# A game that waits on something for good is stopped all the same, and the time it took then says so.
readonly measured=(/usr/bin/time -f '%M %e' -o "$work/cost" timeout -s KILL $((most_seconds + 2)))

# within_bounds WHAT: the last measured run stayed within its memory and its time.
within_bounds()
{
    local peak seconds
    read -r peak seconds <<<"$(tail -n 1 "$work/cost")"
    ((peak <= most_kilobytes)) || fail "$1 took $((peak / 1024)) MB"
    ((${seconds%.*} < most_seconds)) || fail "$1 took $seconds s"
}

# snapshot FOLDER: every entry of the folder, with the bytes of each plain file, looked at without opening anything
# that could wait.
snapshot()
{
    (cd "$1" && find . -printf '%p %y %s %l\n' | sort && find . -type f -exec sha256sum {} + | sort)
}

# save_refused PATTERN [FOLDER]: the game must stop at once, within its bounds, with one short line that matches, and
# leave every file of the save's folder as it was.
save_refused()
{
    local status=0 output before
    before=$(snapshot "${2:-$folder}")
    output=$("${measured[@]}" "$gunwale" 2>&1) || status=$?
    ((status == 1)) || fail "exit status $status instead of 1: $output"
    [[ $output != *$'\n'* && ${#output} -lt 500 && $output =~ ^error:\ .*$1 ]] ||
        fail "not one short line about '$1': $output"
    within_bounds "the refusal"
    [[ $(snapshot "${2:-$folder}") == "$before" ]] || fail "the save was changed"
}

# refused WHY SQL [FLAG...]: makes a save with SQL, sets the flags on it, and the game must refuse it in one line
# naming the save and WHY, and leave every file of the folder as it was.
refused()
{
    local why=$1 sql=$2
    shift 2
    echo "  $why"
    fresh_save
    if [[ $sql == garbage ]]; then
        echo garbage >"$store"
    else
        sqlite3 "$store" "$sql"
    fi
    (($# == 0)) || chattr "$@"
    save_refused "cannot keep progress in $store \\(.*$why"
}

# plays_on: the game must reach the menu within its bounds, warn, and play on without an error until it is stopped,
# which writes its save back.
plays_on()
{
    local timer
    /usr/bin/time -f '%M %e' -o "$work/cost" env --default-signal=INT "$gunwale" 2>"$log" &
    timer=$!
    eventually "the game" pgrep -P "$timer" >/dev/null
    game=$(pgrep -P "$timer")
    await_line "[SaveManager] Ship data saved."
    kill -TERM "$game"
    wait "$timer" || fail "the game exited with $? on SIGTERM"
    within_bounds "the game"
    ! grep -q '^error: ' "$log" || fail "the game logged an error"
    grep -q '^warning: .*cannot be read' "$log" || fail "the game did not warn"
}

# holds FILTER: the stored documents of the units and of the ships, and those of a first start, pass the jq filter.
holds()
{
    jq -en --argjson units "$(stored unit_save)" --argjson ships "$(stored ship_save)" \
        --argjson seeded_units "$seeded_units" --argjson seeded_ships "$seeded_ships" "$1" >/dev/null ||
        fail "the save does not hold $1"
}

# sane_save_with LONG_KEY: the game played on a fresh copy of the stats in place of the value too long to read, and
# kept everything else.
sane_save_with()
{
    # shellcheck disable=SC2016 # jq expands them.
    holds '$units == $seeded_units and $ships == $seeded_ships'
    [[ $(stored name) == Ann ]] || fail "the rest of the save was lost"
    grep -q "^warning: the preference \"$1\" cannot be read: it holds [0-9]* bytes" "$log" ||
        fail "the game did not say why $1 was seeded afresh"
}

# plays_world STORED OPENED NAME: with that world stored as current and the worlds up to OPENED open, Start
# plays the world whose report NAME is.
plays_world()
{
    local world
    fresh_save
    preset FTUECompleted 1
    preset MetaFTUECompleted 1
    preset ostrel-prepopup-accepted 1
    preset CurrentWorldIndex "$1"
    for ((world = 1; world <= $2; ++world)); do
        preset "WorldLocked_$world" 0
    done
    start_game
    await_line "[SPLASH] Activating scene"
    sleep 2
    click "${start_button[@]}"
    await_line "[Publisher] Game started: "
    grep -qF "[Publisher] Game started: $3," "$log" || fail "$(grep -F '[Publisher]' "$log")"
    stop_game TERM
}

readonly table="CREATE TABLE prefs(key TEXT PRIMARY KEY, value"
readonly named="; INSERT INTO prefs VALUES('name', 'Ann')"

start_display

echo "A save that cannot be written is refused in one line and left as it was"
refused "CHECK constraint failed" "$table CHECK(typeof(value) <> 'integer'))$named"
refused "sealed" "$table)$named; CREATE TRIGGER sealed BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'sealed'); END"
refused "NOT NULL constraint failed" "$table, owner NOT NULL)"
refused "cannot store INT value in BLOB column" "$table BLOB) STRICT"
refused "does not keep what the game writes" "$table TEXT)$named"
refused "readonly" "$table)$named" +i "$store"
refused "no journal can be made" "$table)$named" +i "$folder"
refused "Operation not permitted" garbage +i "$folder"

echo "A folder where the save belongs is set aside, empty or not, and the game plays on"
for contents in "" notes; do
    fresh_save
    mkdir "$store"
    [[ -z $contents ]] || echo mine >"$store/$contents"
    start_game
    await_line "[SPLASH] Activating scene"
    stop_game TERM
    grep -q "^warning: cannot read $store (it is a folder); it was moved to $store.unreadable" "$log" ||
        fail "the folder was not set aside"
    [[ -f $store && -d $store.unreadable ]] || fail "there is no save beside the folder"
    [[ -z $contents || $(<"$store.unreadable/$contents") == mine ]] || fail "the folder lost its contents"
done

echo "A journal, a log or an index beside the save that can never be written is refused without waiting on it"
fresh_save
start_game
await_line "[SaveManager] Ship data saved."
stop_game TERM
[[ ! -e $store-wal ]] || fail "the game left its log behind"
cp "$store" "$work/good.db"
seeded_units=$(stored unit_save)
seeded_ships=$(stored ship_save)
for mode in delete wal; do
    for companion in journal wal shm; do
        for kind in fifo folder immutable device; do
            fresh_save
            cp "$work/good.db" "$store"
            sqlite3 "$store" "PRAGMA journal_mode = $mode" >/dev/null
            case $kind in
                fifo) mkfifo "$store-$companion" ;;
                folder) mkdir "$store-$companion" ;;
                immutable) touch "$store-$companion" && chattr +i "$store-$companion" ;;
                device) ln -s /dev/null "$store-$companion" ;;
            esac
            echo "  a save in $mode mode, its $companion a $kind"
            save_refused "cannot keep progress in $store \\(prefs.db-$companion beside it is"
        done
    done
done

echo "A table that refuses a long value or a delete is refused too"
refused "CHECK constraint failed" "$table CHECK(length(value) < 100000))$named"
refused "does not let the game delete" \
    "$table)$named; CREATE TRIGGER kept BEFORE DELETE ON prefs BEGIN SELECT RAISE(IGNORE); END"

echo "A save too deep for the store is refused by name, and nothing is moved"
deep=$work/deep
for ((part = 0; part < 6; ++part)); do
    deep+=/$(printf 'd%.0s' {1..99})
done
mkdir -p "$deep/gunwale"
cp "$work/good.db" "$deep/gunwale/prefs.db"
XDG_DATA_HOME=$deep save_refused "cannot keep progress in $work/deep/d+\\.\\.\\..*/gunwale/prefs.db \\(its path is" \
    "$deep/gunwale"

echo "A value far longer than the game writes gives way to a fresh one without being read, and the rest is kept"
fresh_save
cp "$work/good.db" "$store"
sqlite3 "$store" "REPLACE INTO prefs VALUES('unit_save', printf('%.*c', 300000000, 'x'))"
preset name "'Ann'"
plays_on
sane_save_with unit_save

echo "So are 200,000 saved units, and 200,000 saved ships"
for key in unit_save ship_save; do
    fresh_save
    cp "$work/good.db" "$store"
    list=$([[ $key == unit_save ]] && echo units || echo ships)
    stored "$key" | jq -c ".${list}[0] as \$one | .$list = [range(200000) | \$one]" >"$work/long.json"
    sqlite3 "$store" "REPLACE INTO prefs VALUES('$key', CAST(readfile('$work/long.json') AS TEXT))"
    preset name "'Ann'"
    plays_on
    sane_save_with "$key"
done

echo "A saved stat that cannot be read is seeded again alone, and every other upgrade is kept"
fresh_save
cp "$work/good.db" "$store"
upgraded=$(stored unit_save | jq -c '.units[1].stats.Damage = 58.8 | .units[0].stats.Damage = "7" | .units[2].level = 0.5')
sqlite3 "$store" "REPLACE INTO prefs VALUES('unit_save', '$upgraded')"
upgraded=$(stored ship_save | jq -c '.ships[0].stats.MaxHP = 231 | .ships[1].stats.MaxHP = 231.5')
sqlite3 "$store" "REPLACE INTO prefs VALUES('ship_save', '$upgraded')"
plays_on
# shellcheck disable=SC2016 # jq expands them.
holds '($units.units | length) == ($seeded_units.units | length) and $units.units[1].stats.Damage == 58.8 and
    $units.units[0].stats.Damage == $seeded_units.units[0].stats.Damage and
    ($units.units | map(select(.level == 2)) | length) == ($seeded_units.units | map(select(.level == 2)) | length) and
    $ships.ships[0].stats.MaxHP == 231 and $ships.ships[1].stats.MaxHP == $seeded_ships.ships[1].stats.MaxHP'

echo "A world beyond those won gives way to the furthest one opened"
plays_world 999 0 World1
plays_world -1 2 World1
plays_world 1 1 World2
plays_world 2 1 World2
plays_world 999 13 World14

echo "From the desktop entry, the refusal waits in a box until it is closed"
fresh_save
sqlite3 "$store" "$table CHECK(typeof(value) <> 'integer'))"
entry=$(sed -n 's/^Exec=//p' "$work/prefix/share/applications/gunwale.desktop")
entry=${entry/%gunwale/$gunwale}
# shellcheck disable=SC2086 # The entry's words are the command's.
$entry 2>"$log" &
game=$!
# The game's own window, hidden, may still be there when the box opens.
find_box()
{
    for box in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Gunwale".*/\1/p'); do
        ! xprop -id "$box" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG || return 0
    done
    return 1
}
eventually "the message box" find_box
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the game did not wait for the box to be closed"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$game" || status=$?
((status == 1)) || fail "exit status $status instead of 1"
[[ $(wc -l <"$log") == 1 ]] || fail "not one line"
grep -q "^error: cannot keep progress in $store" "$log" || fail "the line does not name the save"
