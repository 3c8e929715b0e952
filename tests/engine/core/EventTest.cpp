/*
 * Raises an event whose first handler changes the list of handlers, then destroys the event
 * itself.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace gw
{
namespace
{
TEST(Events, HandlersMayChangeAndDestroyTheEventWhileItIsRaised)
{
    auto event = std::make_unique<Event<int>>();
    Object first, leaving, last;
    auto dying = std::make_unique<Object>();
    std::string heard;
    event->Subscribe(first, [&](int) {
        event->Unsubscribe(leaving);
        dying.reset();
        event->Subscribe(first, [&](int) { heard += "newcomer "; });
        // The event goes last, as the lines above still call it. Raise must then reach the last
        // handler without the event's own storage.
        event.reset();
    });
    event->Subscribe(leaving, [&](int) { heard += "leaving "; });
    event->Subscribe(*dying, [&](int) { heard += "dying "; });
    event->Subscribe(last, [&](int value) { heard += std::to_string(value); });
    event->Raise(7);
    EXPECT_EQ(heard, "7");
    EXPECT_EQ(subscriptionCount, 0);
}
} // namespace
} // namespace gw
