#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <cstdint>

namespace gw
{
// A small generator that gives the same numbers for the same seed on every machine.
class Generator
{
public:
    explicit Generator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    // From 0 to count - 1.
    int Below(int count);
    // Both ends are possible.
    float Between(float low, float high);
    Vec2 InUnitCircle();

private:
    std::uint64_t _state;
};

// The game's source of chance, seeded by the platform.
class Random : public System<Random>
{
public:
    explicit Random(std::uint64_t seed) : _play(seed), _seeds(~seed), _looks(_seeds.Next()) {}

    static int Below(int count) { return Current()._play.Below(count); }
    static float Between(float low, float high) { return Current()._play.Between(low, high); }
    static Vec2 InUnitCircle() { return Current()._play.InUnitCircle(); }

    // A generator of its own with a fresh seed.
    static Generator NewGenerator() { return Generator(Current()._seeds.Next()); }
    // For what only changes the picture, so that play is the same whether or not anything is drawn.
    static Generator &ForLooks() { return Current()._looks; }

private:
    Generator _play;
    Generator _seeds;
    Generator _looks;
};
} // namespace gw
