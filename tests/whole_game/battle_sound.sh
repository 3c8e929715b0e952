#!/bin/bash
# A ship full of the best weapons fights a swarm. The recording has sound and never clips; with sounds off it is silent.
source "$(dirname "$0")/desktop.sh"

readonly battle_button=(860 86)
readonly start_button=(540 430)

# edit FILE FILTER
edit()
{
    jq "$2" "$1" >"$work/edited.json"
    mv "$work/edited.json" "$1"
}

# A copy of the game whose first wave is the swarm, met by the largest ship.
install_heavy_battle()
{
    local assets=$work/game/assets
    mkdir "$work/game"
    cp -rL "$gunwale" "$(dirname "$gunwale")/assets" "$work/game"
    gunwale=$work/game/$(basename "$gunwale")

    # Each weapon by its name and the cell of its anchor.
    # shellcheck disable=SC2016 # The variables are those of the filter.
    edit "$assets/data/bags.json" "$(<"$assets/data/bag_items.json")"' as $items | .bag_3.InitialState |= (
        .CellStates |= map(gsub("#"; ".")) |
        .ItemStates = ([["big_cannon", 0, 1], ["big_cannon", 2, 1], ["sniper", 4, 1], ["helicopter", 0, 3], ["laser", 2, 3],
                        ["cannon", 4, 4], ["machine_gun", 0, 5], ["machine_gun", 2, 5], ["machine_gun", 1, 0],
                        ["machine_gun", 1, 6], ["drone", 3, 0], ["drone", 3, 4], ["drone", 3, 6]] |
            map(. as [$name, $x, $y] | $items[$name] |
                {ConfigID, Level: 3, IsOnGrid: true, CellIndices: (.Offsets | map([.[0] + $x, .[1] + $y]))})))'
    edit "$assets"/data/worlds/01_*.json '.playerShipConfig = "ship_3" | .waveConfigs[0].enemyTimeline = [{atSecond: 0,
        entries: [["rammer", "Up"], ["rammer", "Down"], ["gunboat", "Left"], ["drone", "Right"]] |
            map({enemyType: .[0], spawnPosition: .[1], count: 10, interval: 0.7})}]'
}

press_on_until_cleared()
{
    [[ $(stored CurrentWaveIndex) != 1 ]] || return 0
    click "${start_button[@]}"
    click "${battle_button[@]}"
    sleep 0.4
    return 1
}

record_battle()
{
    preset SoundsEnabled "$1"
    preset CurrentWaveIndex 0
    start_recorded_game
    patience=120 eventually "the end of the battle" press_on_until_cleared
    stop_game TERM
}

install_heavy_battle
preset FTUECompleted 1
preset MetaFTUECompleted 1
preset ostrel-prepopup-accepted 1
start_display

record_battle 1
peak=$(heard 'Pk lev dB') mean=$(heard 'RMS lev dB')
echo "With sounds on, the peak is $peak dB and the mean $mean dB"
[[ $peak != -inf ]] || fail "the battle was silent"
awk "BEGIN { exit !($mean > -42) }" || fail "the battle can hardly be heard"
awk "BEGIN { exit !($peak < -0.1) }" || fail "the battle clips"

record_battle 0
was_silent || fail "there was sound while the sounds were off"
