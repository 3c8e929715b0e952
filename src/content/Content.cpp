#include "content/Content.h"

#include "content/bag/BagTemplates.h"
#include "content/feedback/SoundTemplates.h"

namespace gw
{
void AddContent()
{
    AddSoundTemplates();
    AddBagTemplates();
}
} // namespace gw
