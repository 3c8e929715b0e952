#!/bin/bash
# The same seed gives the same campaign, down to the length of every wave; another seed gives another.
set -euo pipefail
playtest=$1

campaign()
{
    "$playtest" campaign --seed "$1" --worlds 5 | sed 's/"wall_s":[0-9.]*//'
}

first=$(campaign 7)
diff <(echo "$first") <(campaign 7)
[[ $first != "$(campaign 8)" ]]
