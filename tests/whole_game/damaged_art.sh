#!/bin/bash
# The installed game, its pictures, icon and sounds damaged by hand: each damage ends it at once with one line that names
# the file, never with a signal, a message of the window system's or a runaway in memory.
source "$(dirname "$0")/desktop.sh"

readonly most_kilobytes=$((400 * 1024))
export most_kilobytes

start_display
cmake --install "$(dirname "$gunwale")" --prefix "$work/prefix" >/dev/null
gunwale=$work/prefix/bin/gunwale
readonly share=$work/prefix/share/gunwale manifest=$work/prefix/share/gunwale/art/sheets.json

# guarded PEAK_FILE COMMAND...: runs the command with its peak resident memory, in kilobytes, written to the file, and
# kills it as soon as it holds more than it may, or when it has run for longer than a refusal takes, so that a runaway
# cannot take the machine. A game stuck in a loop would not heed the SIGTERM of a timeout.
guarded()
{
    local -r most_ticks=300 # 15 seconds
    /usr/bin/time -f %M -o "$1" "${@:2}" &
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

# refused PATTERN [errors]: the damaged game ends with one line that matches, and never holds more memory than it may.
# With "errors", only its error lines count, for an error that comes when a sheet is first drawn, after other lines.
refused()
{
    local filter=cat
    [[ ${2:-} != errors ]] || filter='grep ^error:'
    # shellcheck disable=SC2016 # The inner shell expands them.
    expect_refusal "$1" bash -o pipefail -c 'guarded "$1" "$0" 2>&1 | $2' "$gunwale" "$work/peak" "$filter"
    # When the game fails, time says so on a line of its own before the figure.
    local peak
    peak=$(tail -n 1 "$work/peak")
    ((peak <= most_kilobytes)) || fail "the game held $((peak / 1024)) MB before it refused '$1'"
    echo "  refused within $((peak / 1024)) MB: ${1//\\/}"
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

echo "Undamaged, it plays"
start_game
stop_game TERM
