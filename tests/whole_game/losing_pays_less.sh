#!/usr/bin/env bash
# Losing on purpose must not pay: a player who plays well up to a world and from then on sails every run with one
# item and sinks earns less meta gold a minute in that world than the median of several careful players there.
# The first world is where a newcomer would try it; the others are spread over the campaign, up to the late worlds
# whose prizes are largest, with Ashen Shoals among them, where careful players lose most and so earn least.
set -euo pipefail
playtest=$1
careful_seeds=(23 24 25 26 27 28 29)
quitter_seed=23
from_worlds=(1 4 6 7 10 13)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The campaigns are independent, so they play seven at a time: the careful ones, and then the quitters.
pids=()
# play FILE ARGUMENT...: starts a campaign that writes to FILE once fewer than seven are playing.
play() {
    while (($(jobs -rp | wc -l) >= 7)); do
        wait -n || true
    done
    "$playtest" campaign "${@:2}" >"$1" &
    pids+=($!)
}
for seed in "${careful_seeds[@]}"; do
    play "$out/careful_$seed" --seed "$seed" --policy careful
done
for world in "${from_worlds[@]}"; do
    play "$out/quitter_$world" --seed "$quitter_seed" --policy quitter --from-world "$world"
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

# per_minute FILE WORLD: the campaign's meta gold a minute in that world, counted from 1, or null.
per_minute() {
    tail -n 1 "$1" | jq ".meta_gold_per_minute_by_world[$2 - 1]"
}

for world in "${from_worlds[@]}"; do
    careful=$(for seed in "${careful_seeds[@]}"; do per_minute "$out/careful_$seed" "$world"; done | sort -g)
    median=$(sed -n "$(((${#careful_seeds[@]} + 1) / 2))p" <<<"$careful")
    quitter=$(per_minute "$out/quitter_$world" "$world")
    echo "world $world: the careful players earn ${careful//$'\n'/ } a minute, the quitter $quitter"
    if [[ $careful == *null* || $quitter == null ]]; then
        echo "world $world was not reached by every campaign" >&2
        exit 1
    fi
    if jq -en "$quitter >= $median" >/dev/null; then
        echo "in world $world the quitter earns $quitter a minute, no less than the median careful player's $median" >&2
        exit 1
    fi
done
