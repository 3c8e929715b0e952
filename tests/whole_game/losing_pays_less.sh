#!/usr/bin/env bash
# Losing on purpose must not pay: a player who sails every run with one item and sinks earns less meta gold a minute,
# in every world that both play, than one who plays to win. The careful player stops after two worlds; the quitter
# plays its runs out, which takes it no further than that.
set -euo pipefail
playtest=$1
seed=23

per_minute() {
    "$playtest" campaign --seed "$seed" --policy "$@" | tail -n 1 | jq -c '.meta_gold_per_minute_by_world'
}

careful=$(per_minute careful --worlds 2)
quitter=$(per_minute quitter)
echo "careful: $careful"
echo "quitter: $quitter"

# Each world that both played, as "world careful quitter".
both=$(jq -rn --argjson careful "$careful" --argjson quitter "$quitter" '
    range($careful | length) | select($careful[.] != null and $quitter[.] != null) |
    "\(. + 1) \($careful[.]) \($quitter[.])"')
if [[ -z $both ]]; then
    echo "no world was played by both" >&2
    exit 1
fi
while read -r world careful_figure quitter_figure; do
    if jq -en "$quitter_figure >= $careful_figure" >/dev/null; then
        echo "in world $world the quitter earns $quitter_figure a minute and the careful player $careful_figure" >&2
        exit 1
    fi
done <<<"$both"
