#pragma once

namespace gw
{
// Registers the template "SoundManager". Throws an AssetError when one of its clips is missing.
void AddSoundTemplates();
} // namespace gw
