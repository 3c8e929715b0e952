#include "game/bag/TrayPacker.h"

#include "engine/scene/Node.h"
#include "game/bag/BSGridItem.h"
#include "game/config/BSGridItemConfig.h"

namespace gw
{
namespace
{
// How far along the tray a slot lies, from 0 to 1.
float SlotFraction(int slot, int slotCount)
{
    if (slotCount == 1)
        return 0.5f;
    if (slotCount == 2)
        return slot == 0 ? 0.3f : 0.7f;
    return static_cast<float>(slot) / static_cast<float>(slotCount - 1);
}

// The cells that an item's shape spans across and up; none for a child that is no item.
Vec2 ShapeSize(const BSGridItem *item)
{
    if (!item || !item->BSGridItemConfig || item->BSGridItemConfig->Offsets.empty())
        return Vec2(0);
    return item->BSGridItemConfig->ShapeBounds().Size() + Vec2(1);
}

bool LiesWithin(const TraySlot &slot, Vec2 halfFrame, float rim)
{
    const Vec2 half = slot.size * slot.scale / 2.0f;
    return glm::all(glm::lessThanEqual(glm::abs(slot.middle) + half + rim, halfFrame));
}

// The even spread: each slot at its share of the line between the insets.
void Spread(std::vector<TraySlot> &slots, float left, float right)
{
    const int count = static_cast<int>(slots.size());
    for (int k = 0; k < count; ++k)
        slots[k].middle = {Lerp(left, right, SlotFraction(k, count)), 0};
}
} // namespace

std::vector<TraySlot> TrayPacker::SlotsOf(Node &tray)
{
    std::vector<TraySlot> slots;
    for (int k = 0; k < tray.ChildCount(); ++k)
    {
        Node &child = tray.Child(k);
        BSGridItem *item = child.Get<BSGridItem>();
        slots.push_back({.node = &child, .item = item, .size = ShapeSize(item)});
    }
    return slots;
}

void TrayPacker::Lay(std::vector<TraySlot> &slots, float left, float right) const
{
    Spread(slots, left, right);
    const bool framed = _frame.x > 0 && _frame.y > 0;
    if (framed && !SpreadFits(slots))
        Pack(slots);
}

bool TrayPacker::SpreadFits(const std::vector<TraySlot> &slots) const
{
    for (std::size_t k = 0; k < slots.size(); ++k)
    {
        if (!LiesWithin(slots[k], _frame / 2.0f, _spacing))
            return false;
        if (k > 0 && slots[k].middle.x - slots[k - 1].middle.x <
                         (slots[k].size.x + slots[k - 1].size.x) / 2 + _spacing)
            return false;
    }
    return true;
}

// Rows in sibling order at one scale, each item starting a new row when the last is full. Returns false when
// the rows do not fit in the frame.
bool TrayPacker::PackRows(std::vector<TraySlot> &slots, float spacing, float scale) const
{
    std::vector<std::pair<std::size_t, std::size_t>> rows; // first slot, one past the last
    std::vector<float> rowWidths, rowHeights;
    for (std::size_t k = 0; k < slots.size(); ++k)
    {
        const Vec2 size = slots[k].size * scale;
        if (size.x + 2 * spacing > _frame.x)
            return false;
        if (rows.empty() || rowWidths.back() + size.x + spacing > _frame.x)
        {
            rows.emplace_back(k, k);
            rowWidths.push_back(spacing);
            rowHeights.push_back(0);
        }
        rows.back().second = k + 1;
        rowWidths.back() += size.x + spacing;
        rowHeights.back() = std::max(rowHeights.back(), size.y);
    }

    float height = spacing;
    for (const float rowHeight : rowHeights)
        height += rowHeight + spacing;
    if (height > _frame.y)
        return false;

    // The room left over goes evenly between the rows, and between the items of a row.
    const float rowGap = spacing + (_frame.y - height) / static_cast<float>(rows.size() + 1);
    float top = _frame.y / 2 - rowGap;
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        const auto [first, last] = rows[row];
        const float gap = spacing + (_frame.x - rowWidths[row]) / static_cast<float>(last - first + 1);
        float x = -_frame.x / 2 + gap;
        for (std::size_t k = first; k < last; ++k)
        {
            const Vec2 size = slots[k].size * scale;
            slots[k].middle = {x + size.x / 2, top - rowHeights[row] / 2};
            slots[k].scale = scale;
            x += size.x + gap;
        }
        top -= rowHeights[row] + rowGap;
    }
    return true;
}

// The largest scale, in even steps below full size, at which the rows fit; failing all, the smallest with no
// room between.
void TrayPacker::Pack(std::vector<TraySlot> &slots) const
{
    constexpr float step = 0.02f, smallest = 0.1f;
    for (float scale = 1; scale > smallest; scale -= step)
        if (PackRows(slots, _spacing, scale))
            return;
    PackRows(slots, 0, smallest);
}
} // namespace gw
