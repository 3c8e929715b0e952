#!/usr/bin/env bash
# Plays the shipped campaign from a fresh install. Careful play must finish it at the intended pace, and careless play
# must not get past the third world.
set -euo pipefail
playtest=$1

play() {
    report=$("$playtest" campaign --seed 1 --policy "$1" | tail -n 1)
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

play careful
expect worlds_won 14 14
expect runs 18 45
expect runs_per_world 1 8
expect usual_wave_s 20 44
expect longest_wave_s 0 89
expect skills_bought 52 60

play careless
expect worlds_won 0 3
expect longest_wave_s 0 89
