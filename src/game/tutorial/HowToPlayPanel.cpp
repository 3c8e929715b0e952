/*
 * Builds one sequence that pauses, activates and scales up each panel in turn.
 */
#include "game/tutorial/HowToPlayPanel.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace gw
{
void HowToPlayPanel::OnStart()
{
    constexpr float firstPause = 0.5f;
    constexpr float readingPause = 1;
    // The panels appear at 0.5, 2 and 3.5 seconds, and the last is full-sized at 4.
    const Sequence popIns;
    for (const Ref<Node> &part : {_panel1, _panel2, _panel3})
        popIns.AppendInterval(part == _panel1 ? firstPause : readingPause)
            .AppendCall([part] { part->SetActive(true); })
            .Append(tween::ScaleFromTo(*part, 0, 1, 0.5f).Eased(Ease::OutBack));
}
} // namespace gw
