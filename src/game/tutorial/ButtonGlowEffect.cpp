/*
 * Turns on a glow keyword in the image's material and swings its strength between 0 and `_glow`;
 * starting passes through stopping, so a restart leaves one tween running.
 */
#include "game/tutorial/ButtonGlowEffect.h"

#include "engine/render/RenderTweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace gw
{
namespace
{
constexpr std::string_view glowKeyword = "GLOW_ON";
constexpr PropertyId glowAmount = "_Glow";
} // namespace

void ButtonGlowEffect::StartGlowing()
{
    StopGlowing();
    Material &material = _image->GetMaterial();
    material.SetKeyword(glowKeyword, true);
    _glowTween = Sequence()
                     .AppendCall([this] { _glowEffect.Instantiate(&GetNode()); })
                     .Append(tween::Number(material, glowAmount, _glow, _loopDuration).Eased(Ease::Linear))
                     .Looped(forever, Loop::Yoyo);
}

void ButtonGlowEffect::StopGlowing()
{
    // Leaves an empty handle behind, so the stop made on destruction has no old tween to kill
    // twice.
    std::exchange(_glowTween, {}).Kill();
    if (!_image)
        return;
    _image->GetMaterial().SetKeyword(glowKeyword, false);
    _image->GetMaterial().SetNumber(glowAmount, 0);
}
} // namespace gw
