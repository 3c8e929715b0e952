/*
 * Drives the game's interface through a run, from the bag over the battle to the cleared wave, and
 * checks what the player would see. Shared helpers read the three main buttons, the power preview
 * and the markers of the progress bar. Many checks fall in the middle of an animation, so the
 * seconds stepped before them are part of what is tested.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/bag/BSGridItem.h"
#include "game/hud/ExtraGridController.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ItemCard.h"
#include "game/hud/ProgressBarController.h"
#include "game/hud/WaveClearedUI.h"
#include "game/hud/WaveTextController.h"
#include "game/ship/PlayerShipController.h"
#include "game/support/GameTest.h"
#include "game/tutorial/FTUEManager.h"

namespace gw
{
namespace
{
using testing::ElementsAre;
using testing::FloatNear;

class Interface : public GameTest
{
protected:
    // Cell, Reroll and Battle.
    static std::vector<bool> LiveButtons()
    {
        return {Hud().BuyGridButton->IsInteractable(), Hud().RerollButton->IsInteractable(),
                Hud().BattleButton->IsInteractable()};
    }

    static Image &PreviewSign() { return *Hud().currentTotalDamageDifferenceImage; }

    // Empty while the preview is closed.
    static std::string Preview()
    {
        const Label &number = *Hud().currentTotalDamageDifferenceText;
        return number.GetNode().IsActiveInScene() ? number.Text() : "";
    }

    static std::vector<float> MarkerScales()
    {
        std::vector<float> scales;
        for (const Node *marker : Hud().ProgressBarController->separatorParent->GetNode().Children())
            scales.push_back(marker->LocalScale().x);
        return scales;
    }
};

// Battle stays shut until something lies in the bag. A cell costs 20, so 19 gold closes that
// button alone.
TEST_F(Interface, ButtonsFollowTheGoldAndTheBag)
{
    OpenBag();
    EXPECT_THAT(LiveButtons(), ElementsAre(true, true, false));
    Place("cannon", {1, 2});

    Game().SetInGameGold(20);
    EXPECT_THAT(LiveButtons(), ElementsAre(true, true, true));
    Game().SetInGameGold(19);
    EXPECT_THAT(LiveButtons(), ElementsAre(false, true, true));

    // The reroll leaves less than the 15 that the next one costs, so its button closes as well.
    Tap(*Hud().RerollButton);
    EXPECT_EQ(Hud().RerollCostText->Text(), "15");
    EXPECT_THAT(LiveButtons(), ElementsAre(false, false, true));
}

TEST_F(Interface, NoCellIsForSaleWhenNoneIsLocked)
{
    // Without cell states there is no locked cell left to buy. The gold would do, as the same
    // start in the test above shows.
    Config().bags[0].InitialState.CellStates.clear();
    OpenBag();
    EXPECT_THAT(LiveButtons(), ElementsAre(false, true, false));
}

TEST_F(Interface, TheTutorialAloneDrivesTheButtonsButCannotOpenAPurchaseBeforeTheOffer)
{
    storedAtStart.clear();
    StartRun();
    // The test takes the tutorial's place.
    Scenes::Find<FTUEManager>()->SetEnabled(false);
    Hud().SetButtonsInteractable(*Hud().BuyGridButton, true);
    EXPECT_THAT(LiveButtons(), ElementsAre(false, false, false));

    OpenBag();
    Hud().SetButtonsInteractable(*Hud().BuyGridButton, true);
    // A change of gold normally refreshes the buttons. During the tutorial even 500 must not open
    // the other two.
    Game().SetInGameGold(500);
    EXPECT_THAT(LiveButtons(), ElementsAre(true, false, false));
}

TEST_F(Interface, ADragPreviewsWhatItWouldDoToThePower)
{
    // Power is 20 for the cannon of level 1 and 10 for that of level 0, which explains the
    // differences below. The tray keeps the order of the offers.
    SetOffers({{{"cannon", 1}, {"cannon", 1}, {"cannon", 0}, {"machine_gun", 1}}});
    OpenBag();
    const std::vector<BSGridItem *> offers = Tray();
    DragToCell(*offers[0], {1, 2});

    // An item wider than one cell is held at its anchor and not at its middle, so the grip is
    // moved by the anchor's offset times the width of a cell, measured between two neighbours.
    const auto hover = [this](BSGridItem &item, Int2 cell) {
        const Vec3 anchor = item.firstCpOriginPointOffset;
        const Vec2 toAnchor = Vec2(anchor) * (Cell({1, 0}).x - Cell({0, 0}).x);
        DragAndHold(ScreenPointOf(item.GetNode()) + toAnchor, Cell(cell));
    };
    // The pointer first leaves the bag, which must close the preview, and only then lets go. The
    // second gives the item time to return to the tray.
    const auto putBack = [this] {
        platform.MovePointer({540, 360});
        Step();
        EXPECT_EQ(Preview(), "");
        platform.Release({540, 360});
        StepSeconds(1);
    };

    // The machine gun would take the place of a cannon of equal power, so the preview reads 0 and
    // has no sign.
    hover(*offers[3], {1, 2});
    EXPECT_EQ(Preview(), "0");
    EXPECT_FALSE(PreviewSign().GetNode().IsActive());
    putBack();

    // Taking the place of the first cannon trades 20 for 10. On a free cell, as in the next try,
    // the same item adds its 10.
    hover(*offers[2], {1, 2});
    EXPECT_EQ(Preview(), "-10");
    EXPECT_TRUE(PreviewSign().GetNode().IsActive());
    EXPECT_EQ(PreviewSign().GetSprite(), Hud().NegativeTotalDamageDifferenceSprite);
    putBack();

    hover(*offers[2], {2, 2});
    EXPECT_EQ(Preview(), "10");
    putBack();

    // Two equal cannons merge: 20 becomes 40, so the preview shows 20 and the total after the drop
    // is 40.
    hover(*offers[1], {1, 2});
    EXPECT_EQ(Preview(), "20");
    Drop();
    StepSeconds(2);
    EXPECT_EQ(Preview(), "");
    EXPECT_EQ(Hud().currentTotalDamageTextBagBar->Text(), "40");
}

TEST_F(Interface, TheGoldPanelComesToRestHoweverOftenItSlidesIn)
{
    OpenBag();
    const Node &panel = Hud().GoldPanel();
    const Vec3 rest = panel.LocalPosition();
    Hud().OpenSettingsButton();
    StepSeconds(0.1f);
    // The second call comes while the first slide is under way. If it took the current position
    // for the resting place, the panel would end up off its mark.
    Hud().OpenSettingsButton();
    StepSeconds(1);
    EXPECT_THAT(panel.LocalPosition(), IsNear(rest));
}

TEST_F(Interface, TheSettingsOpenFullyOverAFrozenBattle)
{
    SetCalmWaves();
    StartBattle();
    Tap(*Hud()._settingsButton);
    // Time stands still for the battle, so the panel can reach its full size only if its opening
    // runs in real time.
    StepSeconds(0.3f);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_THAT(Hud().settingsPanel->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Interface, TheProgressBarClimbsWithKillsAndCatchesUpAtEachWavesEnd)
{
    SetCalmWaves(4);
    StartBattle();
    ProgressBarController &bar = *Hud().ProgressBarController;
    // The markers are stored from the last wave to the first, so the large one for the current
    // wave starts at the end and moves forward.
    EXPECT_THAT(MarkerScales(), ElementsAre(0.5f, 0.5f, 0.5f, 1));

    bar.UpdateProgress(0.1f);
    // Half of a climb of 0.2 seconds, hence 0.05 of the 0.1.
    StepSeconds(0.1f);
    EXPECT_NEAR(bar.fillImage->FillAmount(), 0.05f, 0.01f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 0.1f);

    // The end of the first of four waves sets the bar to a quarter, whatever the kills had added
    // up to.
    ClearWave();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 0.25f);
    EXPECT_THAT(MarkerScales(), ElementsAre(0.5f, 0.5f, 1, 0.5f));
    EXPECT_NEAR(bar.shipIcon->GetNode().Position().y, bar.separatorParent->GetNode().Child(3).Position().y,
                1);

    // The first step brings the bar to 0.94, where the end piece is still empty; the second, to
    // 0.96, begins to fill it.
    for (const auto &[increment, endPiece] : {std::pair(0.69f, 0.0f), {0.02f, 0.215f}})
    {
        bar.UpdateProgress(increment);
        StepSeconds(0.3f);
        EXPECT_THAT(bar.FillEndImage->FillAmount(), FloatNear(endPiece, 0.001f));
    }
}

TEST_F(Interface, TheWaveBannerShowsForAlmostEightSecondsAndReturnsToItsPlace)
{
    SetCalmWaves();
    OpenBag();
    WaveTextController &banner = *Hud().WaveTextController;
    const Vec2 rest = banner.originalTextRectTransform->AnchoredPosition();
    StartBattle();
    EXPECT_EQ(banner.waveText->Text(), "Wave 1");

    StepSeconds(7);
    EXPECT_TRUE(banner.IsRunning());
    StepSeconds(0.8f);
    EXPECT_FALSE(banner.IsRunning());
    EXPECT_EQ(banner.originalTextRectTransform->AnchoredPosition(), rest);
}

TEST_F(Interface, ADefeatTakesDownTheBannersOfItsWave)
{
    SetCalmWaves();
    // The second wave is the boss wave, so the first has to be fought and cleared to reach it.
    World().waveConfigs[1].IsBossWave = true;
    StartBattle();
    ClearWave();
    StartBattle();
    // Both banners must be up before the ship sinks, or their absence afterwards would prove
    // nothing.
    ASSERT_TRUE(Hud().BossWaveText->IsActive() && Hud().WaveTextController->IsRunning());

    Ship().TakeDamage(1000);
    EXPECT_FALSE(Hud().BossWaveText->IsActive());
    EXPECT_FALSE(Hud().WaveTextController->IsRunning());
}

TEST_F(Interface, ACardTellsOfEachCycleOnceAndWaitsToBeRestarted)
{
    StartCalmBattleWith("cannon");
    ItemCard &card = *Scenes::Find<ItemCard>();
    int cycles = 0;
    card.OnCooldownFinished.Subscribe(card, [&cycles] { ++cycles; });
    card.ItemCoolDown = 1;

    card.StartReloadLoop();
    // The fill is full after 1 second, but the punch is still playing, so the cycle is not
    // reported yet. The restart then drops that cycle and the half-grown scale with it.
    StepSeconds(1.1f);
    EXPECT_EQ(cycles, 0) << "the punch belongs to the cycle";
    card.ResetAndRestartFill();
    EXPECT_EQ(card._fillBar->FillAmount(), 0);
    EXPECT_THAT(card.GetNode().LocalScale(), IsNear(Vec3(1)));

    StepSeconds(1.1f);
    // Called during the punch, this must not start a second loop or lose the cycle, which is
    // reported once.
    card.StartReloadLoop();
    StepSeconds(0.2f);
    EXPECT_EQ(cycles, 1);
    // Nothing restarts the card, so three more seconds bring no further cycle and the bar stays
    // full.
    StepSeconds(3);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(card._fillBar->FillAmount(), 1);
}

TEST_F(Interface, TheClearedBannerStartsAfreshWhenOpenedAgain)
{
    StartRun();
    WaveClearedUI &banner = *Game()._waveClearedUI;
    banner.Open();
    StepSeconds(1);
    // The first showing still has a second to run. If it were not stopped, it would close the new
    // text early, before the check 1.5 seconds from here.
    banner.Open("Again");
    EXPECT_EQ(banner._text->LocalScale().x, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(banner._text->LocalScale().x, 1);
    EXPECT_EQ(banner._text->GetInChildren<Label>()->Text(), "Again");
    StepSeconds(0.5f);
    EXPECT_EQ(banner._text->LocalScale().x, 0);
}

TEST_F(Interface, TheDoubleCellBadgeDocksOnTheCellButtonInItsPortsOnly)
{
    SetCalmWaves(4);
    // Waves count from 0 here, so the first and third ports offer the double cell and the second
    // does not.
    World().atWhichWaveGridX2 = {0, 2};
    for (const bool isDouble : {true, false, true})
    {
        OpenBag();
        const ExtraGridController &banner = *Hud().ExtraGridController;
        const auto isDocked = [&banner] {
            return Hud().BuyGridButton->Rect().ContainsScreenPoint(
                Vec2(banner.ExtraGridIcon->GetNode().Position()));
        };
        EXPECT_EQ(banner.IsRunning(), isDouble);
        EXPECT_FALSE(isDocked());
        // The banner has run its course by now, and its icon lies on the button. In the port
        // without an offer it must not have moved there.
        StepSeconds(2.6f);
        EXPECT_EQ(isDocked(), isDouble);
        EXPECT_FALSE(banner.ExtraGridText->IsRunning());
        StartBattle();
        ClearWave();
    }
}
} // namespace
} // namespace gw
