/*
 * Checks the units that bag items carry: that their parts are wired at each level, and when a
 * finished cooldown turns into an action. A unit with nothing to act on stays pending, so the
 * battle tests first let the cooldown run out, then change the enemy or the ship's health, and
 * look again after a few frames.
 */
#include "engine/ui/Image.h"
#include "game/bag/BagTest.h"
#include "game/enemies/EnemyController.h"
#include "game/hud/ItemCard.h"
#include "game/ship/PlayerShipController.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
using BattleUnit = BagTest;

TEST_F(BattleUnit, EveryItemFindsThePartsOfEachOfItsLevels)
{
    OpenBag();
    for (const BSGridItemConfig *kind : Config().bagItems.All())
        for (int level = 0; level < std::ssize(kind->LevelSprites); ++level)
        {
            SCOPED_TRACE(fmt::format("{} {}", kind->ItemConfig->itemName, level));
            // The empty cell list makes this a tray item, so it can be created without touching
            // the grid.
            const auto state = std::make_shared<BSGridItemState>(BSGridItemState{{}, level, kind->ConfigID});
            const ItemController &unit =
                *BSGridItem::Create(*kind, state, *Mod().ItemInventoryContainer).ItemController;
            const auto isOneOf = [type = kind->ItemConfig->type](auto... types) {
                return ((type == types) || ...);
            };
            using enum ItemType;
            // Both comparisons work in either direction: a listed type must have the part, and an
            // unlisted one must not.
            EXPECT_EQ(bool(unit.RotateAbleBodies), isOneOf(MachineGun, Cannon, BigCannon, Laser));
            EXPECT_EQ(bool(unit.splineAnimate), isOneOf(Helicopter, FighterJet));
            if (isOneOf(MachineGun, Cannon, BigCannon, Sniper, Laser, Helicopter))
            {
                // `at(0)` throws on an empty list, so a missing entry fails the test just as a
                // null one does.
                EXPECT_TRUE(unit.BulletSpawnTransforms.at(0));
            }
        }
}

TEST_F(BattleUnit, AWeaponWaitsWithAFullCardUntilAnEnemyIsInRange)
{
    Config().items.Get("cannon").levelStats[0].Range = 10;
    const ItemController &unit = *StartCalmBattleWith("cannon").ItemController;
    StepSeconds(1.5f);
    // Spawned 20 units out, the enemy is beyond the range of 10. Placed 9 from the unit further
    // down, it is inside, and the card drops from full to nearly empty as the next cooldown
    // starts.
    const Ref<EnemyController> enemy = Spawn("rammer", {0, 0, 20});
    Step(2);
    EXPECT_TRUE(unit.IsAttackPending());
    EXPECT_EQ(unit.ItemCard->_fillBar->FillAmount(), 1);

    enemy->GetNode().SetPosition(unit.GetNode().Position() + Vec3(9, 0, 0));
    Step(2);
    EXPECT_EQ(unit.Target(), enemy);
    EXPECT_FALSE(unit.IsAttackPending());
    EXPECT_LT(unit.ItemCard->_fillBar->FillAmount(), 0.1f);
}

TEST_F(BattleUnit, ATargetThatLeavesTheRangeGivesWayToOneWithinIt)
{
    Config().items.Get("cannon").levelStats[0].Range = 10;
    ItemController &unit = *StartCalmBattleWith("cannon").ItemController;
    StepSeconds(1.5f);
    const Ref<EnemyController> far = Spawn("rammer", {0, 0, 20});
    const Ref<EnemyController> near = Spawn("rammer", {8, 0, 0});
    unit.SetTarget(far);
    // Called directly to reach the moment of choice with the distant target still set. The range
    // has to be checked again here, not just when a target is first picked.
    unit.HandleCooldownFinished();
    EXPECT_EQ(unit.Target(), near);
}

TEST_F(BattleUnit, ARepairBayWaitsForDamageAndRestsInPort)
{
    const ItemController &unit = *StartCalmBattleWith("repair_bay").ItemController;
    StepSeconds(3);
    EXPECT_TRUE(unit.IsAttackPending());
    Ship().Health = 50;
    Step(2);
    EXPECT_FALSE(unit.IsAttackPending());
    EXPECT_GT(Ship().Health, 50);

    ClearWave();
    ASSERT_TRUE(StepUntilPhase(PhaseType::Seaport));
    // Read only after the port is reached, so repairs made on the way there do not count against
    // the five seconds of rest.
    const float repaired = Ship().Health;
    StepSeconds(5);
    EXPECT_EQ(Ship().Health, repaired);
}
} // namespace
} // namespace gw
