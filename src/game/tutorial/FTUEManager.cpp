/*
 * Runs the guided first game as one coroutine, Direct, which awaits the steps in order. A step
 * raises a static flag, shows its guidance and polls until code outside this class lowers the
 * flag. Alongside it, OnLateUpdate settles what the player can touch from `_offeredButton`,
 * `_offeredItem` and `_itemsRestricted`, and the steps steer it by changing those three. The flags
 * are static and outlive the component, so they are cleared both on waking and on destruction.
 * Guidance shown by a step must be hidden by the same step before the next one shows its own.
 */
#include "game/tutorial/FTUEManager.h"

#include "engine/render/LineView.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/bag/TutorialCells.h"
#include "game/config/ItemConfig.h"
#include "game/hud/GameUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/SeaportPhase.h"
#include "game/tutorial/ButtonGuidance.h"
#include "toolkit/OstrelMath.h"

#include <array>
#include <fmt/format.h>

namespace gw
{
// One item to drag from the tray onto two cells.
struct DragLesson
{
    // Points at one of the manager's static flags; TeachDrag raises it and waits for it to fall.
    bool *flag;
    std::string_view itemName;
    std::array<Int2, 2> cells;
    // Counts from 1 into `placements`, and is also published as PhaseNum.
    int placement;
    bool punchesCells;
    // The "{}" is for the colour.
    std::string_view prompt;
    Color promptColor;
};

namespace
{
constexpr Color orange{1, 0.65f, 0, 1};
constexpr Color lightBlue{0.45f, 0.95f, 0.95f, 1};
constexpr float handLoopSeconds = 2;
constexpr float secondsBetweenSteps = 1;

// Where a highlight lies on the first ship's deck. They are numbered from 1.
struct Placement
{
    float scale;
    Vec3 position;
    Vec3 angles;
};
const std::array<Placement, 3> placements{{
    {1.1f, {0, 0, -20.25f}, {90, 0, 0}},
    {1.1f, {0.45f, 0, -21.75f}, {90, 0, -90}},
    {0.8f, {-1, 0, -22.76f}, {90, 0, -90}},
}};
// Selects the third entry, index 2, which TeachBuyingCell uses with the other highlight node.
constexpr int lockedCellPlacement = 3;

const DragLesson cannonLesson{.flag = &FTUEManager::Phase1,
                              .itemName = "Cannon",
                              .cells = TutorialCells::cannonCells,
                              .placement = 1,
                              .punchesCells = true,
                              .prompt = "Drag <color=#{}>Cannon</color> into your board!",
                              .promptColor = orange};
const DragLesson machineGunLesson{.flag = &FTUEManager::Phase2,
                                  .itemName = "Machine Gun",
                                  .cells = TutorialCells::machineGunCells,
                                  .placement = 2,
                                  .punchesCells = true,
                                  .prompt = "Drag <color=#{}>items</color> into your bag!",
                                  .promptColor = lightBlue};
const DragLesson mergeLesson{.flag = &FTUEManager::Phase5,
                             .itemName = "Cannon",
                             .cells = TutorialCells::cannonCells,
                             .placement = 1,
                             .punchesCells = false,
                             .prompt = "Merge <color=#{}>Cannon</color> to level 2",
                             .promptColor = lightBlue};

GameUIManager &Hud()
{
    return *GameUIManager::Instance();
}

BSGrid &Grid()
{
    return *BSManager::Instance()->currentGrid;
}

std::vector<BSGridItem *> TrayItems()
{
    return BSManager::Instance()->Mod.ItemInventoryContainer->GetAllInChildren<BSGridItem>();
}

// Null while the tray holds no item of that name.
BSGridItem *FindOffer(std::string_view itemName)
{
    // An item on its way out can still be among the container's children, so doomed ones are
    // passed over.
    for (BSGridItem *item : TrayItems())
        if (item->ItemConfig->itemName == itemName && !item->GetNode().IsDoomed())
            return item;
    return nullptr;
}

// Takes at least one frame, and ends at the first frame over which the position has not changed at
// all.
Routine ComingToRest(Ref<Node> node)
{
    Vec3 before;
    do
    {
        before = node->Position();
        co_await NextFrame();
    } while (node->Position() != before);
}

std::string Colored(std::string_view prompt, Color color)
{
    // The prompt is not known at compile time, hence the runtime format. Light blue turns
    // "<color=#{}>" into "<color=#73F2F2>".
    return fmt::format(fmt::runtime(prompt), FTUEManager::ColorToHex(color));
}
} // namespace

bool FTUEManager::Completed()
{
    return Preferences::GetInt(CompletedKey) == 1;
}

void FTUEManager::SetCompleted(bool completed)
{
    Preferences::SetInt(CompletedKey, completed);
}

std::string FTUEManager::ColorToHex(Color color)
{
    // Clamping first keeps every channel within two hex digits: 0.65 gives 165.75, rounded to 166,
    // or A6. Alpha is left out.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void FTUEManager::LowerFlags()
{
    FTUEActive = Phase1 = Phase2 = Phase3 = Phase4 = Phase5 = Phase6 = Phase67 = Phase7 = Phase8 = Phase9 =
        false;
    PhaseNum = 0;
}

void FTUEManager::OnWake()
{
    LowerFlags();
    // Must follow LowerFlags, which clears FTUEActive too.
    FTUEActive = !DisableFTUE && !Completed();
}

void FTUEManager::OnStart()
{
    if (FTUEActive)
        Run(Direct());
}

// Offers arrive and gold changes at moments of their own, so the player's reach is settled every frame.
void FTUEManager::OnLateUpdate()
{
    if (!FTUEActive)
        return;
    ApplyReach();
    if (_lineActive)
        StretchLine();
}

void FTUEManager::OnDestroy()
{
    _handTween.Kill();
    LowerFlags();
}

Routine FTUEManager::Direct()
{
    GameManager::Instance()->SwitchPhase<SeaportPhase>();
    Hud()._settingsButton->GetNode().SetActive(false);
    Hud().GoldPanel().SetActive(false);
    // With no item and no button offered, everything that ApplyReach governs is out of reach until
    // the first lesson.
    RestrictItems();
    co_await ShowHowToPlay();

    for (const DragLesson *lesson : {&cannonLesson, &machineGunLesson})
    {
        co_await TeachDrag(lesson);
        co_await WaitSeconds(secondsBetweenSteps);
    }
    co_await FightFirstWave();

    // The items have stayed restricted through the first wave. After the merge they are free to
    // move, while the buttons remain withheld until one is offered.
    co_await TeachDrag(&mergeLesson);
    ReleaseItems();
    co_await WaitSeconds(secondsBetweenSteps);
    co_await FightSecondWave();

    co_await TeachBuyingCell();
    Finish();
}

Routine FTUEManager::ShowHowToPlay()
{
    constexpr float readingSeconds = 3;
    HowToPlayPanel->SetActive(true);
    HowToPlayContinueButton->SetInteractable(false);
    const Tween pulse = tween::Scale(*HowToPlayContinueText, 1.2f, 1).Looped(forever, Loop::Yoyo);
    co_await WaitSeconds(readingSeconds);

    HowToPlayContinueButton->SetInteractable(true);
    co_await HowToPlayContinueButton->Clicked();

    HowToPlayContinueButton->SetInteractable(false);
    pulse.Kill();
    // The shrink is not awaited: its 0.2 seconds fit into the one-second wait that follows, so the
    // panel is gone before the first lesson.
    tween::Scale(*HowToPlayPanel, 0.0f, 0.2f).Eased(Ease::Linear).OnComplete([this] {
        HowToPlayPanel->SetActive(false);
    });
    co_await WaitSeconds(secondsBetweenSteps);
}

// The routine keeps the pointer across its waits, so the lesson must outlive it; those passed by
// Direct are constants at file level.
Routine FTUEManager::TeachDrag(const DragLesson *lesson)
{
    // The bag may open later than the step begins, and the hand must start where the offer lies.
    co_await WaitUntil([&] { return FindOffer(lesson->itemName) != nullptr; });
    BSGridItem &item = *FindOffer(lesson->itemName);
    co_await ComingToRest(item.GetNode());
    *lesson->flag = true;
    PhaseNum = lesson->placement;
    // From here on the offered item is the one thing in the tray or the bag that can be touched.
    RestrictItems(&item);

    Vec3 middle(0);
    for (const Int2 index : lesson->cells)
    {
        Node &cell = Grid().CellAt(index)->GetNode();
        if (lesson->punchesCells)
            tween::PunchScale(cell, cell.LocalScale() * 0.25f, 1);
        // Each of the two cells adds half its position, which gives the point between them: x of 2
        // and 4 makes 1 + 2 = 3. More cells would need another divisor.
        middle += cell.Position() / 2.0f;
    }
    EnableHighlight(*_whiteHighlight2, PhaseNum);
    ShowHand(item.GetNode().Position());
    // The hand glides from the item to the cells in two seconds, over and over. Real time keeps it
    // moving when game time is slowed or stopped.
    _handTween = tween::Move(*_hand, middle, handLoopSeconds).Looped(forever).InRealTime();
    // Needs the hand to exist, since the line's far end is read from it.
    ActivateLine(item.GetNode().Position());
    ShowPrompt(Colored(lesson->prompt, lesson->promptColor));

    co_await WaitUntil([&] { return !*lesson->flag; });
    RestrictItems();
    HideGuidance();
}

Routine FTUEManager::OfferButton(Ref<Button> button, bool *flag, Template hand)
{
    // Set before the wait, so the next ApplyReach enables the button while the guidance is up;
    // clearing it afterwards takes the button away again.
    _offeredButton = button;
    co_await GuideToButton(button, flag, hand);
    _offeredButton = nullptr;
}

Routine FTUEManager::FightFirstWave()
{
    constexpr float secondsToPort = 4;
    co_await OfferButton(Hud().BattleButton, &Phase3, HandPrefab);
    Phase4 = true;
    co_await WaitUntil([] { return !Phase4; });
    co_await WaitSeconds(secondsToPort);
}

Routine FTUEManager::FightSecondWave()
{
    // An empty template means no hand this time, just the glow.
    co_await OfferButton(Hud().BattleButton, &Phase6, Template());
    Hud().GoldPanel().SetActive(true);
    Hud().MoveAndUpdateTexts();
    Hud().OpenSettingsButton();
    Phase67 = true;
    co_await WaitUntil([] { return !Phase67; });
}

Routine FTUEManager::TeachBuyingCell()
{
    // A key from the last offer may have opened it already.
    const Ref<BSGridCell> cell = Grid().CellAt(TutorialCells::cellToUnlock);
    // The step is skipped without raising a flag, and Direct goes straight on to Finish.
    if (!cell->Is(CellContentType::Locked))
        co_return;

    RestrictItems();
    co_await OfferButton(Hud().BuyGridButton, &Phase7, HandPrefab);

    // The routine waits on Phase9 alone; Phase8 is cleared by LowerFlags at the latest.
    Phase8 = Phase9 = true;
    ShowPrompt(Colored("Unlock <color=#{}>Grids</color> for more space!", lightBlue));
    EnableHighlight(*_whiteHighlight1, lockedCellPlacement);
    ShowHand(cell->GetNode().Position());
    // Here the hand shrinks to half its size in place, as there is nothing to drag, and no line is
    // drawn.
    _handTween =
        tween::Scale(*_hand, _hand->LocalScale() / 2.0f, handLoopSeconds).Looped(forever).InRealTime();

    co_await WaitUntil([] { return !Phase9; });
    HideGuidance();
}

void FTUEManager::Finish()
{
    ReleaseItems();
    LowerFlags();
    SetCompleted(true);
    // Has to come after ReleaseItems, whose ApplyReach switches off all three buttons when none is
    // offered. With FTUEActive lowered, OnLateUpdate no longer undoes this.
    Hud().SetButtonsInteractable(*Hud().BattleButton, true);
    Hud().UpdateButtonsInteractable();
}

// Without an argument nothing is offered and no item can be touched.
void FTUEManager::RestrictItems(BSGridItem *offered)
{
    _itemsRestricted = true;
    _offeredItem = offered;
    ApplyReach();
}

// The old `_offeredItem` may stay, because it is not consulted while the restriction is off.
void FTUEManager::ReleaseItems()
{
    _itemsRestricted = false;
    ApplyReach();
}

void FTUEManager::ApplyReach() const
{
    GameUIManager &hud = Hud();
    for (const Ref<Button> &button : {hud.RerollButton, hud.BuyGridButton, hud.BattleButton})
        if (const bool isOffered = button == _offeredButton; button->IsInteractable() != isOffered)
            hud.SetButtonsInteractable(*button, isOffered);

    const auto settle = [this](BSGridItem &item) {
        item.SetTouchable(!_itemsRestricted || _offeredItem == &item);
    };
    // A drag moves an item from the tray to the bag, so both places are settled.
    for (BSGridItem *item : TrayItems())
        settle(*item);
    for (const Ref<BSGridItem> &item : Grid().Items)
        settle(*item);
}

void FTUEManager::ShowPrompt(const std::string &text)
{
    Node &plate = *InfoText->GetNode().Parent();
    plate.SetActive(true);
    InfoText->SetText(text);
    tween::ScaleFromTo(plate, 0, 1, 0.2f).Eased(Ease::OutBack).InRealTime();
}

void FTUEManager::ShowHand(Vec3 position)
{
    _hand = HandRealPrefab.Instantiate(position, Euler(90, 0, 0));
}

// Expects a hand and a highlight from the current step; TeachDrag and TeachBuyingCell create both
// before they wait. The tween is killed before the hand it animates is destroyed.
void FTUEManager::HideGuidance()
{
    DisableHighlight();
    _handTween.Kill();
    DeactivateLine();
    _hand->Destroy();
    InfoText->GetNode().Parent()->SetActive(false);
}

void FTUEManager::EnableHighlight(Node &highlight, int placement)
{
    // Placement 1 is index 0. Anything outside 1 to 3 makes at() throw.
    const Placement &place = placements.at(placement - 1);
    // Remembered so that DisableHighlight need not be told which of the two nodes is showing.
    _currentHighlight = highlight;
    highlight.SetLocalScale(place.scale);
    highlight.SetPosition(place.position);
    highlight.SetRotation(Euler(place.angles));
    highlight.SetActive(true);
}

void FTUEManager::DisableHighlight()
{
    _currentHighlight->SetActive(false);
}

void FTUEManager::ActivateLine(Vec3 origin)
{
    LineRenderer->SetEnabled(true);
    LineRenderer->SetPoint(0, origin);
    _lineActive = true;
    // Sets the far end at once, so the line does not show a stale point until the next late
    // update.
    StretchLine();
}

void FTUEManager::DeactivateLine()
{
    _lineActive = false;
    LineRenderer->SetEnabled(false);
}

// The dots crowd together a little as the hand gets further from the item.
void FTUEManager::StretchLine()
{
    constexpr float fullLengthSquared = 350;
    constexpr float widthsPerTexture = 9;
    LineRenderer->SetPoint(1, _hand->Position());
    const Vec3 span = LineRenderer->Points()[1] - LineRenderer->Points()[0];
    // Works on the squared length, which spares a root. A span of 0 gives scale 0.5 and a repeat
    // of 18 line widths; a squared span of 350, about 18.7 units, gives scale 1 and 9 widths.
    const float textureScale = OstrelMath::Remap(dot(span, span), 0, fullLengthSquared, 0.5f, 1.0f);
    LineRenderer->stroke.repeatLength = LineRenderer->Width() * widthsPerTexture / textureScale;
}
} // namespace gw
