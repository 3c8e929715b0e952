/*
 * Makes real files, pipes and sockets in a temporary folder and checks what RegularFile reads and
 * what it refuses. Refusals are compared by the text of their AssetError.
 */
#include "engine/core/RegularFile.h"

#include "engine/core/AssetError.h"
#include "platform/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace gw
{
namespace
{
using testing::HasSubstr;

// Gives the message of the refusal, or "read" if there was none, so that a file wrongly accepted
// fails the caller's match with a readable word.
std::string RefusalOf(const std::filesystem::path &file, std::uintmax_t largest = 1024)
{
    try
    {
        RegularFile::ReadAll(file, largest);
    }
    catch (const AssetError &error)
    {
        return error.what();
    }
    return "read";
}

TEST(RegularFile, APlainFileWithinItsSizeIsReadWhole)
{
    TemporaryFolder folder;
    std::ofstream(folder.Path() / "clip") << "twelve bytes";
    EXPECT_EQ(RegularFile::ReadAll(folder.Path() / "clip", 12), "twelve bytes");
    // The limit is inclusive: the 12 bytes pass at 12 and are refused at 11.
    EXPECT_THAT(RefusalOf(folder.Path() / "clip", 11), HasSubstr("clip: is larger than 11 bytes"));

    RegularFile file(folder.Path() / "clip", 12);
    char bytes[7];
    file.Read(bytes, 6);
    // Six of the 12 bytes are left, so asking for seven runs one past the end.
    EXPECT_THAT(([&] { file.Read(bytes, 7); }),
                testing::ThrowsMessage<AssetError>(HasSubstr("is cut short")));
}

// None of these may be waited on: a FIFO with no writer would hold the reader for good.
TEST(RegularFile, WhatIsNoPlainFileIsRefusedByItsKindAtOnce)
{
    TemporaryFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe", socketFile = folder.Path() / "socket";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // The copy adds no terminator. The last byte is left out, and stays zero from the initialiser.
    socketFile.string().copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);

    EXPECT_THAT(RefusalOf(pipe), HasSubstr("pipe: is a pipe, not a file"));
    EXPECT_THAT(RefusalOf(socketFile), HasSubstr("socket: is a socket, not a file"));
    EXPECT_THAT(RefusalOf("/dev/zero"), HasSubstr("/dev/zero: is a device, not a file"));
    EXPECT_THAT(RefusalOf(folder.Path()), HasSubstr("is a folder, not a file"));
    EXPECT_THAT(RefusalOf(folder.Path() / "none"), HasSubstr("none: is missing"));
    close(listener);
}
} // namespace
} // namespace gw
