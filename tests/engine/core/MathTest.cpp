/*
 * Checks the engine's rotation helpers by turning axes and comparing directions, and by reading
 * angles back.
 */
#include "support/EngineTest.h"

namespace gw
{
namespace
{
TEST(Rotations, AFlatSpriteHasItsTopAlongItsYawAndReadsBackWithAllOfTheTurnInY)
{
    EXPECT_THAT(Euler(90, 0, 0) * axis::up, IsNear(axis::forward));
    EXPECT_THAT(Euler(90, 90, 0) * axis::up, IsNear(axis::right));
    // At a pitch of 90 yaw and roll turn about the same axis, so only their difference can be read
    // back: 10 - 40 = -30, given as 330.
    const std::pair<Vec3, Vec3> cases[] = {{{90, 30, 0}, {90, 30, 0}},
                                           {{90, 0, -90}, {90, 90, 0}},
                                           {{90, 10, 40}, {90, 330, 0}},
                                           {{0, 0, -45}, {0, 0, 315}},
                                           {{20, 200, 70}, {20, 200, 70}}};
    for (const auto &[given, read] : cases)
        EXPECT_THAT(EulerAngles(Euler(given)), IsNear(read, 0.01f));
}

TEST(Rotations, LookingAlongADirectionTurnsForwardOntoIt)
{
    for (const Vec3 direction : {Vec3(3, 0, -4), Vec3(0, 0, -1), Vec3(0, -2, 0), Vec3(1, 1, 1)})
        EXPECT_THAT(LookAlong(direction) * axis::forward, IsNear(Normalized(direction)));
    EXPECT_EQ(LookAlong(Vec3(0)), noRotation);
    // The short way from 350 to 90 is 100 degrees through 0, so 20 degrees of it end at 10.
    EXPECT_THAT(RotateTowards(Euler(0, 350, 0), Euler(0, 90, 0), 20) * axis::forward,
                IsNear(FromHeading(10)));
}
} // namespace
} // namespace gw
