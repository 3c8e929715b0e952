#include "content/Content.h"

#include "content/feedback/SoundTemplates.h"

namespace gw
{
void AddContent()
{
    AddSoundTemplates();
}
} // namespace gw
