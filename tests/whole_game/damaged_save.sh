#!/bin/bash
# A save that cannot be kept is never played on, one that cannot be read is set aside, and a world that was never
# reached is never shown or played. A player who starts the game from its desktop entry sees the refusal in a box.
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

# refused WHY SQL [FLAG...]: makes a save with SQL, sets the flags on it, and the game must refuse it in one line
# naming the save and WHY, and leave every file of the folder as it was.
refused()
{
    local why=$1 sql=$2 before
    shift 2
    echo "  $why"
    fresh_save
    if [[ $sql == garbage ]]; then
        echo garbage >"$store"
    else
        sqlite3 "$store" "$sql"
    fi
    (($# == 0)) || chattr "$@"
    before=$(cd "$folder" && sha256sum ./*)
    expect_refusal "cannot keep progress in $store \\(.*$why"
    [[ $(cd "$folder" && sha256sum ./*) == "$before" ]] || fail "the save was changed"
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
