#pragma once

#include "engine/ui/UiRect.h"

#include <span>
#include <vector>

namespace gw
{
// Places the active children of its node that have a rectangle, in their order. It acts after the late
// updates of a frame in which they, their sizes or its own size or settings have changed, and leaves them
// alone otherwise.
class Layout : public UiComponent
{
public:
    // Brings every running layout up to date now.
    static void ArrangeAll();

    // Where the children gather in the rectangle; one of `anchor`. The centre to begin with.
    Layout &SetAlignment(Vec2 alignment);
    // The gap between neighbours.
    Layout &SetSpacing(Vec2 spacing);

protected:
    using Items = std::span<UiRect *const>;

    virtual void Arrange(Items items) = 0;
    void Invalidate() { _arranged.clear(); }
    // Where a block of this size lies in the rectangle.
    Area Aligned(Vec2 blockSize) const;
    static void Put(UiRect &item, Vec2 bottomLeft);

    void OnEnable() override;
    void OnDisable() override;

    Vec2 _alignment = anchor::center;
    Vec2 _spacing{0};

private:
    struct Shape
    {
        std::uint64_t serial;
        Vec2 min, max;

        bool operator==(const Shape &) const = default;
    };

    bool ArrangeIfChanged();

    std::vector<UiRect *> _items;
    std::vector<Shape> _shapes;
    std::vector<Shape> _arranged;
};

// Children one after another, each at its own size.
class LineLayout : public Layout
{
public:
    enum class Spread
    {
        // Side by side, with the spacing between.
        Packed,
        // The rectangle is divided equally, and each child is aligned in its share.
        EqualShares
    };

    LineLayout &SetSpread(Spread spread);

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

    void Arrange(Items items) override;

private:
    int _axis;
    Spread _spread = Spread::Packed;
};

// From left to right.
class RowLayout final : public LineLayout
{
public:
    RowLayout() : LineLayout(0) {}
};

// From top to bottom.
class ColumnLayout final : public LineLayout
{
public:
    ColumnLayout() : LineLayout(1) {}
};

// Gives every child the cell size and fills rows from the top, as many to a row as fit. A short last row is
// aligned by itself.
class GridLayout final : public Layout
{
public:
    Vec2 CellSize() const { return _cellSize; }
    GridLayout &SetCellSize(Vec2 size);

protected:
    void Arrange(Items items) override;

private:
    Vec2 _cellSize{100};
};
} // namespace gw
