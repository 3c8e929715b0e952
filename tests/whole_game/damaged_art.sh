#!/bin/bash
# The installed game, its pictures, icon and sounds damaged by hand: each damage ends it at once with one line that names
# the file, never with a signal, a message of the window system's or a runaway in memory; the playtest, which plays the
# same sounds, fails as cleanly. The game is the first argument and the playtest the second.
source "$(dirname "$0")/desktop.sh"

playtest=$2

readonly most_kilobytes=$((400 * 1024))
export most_kilobytes

start_display
cmake --install "$(dirname "$gunwale")" --prefix "$work/prefix" >/dev/null
gunwale=$work/prefix/bin/gunwale
# Beside the installed game the playtest plays the installed sounds.
cp "$playtest" "$work/prefix/bin/"
playtest=$work/prefix/bin/$(basename "$playtest")
readonly share=$work/prefix/share/gunwale manifest=$work/prefix/share/gunwale/art/sheets.json

# guarded PEAK_FILE COMMAND...: runs the command with its peak resident memory, in kilobytes, and the seconds that it ran
# written to the file, and kills it as soon as it holds more than it may, or when it has run for longer than a refusal
# takes, so that a runaway cannot take the machine. A game stuck in a loop would not heed the SIGTERM of a timeout.
guarded()
{
    local -r most_ticks=300 # 15 seconds
    /usr/bin/time -f '%M %e' -o "$1" "${@:2}" &
    local timer=$! game='' held tick
    trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null' EXIT
    for ((tick = 0; tick < most_ticks; ++tick)); do
        kill -0 "$timer" 2>/dev/null || break
        [[ -n $game ]] || game=$(cat "/proc/$timer/task/$timer/children" 2>/dev/null) || true
        game=${game%% *}
        held=$(awk '/^VmRSS:/ { print $2 }' "/proc/${game:-0}/status" 2>/dev/null) || true
        ((${held:-0} <= most_kilobytes)) || break
        sleep 0.05
    done
    [[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true
    wait "$timer"
}
export -f guarded

# refused PATTERN [errors]: the damaged game ends within a few seconds with one short line that matches, and never holds
# more memory than it may. With "errors", only its error lines count, for an error that comes when a sheet is first
# drawn, after other lines.
refused()
{
    local -r most_seconds=10 longest_line=500
    local filter=cat
    [[ ${2:-} != errors ]] || filter='grep ^error:'
    # shellcheck disable=SC2016 # The inner shell expands them.
    expect_refusal "$1" bash -o pipefail -c 'guarded "$1" "$0" 2>&1 | $2 | tee "$3"' "$gunwale" "$work/peak" "$filter" \
        "$work/refusal"
    local line
    line=$(<"$work/refusal")
    ((${#line} < longest_line)) || fail "the refusal of '$1' takes ${#line} characters"
    # When the game fails, time says so on a line of its own before the figures.
    local peak seconds
    read -r peak seconds < <(tail -n 1 "$work/peak")
    ((peak <= most_kilobytes)) || fail "the game held $((peak / 1024)) MB before it refused '$1'"
    awk -v seconds="$seconds" -v most="$most_seconds" 'BEGIN { exit !(seconds <= most) }' ||
        fail "the game took $seconds s to refuse '$1'"
    echo "  refused within $((peak / 1024)) MB and $seconds s: ${1//\\/}"
}

# playtest_refused PATTERN: a campaign on the damaged installation fails at once with one error line that matches, within
# the memory that the game may hold, and its report counts the error.
playtest_refused()
{
    local status=0 errors
    # In a shell of its own, since the guard sets a trap on its way out.
    (guarded "$work/peak" "$playtest" campaign --seed 1) >"$work/report" 2>"$work/playtest.log" || status=$?
    errors=$(grep '^error: ' "$work/playtest.log" || true)
    ((status == 1)) || fail "the playtest exited with $status instead of 1: $(<"$work/playtest.log")"
    [[ $errors != *$'\n'* && $errors =~ ^error:\ .*$1 ]] || fail "the playtest said not one line about '$1': $errors"
    tail -n 1 "$work/report" | jq -e '.errors > 0' >/dev/null || fail "the playtest's report hides the refusal"
    local peak seconds
    read -r peak seconds < <(tail -n 1 "$work/peak")
    ((peak <= most_kilobytes)) || fail "the playtest held $((peak / 1024)) MB before it refused '$1'"
    echo "  the playtest too, within $((peak / 1024)) MB and $seconds s"
}

# edit_manifest FILTER: applies a jq filter to the installed manifest.
edit_manifest()
{
    jq "$1" "$work/manifest" >"$manifest"
}

# put_le32 FILE OFFSET NUMBER: writes a 32-bit little-endian number into a file in place.
put_le32()
{
    local bytes='' shift
    for shift in 0 8 16 24; do
        bytes+=$(printf '\\%03o' $((($3 >> shift) & 255)))
    done
    # shellcheck disable=SC2059 # The format is the escaped bytes.
    printf "$bytes" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

get_le32()
{
    od -An -tu4 -j "$2" -N 4 "$1" | tr -d ' '
}

put_be32()
{
    local shift
    for shift in 24 16 8 0; do
        # shellcheck disable=SC2059
        printf "$(printf '\\%03o' $((($1 >> shift) & 255)))"
    done
}

# png WIDTH HEIGHT: a valid PNG of that size, every pixel clear, made without holding its pixels. Its chunks carry no
# checks, which no reader of the game's looks at; its stream carries the one that it needs.
png()
{
    local raw=$(((1 + 4 * $1) * $2))
    head -c "$raw" /dev/zero | gzip -1 -n >"$work/zeros.gz"
    local deflated=$(($(stat -c %s "$work/zeros.gz") - 18))
    printf '\211PNG\r\n\032\n'
    put_be32 13
    printf 'IHDR'
    put_be32 "$1"
    put_be32 "$2"
    printf '\010\006\000\000\000'
    put_be32 0
    put_be32 $((2 + deflated + 4))
    printf 'IDAT\170\001'
    tail -c +11 "$work/zeros.gz" | head -c "$deflated"
    # Over zeros alone the sum of sums is the count, and the sum is 1.
    put_be32 $((((raw % 65521) << 16) | 1))
    put_be32 0
    put_be32 0
    printf 'IEND'
    put_be32 0
}

echo "A sprite too small to be seen, or the sea's tile too small to cover it in a thousand"
cp "$manifest" "$work/manifest"
for size in '[0.001, 0.001]' '[1e-30, 1e-30]' '[0, 1000]'; do
    edit_manifest "map(.sprites |= map(if .name == \"seas/tropical/water\" then .size = $size else . end))"
    refused 'sheets.json: tropical\.sprites\[[0-9]+\]\.size'
done
edit_manifest 'map(.sprites |= map(if .name == "seas/tropical/water" then .size = [50, 50] else . end))'
refused 'sheets.json: seas/tropical/water\.size' errors
cp "$work/manifest" "$manifest"

echo "A strip that claims more than its texels can take compressed"
sheet=$share/art/tropical.sheet
cp "$sheet" "$work/sheet"
first=$(get_le32 "$sheet" 0)
size=$(stat -c %s "$sheet")
# The first strip claims as much again as the whole sheet, which is more than any strip of its width can take but
# leaves the file within what a sheet of its size may be, and the manifest agrees on the size of the file. The sheet
# is read when it is first drawn, as the first run starts.
put_le32 "$sheet" 0 $((first + size))
truncate -s $((2 * size)) "$sheet"
edit_manifest "map(if .name == \"tropical\" then .bytes = $((2 * size)) else . end)"
refused 'tropical\.sheet: damaged' errors
cp "$work/manifest" "$manifest"
cp "$work/sheet" "$sheet"

echo "An icon larger than a window system takes is refused by its header, before it is decoded"
icon=$share/icon.png
cp "$icon" "$work/icon"
for side in 2048 16384; do
    png "$side" "$side" >"$icon"
    refused "icon\.png: width and height: must be at most 1024 pixels each, not $side by $side"
done

echo "The largest icon that it takes is shown without a word from the window system"
png 1024 1024 >"$icon"
start_game
stop_game TERM
! grep -q 'X Error' "$log" || fail "the window system refused the icon"
cp "$work/icon" "$icon"

echo "A clip at a rate that the mixer does not play"
clip=$share/sounds/Cannon-1.wav
cp "$clip" "$work/clip"
for rate in 1 7999 192001 10000000 2147483647; do
    put_le32 "$clip" 24 "$rate"
    refused "Cannon-1\.wav: sample rate: must be from 8000 to 192000 Hz, not $rate" errors
done
cp "$work/clip" "$clip"

echo "A clip far longer than the game's, or a pipe in place of one of its files, is refused by name before it is read"
listing=$share/sounds/Cannon.variants
cp "$listing" "$work/listing"
# A valid header over 300 MB of samples, then the same clip sparse over a gigabyte, then a header that claims 4 GB in a
# sparse file that holds them.
head -c 44 "$work/clip" >"$clip"
put_le32 "$clip" 40 $((300 << 20))
put_le32 "$clip" 4 $(((300 << 20) + 36))
head -c $((300 << 20)) /dev/zero >>"$clip"
refused 'Cannon-1\.wav: is larger than 32 MB'
cp "$work/clip" "$clip"
truncate -s 1G "$clip"
refused 'Cannon-1\.wav: is larger than 32 MB'
put_le32 "$clip" 40 $(((1 << 32) - 2))
truncate -s 5G "$clip"
refused 'Cannon-1\.wav: is larger than 32 MB'
rm "$clip"
mkfifo "$clip"
refused 'Cannon-1\.wav: is a pipe, not a file'
playtest_refused 'Cannon-1\.wav: is a pipe, not a file'
rm "$clip"
cp "$work/clip" "$clip"
rm "$listing"
mkfifo "$listing"
refused 'Cannon\.variants: is a pipe, not a file'
playtest_refused 'Cannon\.variants: is a pipe, not a file'
rm "$listing"
cp "$work/listing" "$listing"
rm "$icon"
mkfifo "$icon"
refused 'icon\.png: is a pipe, not a file'
rm "$icon"
cp "$work/icon" "$icon"
rm "$sheet"
mkfifo "$sheet"
refused 'tropical\.sheet: is a pipe, not a file'
rm "$sheet"
cp "$work/sheet" "$sheet"

echo "A picture that the game's code draws, renamed in the manifest"
edit_manifest 'map(.sprites |= map(if .name == "bag/cell" then .name = "bag/cell_renamed" else . end))'
refused 'sheets\.json: there is no sprite "bag/cell", which the game draws'
cp "$work/manifest" "$manifest"

echo "A manifest of half a million keys, or in UTF-16, is refused in one short line as it is read"
edit_manifest '.[0] += ([range(500000) | {key: "k\(.)", value: 0}] | from_entries)'
refused 'sheets.json: \[0\]: holds more than 10000 keys'
iconv -f UTF-8 -t UTF-16 "$work/manifest" >"$manifest"
refused 'sheets.json: is written in UTF-16'
cp "$work/manifest" "$manifest"

echo "Undamaged, it plays"
start_game
stop_game TERM
