#pragma once

#include "engine/ui/Image.h"
#include "game/bag/BSGridItem.h"
#include "game/hud/ItemCard.h"
#include "game/support/EnemyTest.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/ItemProjectile.h"

namespace gw
{
// One item on the deck, and targets that neither move, fire nor sink.
class WeaponTest : public EnemyTest
{
protected:
    static constexpr int dummyHP = 100'000;

    WeaponTest() { MakeDummies(); }

    static void MakeDummies()
    {
        for (const char *kind : {"gunboat", "drone"})
        {
            LevelData &level = Kind(kind).levels[0];
            level.maxHP = dummyHP;
            level.moveSpeed = level.attackRange = level.detectionRange = 0;
        }
    }

    // For a test that fights several battles, each in a game of its own.
    void StartAfresh()
    {
        storedAtStart = {{"FTUECompleted", 1}};
        Relaunch();
        MakeDummies();
    }

    static UnitStats &StatsOf(const std::string &item) { return Config().items.Get(item).levelStats[0]; }

    // Begins a battle and waits for the camera to pull back.
    ItemController &Arm(const std::string &item, int level = 0)
    {
        ItemController &unit = *StartCalmBattleWith(item, level).ItemController;
        StepSeconds(2);
        return unit;
    }

    static Ref<EnemyController> Dummy(Vec3 fromShip) { return Spawn("gunboat", fromShip); }
    static int DamageTo(Ref<EnemyController> dummy) { return dummyHP - dummy->CurrentHP(); }
    static std::vector<ItemProjectile *> Shots() { return Scenes::FindAll<ItemProjectile>(); }
    static float CardFill(const ItemController &unit) { return unit.ItemCard->_fillBar->FillAmount(); }

    void Freeze()
    {
        Clock::SetTimeScale(0);
        Step();
    }
};
} // namespace gw
