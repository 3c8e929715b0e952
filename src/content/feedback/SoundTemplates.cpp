#include "content/feedback/SoundTemplates.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/feedback/SoundManager.h"

#include <array>

namespace gw
{
namespace
{
// Each is a recipe in assets/sounds.
constexpr std::array clipNames{// The bag.
                               "ItemPickup", "ItemPlace", "Merge",
                               // Weapons and support items.
                               "MG", "Cannon", "BigCannon", "Sniper", "Laser", "Drone", "HeliFly", "JetAir",
                               "JetAttack", "Coin", "Heal",
                               // Damage.
                               "BaseHit", "EnemyHit", "EnemyDeath",
                               // The interface.
                               "Select", "Settings", "CoinFly", "WaveCleared", "Victory", "Defeat"};
} // namespace

void AddSoundTemplates()
{
    // Loaded now, so that a broken installation is refused at the start and not in the middle of a battle.
    std::vector<SoundManager::SoundClip> clips;
    for (const char *name : clipNames)
        clips.push_back({name, Audio::Variants(name)});

    Templates::Add("SoundManager", [clips](Node &root) { root.Add<SoundManager>(clips); });
}
} // namespace gw
