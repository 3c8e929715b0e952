/*
 * Brackets a polled wait on the caller's flag with the glow and the optional hand, so both last
 * exactly as long as the flag is up.
 */
#include "game/tutorial/ButtonGuidance.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/tutorial/ButtonGlowEffect.h"
#include "game/tutorial/Hand.h"

namespace gw
{
Routine GuideToButton(Ref<Button> button, bool *flag, Template hand)
{
    *flag = true;
    const Ref<ButtonGlowEffect> glow = button->GetNode().Get<ButtonGlowEffect>();
    glow->StartGlowing();
    Ref<Node> pointer;
    if (hand)
    {
        pointer = hand.Instantiate();
        pointer->Get<Hand>()->Init(button->GetNode());
    }

    // The pointer is read every frame, so the flag must outlive the routine.
    co_await WaitUntil([&] { return !*flag; });
    glow->StopGlowing();
    if (pointer)
        pointer->Destroy();
}
} // namespace gw
