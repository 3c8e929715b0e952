#pragma once

#include "engine/assets/Sheet.h"
#include "engine/core/RegularFile.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct libdeflate_decompressor;

namespace gw
{

// A band of rows of one mipmap.
struct SheetStrip
{
    int level = 0;
    int row = 0;
    int width = 0;
    int rows = 0;
    // width * rows premultiplied RGBA texels, top row first.
    const std::byte *texels = nullptr;
};

// Reads a sheet's texels strip by strip. Other threads, and this one while it would wait, inflate the strips
// into a few slots that are used over and over, and each strip is handed out as soon as it is ready, so that
// a large sheet loads quickly and is never in memory whole. Throws AssetError, naming the file, when it is
// missing, cut short or damaged.
class SheetReader
{
public:
    explicit SheetReader(const Sheet &sheet);
    SheetReader(const SheetReader &) = delete;
    SheetReader &operator=(const SheetReader &) = delete;
    ~SheetReader();

    // The next strip, in no particular order, good until the next call. Null once every strip has been handed
    // out and the whole sheet has been checked.
    const SheetStrip *Next();

    // The most that a strip of this many texels can take on disk: what the compressor can make of it at
    // worst. A table that claims more for a strip is damaged, so the reader never sets aside more than this
    // for one.
    static std::size_t MostPackedBytes(std::size_t texels);
    // The most that the file of a sheet of this size can take: its table, and every strip at its largest.
    static std::uint64_t MostFileBytes(int width, int height);

private:
    struct Stored
    {
        SheetStrip strip;
        std::uint64_t offset = 0;
        std::size_t bytes = 0;
    };

    struct Slot
    {
        std::byte *texels = nullptr;
        std::size_t strip = 0;
        std::uint32_t checksum = 0;
        const char *fault = nullptr;
    };

    struct FreeDecompressor
    {
        void operator()(libdeflate_decompressor *decompressor) const;
    };

    // What a helper works with, made before it starts.
    struct Inflater
    {
        std::byte *packed = nullptr;
        std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor;
    };

    void ReadTable();
    void Work(Inflater &inflater);
    Slot &Claim();
    void Inflate(Inflater &inflater, Slot &slot) const;
    void StopHelpers();

    Sheet _sheet;
    // Shared by the helpers, which read from it side by side.
    RegularFile _file;
    std::vector<Stored> _strips;
    // The slots' texels and the inflaters' input, in one block that goes back whole when the sheet is read.
    std::vector<std::byte> _memory;
    std::vector<Slot> _slots;
    std::uint32_t _checksum = 0;
    std::size_t _handed = 0;
    Slot *_lent = nullptr;

    // Guards what follows, which the helpers share with the reader.
    std::mutex _mutex;
    std::condition_variable _filled;
    std::condition_variable _emptied;
    std::vector<Slot *> _empty;
    std::vector<Slot *> _full;
    std::size_t _claimed = 0;
    bool _finished = false;

    std::vector<Inflater> _inflaters;
    std::vector<std::jthread> _helpers;
};

} // namespace gw
