/*
 * Flashes by setting a tint colour on each sprite's material and running its blend number up and
 * back down. Init gathers the sprites, and until it has run a flash does nothing. Each material's
 * own colour is saved as its flash starts and put back when the flash ends or is cut short.
 */
#include "game/feedback/HitFlash.h"

#include "engine/render/Flashable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"

namespace gw
{
namespace
{
constexpr PropertyId hitEffectBlend = "_HitEffectBlend";

// A material without any of the three reads white and ignores writes.
PropertyId HitColorProperty(const Material &material)
{
    constexpr PropertyId hitEffectColor = "_HitEffectColor", mainColor = "_MainColor", color = "_Color";
    return material.Has(hitEffectColor) ? hitEffectColor : material.Has(mainColor) ? mainColor : color;
}
} // namespace

void HitFlash::Init()
{
    _renderers.clear();
    // A sprite without a Flashable on its own node is left out and keeps its look during a flash.
    for (SpriteView *view : GetNode().GetAllInChildren<SpriteView>())
        if (view->GetNode().Get<Flashable>())
            _renderers.emplace_back(view);
    _flashTweens.resize(_renderers.size());
}

void HitFlash::Flash()
{
    DoFlash(colors::white);
}

void HitFlash::FlashHP()
{
    DoFlash({0.25f, 1, 0.25f, 1});
}

void HitFlash::DoFlash(Color effectColor)
{
    for (std::size_t i = 0; i < _renderers.size(); ++i)
    {
        Material &material = _renderers[i]->GetMaterial();
        // Comes before the colour is read below: killing a running flash restores the material's
        // own colour. Read first, the tint would be saved as that colour and would stay.
        _flashTweens[i].Kill();
        const auto restore = [&material, before = GetHitColor(material)] { SetHitColor(material, before); };
        SetHitColor(material, effectColor);
        // The restore brings back only the colour, so a flash cut short leaves the blend part way.
        // Each flash starts it from 0.
        material.SetNumber(hitEffectBlend, 0);
        _flashTweens[i] = tween::Number(material, hitEffectBlend, _flashMaxValue, _flashDuration)
                              .Eased(_hitEase)
                              .Looped(2, Loop::Yoyo)
                              .OnComplete(restore)
                              .OnKill(restore);
    }
}

Color HitFlash::GetHitColor(const Material &material)
{
    return material.GetColor(HitColorProperty(material));
}

void HitFlash::SetHitColor(Material &material, Color color)
{
    material.SetColor(HitColorProperty(material), color);
}
} // namespace gw
