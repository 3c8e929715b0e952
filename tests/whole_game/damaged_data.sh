#!/bin/bash
# A damaged data file stops the installed game, and the playtest, at start-up with one line that names it: never a
# signal, a hang or a heap that grows without end. The game is the first argument and the playtest the second.
source "$(dirname "$0")/desktop.sh"

playtest=$2
readonly most_kilobytes=$((400 * 1024)) most_seconds=10 longest_line=500
# Beyond this much memory a run fails at once rather than take the machine with it.
readonly address_space_kilobytes=$((8 * 1024 * 1024))

start_display
cmake --install "$(dirname "$gunwale")" --prefix "$work/prefix" >/dev/null
gunwale=$work/prefix/bin/gunwale
data=$work/prefix/share/gunwale/data
# Beside the installed game the playtest plays the installed data.
cp "$playtest" "$work/prefix/bin/"
playtest=$work/prefix/bin/$(basename "$playtest")

# Runs a command within the address space above, and notes its peak memory and its seconds for within_bounds.
# shellcheck disable=SC2016 # The inner shell expands them.
readonly measured=(bash -c 'ulimit -v "$0" && exec /usr/bin/time -f "%M %e" -o "$1" "${@:2}"'
    "$address_space_kilobytes" "$work/peak")

# within_bounds WHO: the last measured run took no more memory or time than a refusal may.
within_bounds()
{
    local peak seconds
    read -r peak seconds < <(tail -n 1 "$work/peak")
    ((peak <= most_kilobytes)) || fail "$1 took $((peak / 1024)) MB"
    awk -v seconds="$seconds" -v most="$most_seconds" 'BEGIN { exit !(seconds <= most) }' ||
        fail "$1 took $seconds s"
    echo "  $1 refused in $seconds s within $((peak / 1024)) MB"
}

# expect_one_error WHO STATUS OUTPUT PATTERN: it failed with a single short error line that matches the pattern.
expect_one_error()
{
    local errors
    errors=$(grep '^error: ' <<<"$3" || true)
    (($2 == 1)) || fail "$1 exited with $2 instead of 1: ${3:0:$longest_line}"
    [[ $errors != *$'\n'* && $errors =~ ^error:\ .*$4 ]] ||
        fail "$1 said not one line about '$4': ${errors:0:$longest_line}"
    ((${#errors} < longest_line)) || fail "$1 said ${#errors} characters: ${errors:0:$longest_line}..."
}

# expect_game_refusal PATTERN: the game must end at once with a failure and one line, alone, that says why.
expect_game_refusal()
{
    local status=0 output
    output=$(timeout -k 5 20 "${measured[@]}" "$gunwale" 2>&1) || status=$?
    [[ $output != *$'\n'* ]] || fail "the game said more than one line: ${output:0:$longest_line}"
    expect_one_error "the game" "$status" "$output" "$1"
}

# expect_playtest_refusal PATTERN: a campaign must end at once with a failure and a single error line that says why,
# besides the seed that repeats it, and a report, one line of JSON, that counts the failure.
expect_playtest_refusal()
{
    local status=0
    timeout -k 5 20 "${measured[@]}" "$playtest" campaign --seed 1 >"$work/report" 2>"$work/playtest.log" || status=$?
    expect_one_error "the playtest" "$status" "$(<"$work/playtest.log")" "$1"
    tail -n 1 "$work/report" | jq -e '.errors > 0 and (.error | length > 0)' >/dev/null ||
        fail "the playtest's report hides the refusal: $(tail -n 1 "$work/report")"
}

# refused FILE PATTERN: both refuse the data as it now is, by the pattern, each within its memory and time; then FILE
# is whole again.
refused()
{
    expect_game_refusal "$2"
    within_bounds "the game"
    expect_playtest_refusal "$2"
    within_bounds "the playtest"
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

echo "A list far longer than any that ships is refused before play"
# shellcheck disable=SC2016 # jq expands them.
longer='[range(10000) as $copy | .[0]]'
damaged "$world" ".waveConfigs |= $longer" "$world: waveConfigs: must hold at most 100 entries"
damaged "$world" ".waveConfigs[0].enemyTimeline |= $longer" \
    "$world: waveConfigs\\[0\\]\\.enemyTimeline: must hold at most"
damaged "$world" ".waveConfigs[0].enemyTimeline[0].entries |= $longer" \
    "$world: waveConfigs\\[0\\]\\.enemyTimeline\\[0\\]\\.entries: must hold at most"
damaged "$world" ".rerollConfig |= $longer" "$world: rerollConfig: must hold at most"
damaged "$world" ".rerollConfig[0] |= $longer" "$world: rerollConfig\\[0\\]: must hold at most"
damaged bag_items.json ".cannon.Offsets |= $longer" "bag_items.json: cannon\\.Offsets: must hold at most"
damaged skill_tree.json ".Entries |= $longer" "skill_tree.json: Entries: must hold at most"
# shellcheck disable=SC2016 # jq expands it.
damaged items.json '.cannon.levelStats |= [range(20000) as $copy | .[0]]' \
    "items.json: cannon\\.levelStats: holds more than 10000 entries"

echo "An object of half a million keys is refused as it is read"
text=$(<"$work/whole/items.json")
keys=$(awk 'BEGIN { for (key = 0; key < 500000; ++key) printf "\"k%d\": 0, ", key }')
printf '{%s%s' "$keys" "${text#*\{}" >"$data/items.json"
refused items.json "items.json: holds more than 10000 keys"

echo "A file that is not UTF-8 text is named in a short line"
iconv -f UTF-8 -t UTF-16 "$work/whole/ships.json" >"$data/ships.json"
refused ships.json "ships.json: is written in UTF-16"
{
    printf '\xff'
    cat "$work/whole/enemies.json"
} >"$data/enemies.json"
refused enemies.json 'enemies.json: line 1, column 1: holds a byte that is not UTF-8: "\\xff"$'
sed 's/"Prefab"/"Pre\xfffab"/' "$work/whole/bags.json" >"$data/bags.json"
refused bags.json 'bags.json: line [0-9]+, column [0-9]+: holds a byte that is not UTF-8: "\\"Pre\\xff'

echo "A number of a million digits is refused in a short line"
text=$(<"$work/whole/$world")
digits=$(printf '9%.0s' {1..1000000})
for number in "$digits" "0.$digits"; do
    printf '{"StartGoldForThisWorld": %s,%s' "$number" "${text#*\{}" >"$data/$world"
    refused "$world" "$world: line 1, column 27: holds a number too long to be read: \"${number:0:5}"
done

echo "A template that play needs must be named"
damaged items.json 'del(.cannon.projectilePrefab)' "items.json: cannon\\.projectilePrefab: is missing"
damaged items.json 'del(.cannon.ItemInfoPanelPrefab)' "items.json: cannon\\.ItemInfoPanelPrefab: is missing"
damaged items.json 'del(.repair_bay.ItemCard)' "items.json: repair_bay\\.ItemCard: is missing"
damaged items.json 'del(.cannon.mergeParticles)' "items.json: cannon\\.mergeParticles: is missing"
damaged enemies.json 'del(.gunboat.levels[0].bulletPrefab)' \
    "enemies.json: gunboat\\.levels\\[0\\]\\.bulletPrefab: is missing"

echo "A weapon that would cycle without pause is refused"
damaged items.json '.cannon.levelStats[0].Cooldown = 0' "items.json: cannon\\.levelStats\\[0\\]\\.Cooldown"
damaged items.json '.repair_bay.levelStats[1].Cooldown = 0' "items.json: repair_bay\\.levelStats\\[1\\]\\.Cooldown"

echo "A mistyped worldIndex is named as the field of its file"
damaged worlds/03_frost_gate.json '.worldIndex = 999' "worlds/03_frost_gate.json: worldIndex: must be 2"
damaged worlds/14_the_caldera.json '.worldIndex = 14' "worlds/14_the_caldera.json: worldIndex: must be 13"

echo "A world that is missing is named by its place"
rm "$data/$world"
refused "$world" "worlds: holds no world of worldIndex 0"

echo "The data as it ships starts"
diff -r "$work/whole" "$data" >/dev/null || fail "the data was not put back"
start_game
stop_game TERM
