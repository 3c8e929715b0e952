#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class Image;
class Label;
struct WorldConfig;

// One world's card: its number, name and picture, and on the picture either the ship or a lock.
class WorldUI final : public Component
{
public:
    Ref<Label> _worldNoText, _worldNameText;
    Ref<Image> _worldImage, _lockImage, _shipImage;

    int WorldConfigIndex() const { return _worldConfigIndex; }

    void Init(const WorldConfig &worlConfig, int waveConfigIndex);
    // Unless instant, the lock fades out and then the ship fades in.
    void Unlock(bool instant);
    void LockInstant();

private:
    void Show(bool locked);

    int _worldConfigIndex = 0;
};
} // namespace gw
