#!/usr/bin/env bash
# Plays the shipped campaign from a fresh install. Careful play must finish it at the intended pace, casual play
# (which never rearranges the deck) must finish it too without a world that holds it for long, and careless play
# must not get past the third world.
set -euo pipefail
playtest=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The three campaigns are independent, so they play at the same time.
pids=()
for policy in careful casual careless; do
    "$playtest" campaign --seed 1 --policy "$policy" >"$out/$policy" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

show() {
    report=$(tail -n 1 "$out/$1")
    echo "$1: $report"
}

# expect KEY LEAST MOST: the report's number, or each in its list, is in this range when rounded down.
expect() {
    local numbers number
    numbers=$(grep -oP "\"$1\":\[?\K[0-9.,]+" <<<"$report")
    for number in ${numbers//,/ }; do
        if ((${number%.*} < $2 || ${number%.*} > $3)); then
            echo "$1 is $number, and should be $2 to $3" >&2
            exit 1
        fi
    done
}

show careful
expect worlds_won 14 14
expect runs 16 45
expect runs_per_world 1 8
expect usual_wave_s 20 44
expect longest_wave_s 0 89
expect skills_bought 45 60

show casual
expect worlds_won 14 14
expect runs 14 60
expect runs_per_world 1 10
expect longest_wave_s 0 89

show careless
expect worlds_won 0 3
expect longest_wave_s 0 89
