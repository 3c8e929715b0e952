/*
 * Loops a shader parameter from 0 past the far edge, with the keyword on for as long as the loop
 * runs.
 */
#include "game/tutorial/ButtonShineEffect.h"

#include "engine/render/RenderTweens.h"
#include "engine/ui/Image.h"

namespace gw
{
namespace
{
constexpr std::string_view shineKeyword = "SHINE_ON";
constexpr PropertyId shineLocation = "_ShineLocation";
} // namespace

void ButtonShineEffect::StartShining()
{
    constexpr float pastTheEdge = 1.5f;
    constexpr float pauseSeconds = 1;
    StopShining();
    Material &material = _image->GetMaterial();
    material.SetKeyword(shineKeyword, true);
    // The tween gets only its end value and starts from the 0 that StopShining leaves. With the
    // default duration a cycle takes 1.5 + 1 = 2.5 seconds.
    _shineTween = Sequence()
                      .Append(tween::Number(material, shineLocation, pastTheEdge, loopDuration))
                      .AppendInterval(pauseSeconds)
                      .Looped(forever);
}

void ButtonShineEffect::StopShining()
{
    _shineTween.Kill();
    if (!_image)
        return;
    _image->GetMaterial().SetKeyword(shineKeyword, false);
    _image->GetMaterial().SetNumber(shineLocation, 0);
}
} // namespace gw
