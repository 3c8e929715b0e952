/*
 * Checks that the save folder follows XDG_DATA_HOME when that is an absolute path, and falls back
 * to .local/share under HOME when it is empty or relative.
 */
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace gw
{
TEST(Folders, TheSaveGoesToTheDataHomeOnlyIfThatIsAbsolute)
{
    setenv("HOME", "/home/sailor", 1);
    for (const auto &[dataHome, expected] :
         {std::pair{"/data", "/data/gunwale"}, std::pair{"", "/home/sailor/.local/share/gunwale"},
          std::pair{"here", "/home/sailor/.local/share/gunwale"}})
    {
        setenv("XDG_DATA_HOME", dataHome, 1);
        EXPECT_EQ(FindSaveFolder(), expected);
    }
}
} // namespace gw
