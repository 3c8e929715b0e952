#include "engine/assets/SheetReader.h"

#include "engine/assets/SheetFormat.h"
#include "engine/core/AssetError.h"

#include <algorithm>
#include <libdeflate.h>
#include <utility>

namespace gw
{
namespace
{

constexpr std::size_t texelBytes = sizeof(std::uint32_t);
constexpr const char *cutShort = "cut short";
constexpr const char *damaged = "damaged";

// Inflating is the slow part of loading a sheet, so a few threads share it while this one uploads.
std::size_t HelpersFor(const Sheet &sheet)
{
    constexpr unsigned mostHelpers = 4;
    const std::size_t helpers = std::clamp(std::thread::hardware_concurrency(), 1u, mostHelpers);
    return std::clamp<std::size_t>(sheet_format::StripCount(sheet.height), 1, helpers);
}

} // namespace

SheetReader::SheetReader(const Sheet &sheet)
    : _sheet(sheet), _file(sheet.file, MostFileBytes(sheet.width, sheet.height))
{
    ReadTable();

    // One slot for each helper and one for the strip being uploaded; the last inflater is this thread's.
    const std::size_t helpers = HelpersFor(sheet);
    const std::size_t stripBytes = texelBytes * sheet.width * sheet_format::stripRows;
    const std::size_t largest = std::ranges::max(_strips, {}, &Stored::bytes).bytes;
    _slots.resize(helpers + 1);
    _inflaters.resize(helpers + 1);
    _memory.resize(_slots.size() * stripBytes + _inflaters.size() * largest);
    // A helper must never need memory: it could not report the failure.
    _empty.reserve(_slots.size());
    _full.reserve(_slots.size());
    std::byte *spare = _memory.data();
    for (Slot &slot : _slots)
    {
        slot.texels = std::exchange(spare, spare + stripBytes);
        _empty.push_back(&slot);
    }
    for (Inflater &inflater : _inflaters)
    {
        // The strips are read whole, straight into `packed`.
        inflater.packed = std::exchange(spare, spare + largest);
        inflater.decompressor.reset(libdeflate_alloc_decompressor());
        if (!inflater.decompressor)
            throw std::bad_alloc();
    }

    try
    {
        for (std::size_t i = 0; i < helpers; ++i)
            _helpers.emplace_back([this, &inflater = _inflaters[i]] { Work(inflater); });
    }
    catch (...)
    {
        StopHelpers();
        throw;
    }
}

SheetReader::~SheetReader()
{
    StopHelpers();
}

void SheetReader::StopHelpers()
{
    {
        const std::lock_guard lock(_mutex);
        _finished = true;
    }
    _emptied.notify_all();
}

const SheetStrip *SheetReader::Next()
{
    std::unique_lock lock(_mutex);
    // The strip handed out last is done with, and its slot can take another.
    if (_lent)
    {
        _empty.push_back(std::exchange(_lent, nullptr));
        _emptied.notify_one();
    }
    if (_handed == _strips.size())
    {
        if (_checksum != _sheet.checksum)
            throw AssetError(_sheet.file, damaged);
        return nullptr;
    }
    // Rather than wait, the reader inflates a strip itself.
    while (_full.empty())
    {
        if (_claimed == _strips.size() || _empty.empty())
        {
            _filled.wait(lock);
            continue;
        }
        Slot &slot = Claim();
        lock.unlock();
        Inflate(_inflaters.back(), slot);
        lock.lock();
        _full.push_back(&slot);
    }
    _lent = _full.back();
    _full.pop_back();
    lock.unlock();

    ++_handed;
    if (_lent->fault)
        throw AssetError(_sheet.file, _lent->fault);
    _checksum += _lent->checksum;
    Stored &stored = _strips[_lent->strip];
    stored.strip.texels = _lent->texels;
    return &stored.strip;
}

std::size_t SheetReader::MostPackedBytes(std::size_t texels)
{
    // Without a compressor of its own, the bound holds for whatever settings the bake compressed with.
    return libdeflate_zlib_compress_bound(nullptr, texels * texelBytes);
}

std::uint64_t SheetReader::MostFileBytes(int width, int height)
{
    std::uint64_t bytes = sheet_format::TableBytes(height);
    for (int level = 0; level < sheet_format::levels; ++level)
        for (int row = 0; row < height >> level; row += sheet_format::stripRows)
            bytes += MostPackedBytes(std::size_t(width >> level) *
                                     std::min(sheet_format::stripRows, (height >> level) - row));
    return bytes;
}

// A file of the wrong size is cut short or replaced; in one of the right size, a table of strips that does
// not add up to it, or that claims more for a strip than its texels can take, is damaged.
void SheetReader::ReadTable()
{
    const std::uint64_t size = _file.Size();
    if (size != _sheet.bytes)
        throw AssetError(_sheet.file, size < _sheet.bytes ? cutShort : damaged);

    std::vector<unsigned char> table(sheet_format::TableBytes(_sheet.height));
    if (!_file.ReadAt(0, table.data(), table.size()))
        throw AssetError(_sheet.file, cutShort);

    std::uint64_t offset = table.size();
    const unsigned char *entry = table.data();
    for (int level = 0; level < sheet_format::levels; ++level)
    {
        const int width = _sheet.width >> level;
        const int height = _sheet.height >> level;
        for (int row = 0; row < height; row += sheet_format::stripRows, entry += 4)
        {
            const std::size_t bytes = entry[0] | entry[1] << 8 | entry[2] << 16 | std::size_t(entry[3]) << 24;
            const int rows = std::min(sheet_format::stripRows, height - row);
            if (bytes > MostPackedBytes(std::size_t(width) * rows))
                throw AssetError(_sheet.file, damaged);
            _strips.push_back(
                {.strip = {.level = level, .row = row, .width = width, .rows = rows, .texels = nullptr},
                 .offset = offset,
                 .bytes = bytes});
            offset += bytes;
        }
    }
    if (offset != size)
        throw AssetError(_sheet.file, damaged);
}

void SheetReader::FreeDecompressor::operator()(libdeflate_decompressor *decompressor) const
{
    libdeflate_free_decompressor(decompressor);
}

// A helper takes the next strip whenever a slot is empty.
void SheetReader::Work(Inflater &inflater)
{
    for (;;)
    {
        Slot *slot = nullptr;
        {
            std::unique_lock lock(_mutex);
            _emptied.wait(lock,
                          [this] { return _finished || _claimed == _strips.size() || !_empty.empty(); });
            if (_finished || _claimed == _strips.size())
                return;
            slot = &Claim();
        }
        Inflate(inflater, *slot);
        {
            const std::lock_guard lock(_mutex);
            _full.push_back(slot);
        }
        _filled.notify_one();
    }
}

SheetReader::Slot &SheetReader::Claim()
{
    Slot &slot = *_empty.back();
    _empty.pop_back();
    slot.strip = _claimed++;
    return slot;
}

void SheetReader::Inflate(Inflater &inflater, Slot &slot) const
{
    auto &[packed, decompressor] = inflater;
    const Stored &stored = _strips[slot.strip];
    const std::size_t texels = std::size_t(stored.strip.width) * stored.strip.rows;
    std::size_t used = 0;
    slot.fault = nullptr;
    if (!_file.ReadAt(stored.offset, packed, stored.bytes))
        slot.fault = cutShort;
    // The strip must fill its rows exactly, with its own check intact and nothing left over.
    else if (libdeflate_zlib_decompress_ex(decompressor.get(), packed, stored.bytes, slot.texels,
                                           texels * texelBytes, &used, nullptr) != LIBDEFLATE_SUCCESS ||
             used != stored.bytes)
        slot.fault = damaged;
    else
        slot.checksum = sheet_format::Checksum(slot.texels, texels);
}

} // namespace gw
