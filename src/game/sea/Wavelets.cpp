/*
 * Paints one wavelet per square from nothing but seeds and the clock, so no state is kept between
 * frames.
 */
#include "game/sea/Wavelets.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace gw
{
void Wavelets::Paint(Painter &painter)
{
    painter.SetFrame(GetNode().WorldFrame());
    const Int2 squares(extent.Size() / squareSize);
    for (int column = 0; column < squares.x; ++column)
        for (int row = 0; row < squares.y; ++row)
            PaintSquare(painter, column, row);
}

void Wavelets::PaintSquare(Painter &painter, int column, int row) const
{
    const int rowsPerRepeat = int(std::lround(repeatLength / squareSize));
    // Rows one repeat apart share a seed: at 10 rows a repeat, row 12 of a column looks like row
    // 2, which hides the strip's jump.
    Generator square(std::uint64_t(column * rowsPerRepeat + row % rowsPerRepeat));
    // The offset keeps the squares from swelling together. At 7.5 seconds with an offset of 0.25,
    // lives is 2.75: three quarters through life number 2.
    const double lives = Clock::Now() / lifeSeconds + square.Between(0, 1);

    // Each life brings another wavelet at another spot.
    Generator life(square.Next() + std::uint64_t(lives));
    const Sprite sprite = sprites[life.Below(int(sprites.size()))];
    const Vec2 spot{life.Between(0, 1), life.Between(0, 1)};
    const float fullSize = life.Between(0.7f, 1.15f);

    constexpr float driftPerLife = 0.5f;
    const float age = float(lives - std::floor(lives));
    // Zero at both ends of a life, so the change of sprite and spot goes unseen.
    const float swell = std::sin(age * pi);
    const Vec2 center = extent.min + (Vec2(column, row) + spot) * squareSize + Vec2(driftPerLife * age, 0);
    const Vec2 half = sprite.WorldSize() * (0.5f * fullSize * Lerp(0.6f, 1.0f, swell));
    painter.Picture(sprite, {center - half, center + half},
                    {.color = GetColor().WithAlpha(GetColor().a * swell)});
}
} // namespace gw
