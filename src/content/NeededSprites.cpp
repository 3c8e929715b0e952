/*
 * Joins a fixed table of names with families of names spelled out by loops, then asks the current
 * atlas for them one at a time. The families cover enemies, item parts, seas and ships. Their
 * stems and counts are written in NeededSprites(), so a picture added to a family is checked only
 * once its stem is listed or its count raised. RequireNeededSprites() needs an atlas to be current
 * already; AddContent() calls it before it registers the scenes.
 */
#include "content/NeededSprites.h"

#include "engine/assets/Atlas.h"
#include "game/config/Stats.h"

#include <fmt/format.h>

#include <array>

namespace gw
{
namespace
{
// Asked for by name, or by a stem and a suffix of the code's own, such as a hue or an item's id. Pictures
// named in the data are checked as the data is read.
constexpr std::array namedSprites{
    "bag/cell",
    "bag/cell_highlight",
    "bag/cell_locked",
    "bag/cell_new",
    "bag/max_badge",
    "bag/plate_big_cannon",
    "bag/plate_cannon",
    "bag/plate_cell_key",
    "bag/plate_coin_press",
    "bag/plate_drone",
    "bag/plate_fighter_jet",
    "bag/plate_helicopter",
    "bag/plate_laser",
    "bag/plate_machine_gun",
    "bag/plate_repair_bay",
    "bag/plate_shield_dome",
    "bag/plate_sniper",
    "brand/logo",
    "brand/splash_background",
    "enemies/foam_ring",
    "enemies/rotor",
    "enemies/rotor_large",
    "enemies/shell",
    "fx/blast",
    "fx/confetti_1",
    "fx/confetti_2",
    "fx/confetti_3",
    "fx/confetti_4",
    "fx/debris_1",
    "fx/debris_2",
    "fx/debris_3",
    "fx/debris_4",
    "fx/droplet",
    "fx/fireball",
    "fx/fireball_2",
    "fx/flame",
    "fx/foam",
    "fx/foam_streak",
    "fx/glow",
    "fx/hit",
    "fx/muzzle_flash",
    "fx/plus",
    "fx/ripple",
    "fx/shock_ring",
    "fx/smoke_1",
    "fx/smoke_2",
    "fx/smoke_3",
    "fx/spark",
    "fx/splash",
    "fx/star",
    "fx/trail_strip",
    "fx/twinkle",
    "fx/wake_strip",
    "items/cell_key",
    "items/drone_pad",
    "items/drone_rotor",
    "items/drone_shadow",
    "items/fighter_jet_pad",
    "items/fighter_jet_shadow",
    "items/helicopter_pad",
    "items/helicopter_shadow",
    "menu/background_battle",
    "menu/background_skills",
    "menu/name_plate",
    "menu/node_banner_locked",
    "menu/node_banner_open",
    "menu/node_banner_taken",
    "menu/node_center",
    "menu/node_center_fill",
    "menu/node_frame_locked",
    "menu/node_frame_open",
    "menu/node_frame_taken",
    "menu/node_glow_banner",
    "menu/node_glow_frame",
    "menu/node_hint",
    "menu/node_line",
    "menu/node_line_fill",
    "menu/node_outer_fill",
    "menu/switch_bar",
    "menu/tab",
    "menu/tab_bar",
    "menu/top_bar",
    "menu/world_lock",
    "menu/world_window",
    "ships/radar_disc",
    "ships/radar_sweep",
    "shots/arc",
    "shots/big_shell",
    "shots/cannon_ball",
    "shots/helicopter_rocket",
    "shots/jet_missile",
    "shots/ship_missile",
    "shots/sniper_round",
    "shots/tracer",
    "tutorial/dotted_line",
    "tutorial/hand_1",
    "tutorial/hand_2",
    "tutorial/hand_3",
    "tutorial/highlight_1",
    "tutorial/highlight_2",
    "tutorial/how_to_fire",
    "tutorial/how_to_merge",
    "tutorial/how_to_pack",
    "ui/arrow_down",
    "ui/arrow_up",
    "ui/badge",
    "ui/banner_boss",
    "ui/banner_strip",
    "ui/bar_fill",
    "ui/bar_frame",
    "ui/boss_skull",
    "ui/burst_bonus",
    "ui/burst_crit",
    "ui/burst_lucky",
    "ui/button_blue",
    "ui/button_close",
    "ui/button_gold",
    "ui/button_green",
    "ui/button_grey",
    "ui/button_red",
    "ui/button_settings",
    "ui/card_back",
    "ui/card_fill",
    "ui/card_frame",
    "ui/emblem_defeat",
    "ui/emblem_victory",
    "ui/glow",
    "ui/glow_box",
    "ui/icon_battle",
    "ui/icon_cell_plus",
    "ui/icon_check",
    "ui/icon_clock",
    "ui/icon_coin",
    "ui/icon_crit",
    "ui/icon_double_cell",
    "ui/icon_haptics",
    "ui/icon_heart",
    "ui/icon_lock",
    "ui/icon_plus",
    "ui/icon_power",
    "ui/icon_reroll",
    "ui/icon_shield",
    "ui/icon_sound",
    "ui/icon_upgrades",
    "ui/info_bubble",
    "ui/info_tail",
    "ui/inset",
    "ui/panel",
    "ui/panel_battle",
    "ui/panel_light",
    "ui/pill",
    "ui/progress_end",
    "ui/progress_end_fill",
    "ui/progress_fill",
    "ui/progress_marker",
    "ui/progress_ship",
    "ui/progress_track",
    "ui/rays",
    "ui/ribbon_blue",
    "ui/ribbon_gold",
    "ui/ribbon_green",
    "ui/ribbon_red",
    "ui/toggle_fill",
    "ui/toggle_knob",
    "ui/toggle_track",
    "ui/tray_shelf",
    "ui/vignette_defeat",
};
} // namespace

// Appends the families after the fixed table, without sorting or removing duplicates. A name
// listed twice would merely be required twice.
std::vector<std::string> NeededSprites()
{
    // The table holds pointers to literals; this range constructor copies them into strings of the
    // vector's own, which the loops below then extend.
    std::vector<std::string> names(namedSprites.begin(), namedSprites.end());
    // Numbers start at 1 and include the count: the stem "ships/bow_wave_" with 3 gives
    // bow_wave_1, bow_wave_2 and bow_wave_3. A count of 0 adds nothing.
    const auto numbered = [&names](std::string_view stem, int count) {
        for (int number = 1; number <= count; ++number)
            names.push_back(fmt::format("{}{}", stem, number));
    };

    // An enemy at each of its three levels, or a boss at its only one, and its shadow.
    constexpr int enemyLevels = 3;
    // Nine ordinary kinds give four names each and five bosses give two, 46 in all. A kind missing
    // from this list is not checked at start-up.
    for (const std::string_view kind :
         {"rammer", "gunboat", "torpedo_boat", "cruiser", "carrier", "drone", "burst_drone", "jet", "bomber",
          "boss_gunboat", "boss_torpedo", "boss_cruiser", "boss_carrier", "boss_gunship"})
    {
        // The prefix alone decides the naming. "rammer" becomes rammer_1 to rammer_3, while
        // "boss_cruiser" stays as it is, without a number. An ordinary enemy named with this
        // prefix would lose the check of its levels.
        if (kind.starts_with("boss_"))
            names.push_back(fmt::format("enemies/{}", kind));
        else
            numbered(fmt::format("enemies/{}_", kind), enemyLevels);
        // The shadow is shared by the levels of a kind, so it carries no number:
        // "enemies/rammer_shadow".
        names.push_back(fmt::format("enemies/{}_shadow", kind));
    }

    // Every part of an item's look, at every level.
    for (const std::string_view part :
         {"cannon_base", "cannon_barrel", "machine_gun_base", "machine_gun_turret", "machine_gun_barrel",
          "big_cannon_base", "big_cannon_turret", "big_cannon_barrel", "sniper_base", "sniper_barrel",
          "laser_base", "laser_turret", "drone", "helicopter", "helicopter_rotor", "fighter_jet",
          "coin_press", "repair_bay", "shield_dome"})
        numbered(fmt::format("items/{}_", part), itemLevelCount);

    // Each sea's water, islands, ports and scattered decor.
    constexpr int islands = 3, ports = 2, decor = 6, wavelets = 3;
    // A sea adds 21 names: water, glint, 3 wavelets, 6 decor pieces, 3 islands with 3 surfs, and 2
    // ports in 2 parts. The three seas give 63, and a new sea needs the full set under its own
    // folder.
    for (const std::string_view sea : {"tropical", "arctic", "volcanic"})
    {
        const std::string stem = fmt::format("seas/{}/", sea);
        names.push_back(stem + "water");
        names.push_back(stem + "glint");
        numbered(stem + "wavelet_", wavelets);
        numbered(stem + "decor_", decor);
        numbered(stem + "island_", islands);
        // The number stands in the middle of these names, as in "seas/arctic/island_2_surf", so
        // the helper, which puts it at the end, cannot make them.
        for (int island = 1; island <= islands; ++island)
            names.push_back(fmt::format("{}island_{}_surf", stem, island));
        // A port is drawn from two pictures, so port 1 of the tropical sea needs both
        // "seas/tropical/port_1_land" and "seas/tropical/port_1_quay".
        for (int port = 1; port <= ports; ++port)
            for (const std::string_view part : {"land", "quay"})
                names.push_back(fmt::format("{}port_{}_{}", stem, port, part));
    }

    // The wave at the bow and the shadow of each of the three ships.
    constexpr int ships = 3;
    // One wave and one shadow for each ship number, so a fourth ship would need the count above
    // raised to have its pictures checked.
    numbered("ships/bow_wave_", ships);
    numbered("ships/ship_shadow_", ships);
    return names;
}

void RequireNeededSprites()
{
    const Atlas &art = Atlas::Current();
    // The returned vector is a temporary, but the range-based loop keeps it alive until the last
    // name has been required.
    for (const std::string &name : NeededSprites())
        art.Require(name);
}
} // namespace gw
