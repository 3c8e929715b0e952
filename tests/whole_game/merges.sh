#!/usr/bin/env bash
# Measures every item at every level in battle: a merged item must do at least as much as the two it replaces.
set -euo pipefail
playtest=$1

report=$("$playtest" merges --seed 1 | tail -n 1)
echo "$report"
weakest=$(grep -oP '"weakest_merge":\K[0-9.]+' <<<"$report")
if ! awk -v weakest="$weakest" 'BEGIN { exit !(weakest >= 1.0) }'; then
    echo "weakest_merge is $weakest: some merge makes the ship weaker" >&2
    exit 1
fi
