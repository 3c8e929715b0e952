/*
 * Keeps a list of enabled layouts and has each one compare the shapes of its rectangle and
 * children with those it last arranged. On a difference, the row, column or grid code computes
 * places and hands them to Put. Setters and enabling clear the remembered shapes, which forces the
 * next comparison to fail.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"

namespace gw
{
namespace
{
std::vector<Layout *> runningLayouts;
} // namespace

void Layout::ArrangeAll()
{
    // A grid resizes its children, and a layout among them may have had its turn already.
    constexpr int deepestNesting = 4;
    bool changed = true;
    for (int pass = 0; changed && pass < deepestNesting; ++pass)
    {
        changed = false;
        // Each layout gets its turn even after a change was found, since |= does not
        // short-circuit.
        for (Layout *layout : runningLayouts)
            changed |= layout->ArrangeIfChanged();
    }
}

Layout &Layout::SetAlignment(Vec2 alignment)
{
    _alignment = alignment;
    Invalidate();
    return *this;
}

Layout &Layout::SetSpacing(Vec2 spacing)
{
    _spacing = spacing;
    Invalidate();
    return *this;
}

Area Layout::Aligned(Vec2 blockSize) const
{
    const Area area = Rect().LocalArea();
    // Alignment shares out the spare room: 300 wide with a block of 100 at 0.5 starts 100 in. A
    // block that is too large overhangs by the same shares.
    const Vec2 corner = area.min + (area.Size() - blockSize) * _alignment;
    return {corner, corner + blockSize};
}

void Layout::Put(UiRect &item, Vec2 bottomLeft)
{
    Node &node = item.GetNode();
    // A node's origin is its pivot, so the corner's offset from it is taken off: a centred item
    // 100 wide has its origin 50 right of the given corner.
    node.SetLocalPosition(Vec3(bottomLeft - item.LocalArea().min, node.LocalPosition().z));
}

void Layout::OnEnable()
{
    runningLayouts.push_back(this);
    Invalidate();
}

void Layout::OnDisable()
{
    std::erase(runningLayouts, this);
}

bool Layout::ArrangeIfChanged()
{
    const auto note = [this](const UiRect &rect) {
        // Positions are left out, so moving a child by hand does not trigger a new arrangement.
        const Area area = rect.LocalArea();
        _shapes.push_back({rect.Serial(), area.min, area.max});
    };

    _items.clear();
    _shapes.clear();
    note(Rect());
    for (int i = 0; i < GetNode().ChildCount(); ++i)
    {
        const Node &child = GetNode().Child(i);
        if (UiRect *item = child.Get<UiRect>(); item && child.IsActive() && !child.IsDoomed())
        {
            _items.push_back(item);
            note(*item);
        }
    }
    if (_shapes == _arranged)
        return false;

    // Stored before arranging, so sizes that Arrange itself changes count as a difference in the
    // next pass, which then settles.
    _arranged = _shapes;
    if (!_items.empty())
        Arrange(_items);
    return true;
}

LineLayout &LineLayout::SetSpread(Spread spread)
{
    _spread = spread;
    Invalidate();
    return *this;
}

void LineLayout::Arrange(Items items)
{
    const Vec2 room = Rect().Size();
    // ArrangeIfChanged passes at least one item, so the subtraction cannot wrap around.
    const float gaps = _spacing[_axis] * float(items.size() - 1);
    const auto shareOf = [&](const UiRect &item) {
        Vec2 share = room;
        share[_axis] =
            _spread == Spread::Packed ? item.Size()[_axis] : (room[_axis] - gaps) / float(items.size());
        return share;
    };

    Vec2 blockSize = room;
    blockSize[_axis] = gaps;
    for (const UiRect *item : items)
        blockSize[_axis] += shareOf(*item)[_axis];

    const Area block = Aligned(blockSize);
    // Y points up, so a column advances downwards.
    const float direction = _axis == 0 ? 1 : -1;
    Vec2 topLeft{block.min.x, block.max.y};
    for (UiRect *item : items)
    {
        const Vec2 share = shareOf(*item);
        Put(*item, topLeft - Vec2(0, share.y) + (share - item->Size()) * _alignment);
        topLeft[_axis] += direction * (share[_axis] + _spacing[_axis]);
    }
}

GridLayout &GridLayout::SetCellSize(Vec2 size)
{
    _cellSize = size;
    Invalidate();
    return *this;
}

void GridLayout::Arrange(Items items)
{
    constexpr float roundingSlack = 0.01f;
    const Vec2 step = _cellSize + _spacing;
    const int count = static_cast<int>(items.size());
    const float fitting = (Rect().Width() + _spacing.x + roundingSlack) / std::max(step.x, 1.0f);
    const int mostColumns = std::max(1, static_cast<int>(fitting));
    // Seven items with room for six to a row need two rows, and so get four columns: rows of four
    // and three rather than six and one.
    const int rows = std::max(1, (count + mostColumns - 1) / mostColumns);
    // Shared out evenly, so that no straggler has a row to itself.
    const int columns = (count + rows - 1) / rows;

    for (int i = 0; i < count; ++i)
    {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // As wide as this row but as high as all of them, so only the horizontal alignment differs
        // for a short row. The last gap is taken off.
        const Area block = Aligned(Vec2(inRow, rows) * step - _spacing);
        UiRect &item = *items[static_cast<std::size_t>(i)];
        item.SetSize(_cellSize);
        Put(item, block.min + Vec2(i % columns, rows - 1 - row) * step);
    }
}
} // namespace gw
