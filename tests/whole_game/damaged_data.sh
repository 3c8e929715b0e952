#!/bin/bash
# A damaged data file stops the installed game, and the playtest, at start-up with one line that names it: never a
# signal, a hang or a heap that grows without end. The game is the first argument and the playtest the second.
source "$(dirname "$0")/desktop.sh"

playtest=$2
readonly most_kilobytes=$((400 * 1024))
# Beyond this much memory a run fails at once rather than take the machine with it.
readonly address_space_kilobytes=$((8 * 1024 * 1024))

start_display
cmake --install "$(dirname "$gunwale")" --prefix "$work/prefix" >/dev/null
gunwale=$work/prefix/bin/gunwale
data=$work/prefix/share/gunwale/data
# Beside the installed game the playtest plays the installed data.
cp "$playtest" "$work/prefix/bin/"
playtest=$work/prefix/bin/$(basename "$playtest")

# Runs a command within the address space above, and notes its peak memory for within_memory.
# shellcheck disable=SC2016 # The inner shell expands them.
readonly measured=(bash -c 'ulimit -v "$0" && exec /usr/bin/time -f %M -o "$1" "${@:2}"'
    "$address_space_kilobytes" "$work/peak")

within_memory()
{
    local peak
    peak=$(tail -n 1 "$work/peak")
    ((peak <= most_kilobytes)) || fail "$1 took $((peak / 1024)) MB"
}

# expect_playtest_refusal PATTERN: a campaign must end at once with a failure and a single error line that says why,
# besides the seed that repeats it, and a report that counts the failure.
expect_playtest_refusal()
{
    local status=0 errors
    timeout 20 "${measured[@]}" "$playtest" campaign --seed 1 >"$work/report" 2>"$work/playtest.log" || status=$?
    errors=$(grep '^error: ' "$work/playtest.log" || true)
    ((status == 1)) || fail "the playtest exited with $status instead of 1: $(<"$work/playtest.log")"
    [[ $errors != *$'\n'* && $errors =~ ^error:\ .*$1 ]] || fail "the playtest said not one line about '$1': $errors"
    tail -n 1 "$work/report" | jq -e '.errors > 0 and (.error | length > 0)' >/dev/null ||
        fail "the playtest's report hides the refusal: $(tail -n 1 "$work/report")"
}

# refused FILE PATTERN: both refuse the data as it now is, by the pattern, each within its memory; then FILE is whole
# again.
refused()
{
    expect_refusal "$2" "${measured[@]}" "$gunwale"
    within_memory "the game"
    expect_playtest_refusal "$2"
    within_memory "the playtest"
    rm -rf "${data:?}/$1"
    cp "$work/whole/$1" "$data/$1"
}

# damaged FILE JQ_FILTER PATTERN: the file changed by the filter is refused.
damaged()
{
    jq "$2" "$work/whole/$1" >"$data/$1"
    refused "$1" "$3"
}

cp -r "$data" "$work/whole"
world=worlds/01_palm_cove.json

echo "A data file that is a folder is named"
for file in bags.json skill_tree.json "$world"; do
    rm "$data/$file"
    mkdir "$data/$file"
    refused "$file" "$file: is a folder"
done

echo "A value nested far too deep is refused before it is parsed"
deep=$(printf '%100000s' '' | tr ' ' '[')$(printf '%100000s' '' | tr ' ' ']')
for file in bags.json enemies.json bag_items.json "$world"; do
    text=$(<"$work/whole/$file")
    printf '{"deep": %s,%s' "$deep" "${text#*\{}" >"$data/$file"
    refused "$file" "$file: nests"
done

echo "A file far too large is refused before it is read"
head -c 200000000 /dev/zero | tr '\0' ' ' >"$data/ships.json"
refused ships.json "ships.json: is larger"
{
    cat "$work/whole/ships.json"
    head -c 200000000 /dev/zero | tr '\0' ' '
} >"$data/ships.json"
refused ships.json "ships.json: is larger"

echo "A number that would pay, spawn or wait without end is refused with its field"
damaged "$world" '.waveConfigs[0].waveEndGoldPrize = 10000000' "$world: waveConfigs\\[0\\]\\.waveEndGoldPrize"
damaged items.json '.cannon.sellPricesByLevel[0] = 1000000' "items.json: cannon\\.sellPricesByLevel"
damaged enemies.json '.boss_carrier.attackStrategy.dronesPerTick = 1000000000' \
    "enemies.json: boss_carrier\\.attackStrategy\\.dronesPerTick"
damaged enemies.json '.gunboat.levels[0].turnSpeed = 0' "enemies.json: gunboat\\.levels\\[0\\]\\.turnSpeed"
damaged skill_tree.json '.Entries[1].MetaUpgrades.statMultiplier = 1e9' \
    "skill_tree.json: Entries\\[1\\]\\.MetaUpgrades\\.statMultiplier"

echo "A negative amount, or a float of 2^63, is refused with its field"
damaged "$world" '.StartGoldForThisWorld = -1' "$world: StartGoldForThisWorld"
damaged "$world" '.waveConfigs[0].enemyTimeline[0].entries[0].count = -1' "$world: waveConfigs\\[0\\].*\\.count"
damaged "$world" '.waveConfigs[0].enemyTimeline[0].entries[0].interval = -1' "$world: waveConfigs\\[0\\].*\\.interval"
damaged skill_tree.json '.Entries[1].UpgradePrice = -1' "skill_tree.json: Entries\\[1\\]\\.UpgradePrice"
damaged enemies.json '.gunboat.levels[0].maxHP = -1' "enemies.json: gunboat\\.levels\\[0\\]\\.maxHP"
damaged enemies.json '.gunboat.levels[0].damage = -1' "enemies.json: gunboat\\.levels\\[0\\]\\.damage"
damaged enemies.json '.gunboat.levels[0].moveSpeed = 9223372036854775808.0' \
    "enemies.json: gunboat\\.levels\\[0\\]\\.moveSpeed"
damaged "$world" '.NewGridCostIncrementEachWave = 9223372036854775808.0' "$world: NewGridCostIncrementEachWave"

echo "What play cannot do without must be there"
damaged items.json 'del(.cannon.levelStats)' "items.json: cannon\\.levelStats"
damaged items.json 'del(.cannon.iconsByLevel)' "items.json: cannon\\.iconsByLevel"
damaged skill_tree.json '{}' "skill_tree.json: Entries"

echo "A world that is missing is named by its place"
rm "$data/$world"
refused "$world" "worlds: holds no world of worldIndex 0"

echo "The data as it ships starts"
diff -r "$work/whole" "$data" >/dev/null || fail "the data was not put back"
start_game
stop_game TERM
