/*
 * Plays the ribbon as one sequence of about 1.9 seconds: 0.2 to pop up, 1.5 to stay and 0.2 to
 * shrink back to nothing.
 */
#include "game/hud/WaveClearedUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"

namespace gw
{
void WaveClearedUI::Open(std::string_view text)
{
    if (!_text)
        return;
    if (!text.empty())
        _text->GetInChildren<Label>()->SetText(text);

    // Opening again ends the earlier sequence first, or two of them would scale the same ribbon.
    _openSequence.Kill(Finish::AtEnd);
    _openSequence = Sequence()
                        .Append(tween::ScaleFromTo(*_text, 0, 1, 0.2f).Eased(Ease::OutBack))
                        .AppendInterval(1.5f)
                        .Append(tween::Scale(*_text, 0.0f, 0.2f).Eased(Ease::Linear));
    SoundManager::Play("WaveCleared", 0.3f);
    HapticsManager::PlayHaptic();
}

void WaveClearedUI::OnDestroy()
{
    _openSequence.Kill();
}
} // namespace gw
