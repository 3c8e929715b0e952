#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace gw
{
class BSGridItem;
class Node;

// One child of the tray: the cells its shape spans, and where that lands it.
struct TraySlot
{
    Node *node = nullptr;
    BSGridItem *item = nullptr;
    Vec2 size{0};
    Vec2 middle{0};
    float scale = 1;
};

// Lays out the offers of the tray. They spread evenly along the screen; where the spread would not fit the
// tray's frame, they go in rows at the largest scale that does, so that no two ever overlap.
class TrayPacker
{
public:
    // A frame without width or height holds any spread.
    TrayPacker(Vec2 frame, float spacing) : _frame(frame), _spacing(spacing) {}

    // One slot for each child of the tray, in sibling order.
    static std::vector<TraySlot> SlotsOf(Node &tray);
    // Gives each slot its middle and scale, the spread running from left to right along the tray.
    void Lay(std::vector<TraySlot> &slots, float left, float right) const;

private:
    bool SpreadFits(const std::vector<TraySlot> &slots) const;
    bool PackRows(std::vector<TraySlot> &slots, float spacing, float scale) const;
    void Pack(std::vector<TraySlot> &slots) const;

    Vec2 _frame;
    float _spacing;
};
} // namespace gw
