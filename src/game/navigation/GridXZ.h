#pragma once

#include "engine/core/Math.h"

#include <concepts>
#include <string_view>
#include <vector>

namespace gw
{
class Label;

// Debugging aids for a grid of any kind.
class GridGuides
{
public:
    // A label that lies flat on the sea, under the navigation grid's owner.
    static Label &CreateWorldText(std::string_view text, Vec3 localPosition, float fontSize, Color color);

protected:
    static void DrawBorders(int width, int height, float cellSize, Vec3 origin);
};

// Square cells on the sea, each with a value. Outside the grid nothing is written and reads give T's default.
// With integer cells it counts who stands on each: a cell is walkable when they have all left.
template <class T>
class GridXZ : public GridGuides
{
public:
    // `createGridObject(grid, x, z)` gives each cell its first value.
    template <class Create>
    GridXZ(int width, int height, float cellSize, Vec3 originPosition, Create createGridObject)
        : Width(width), Height(height), _cellSize(cellSize), _originPosition(originPosition),
          _gridArray(static_cast<std::size_t>(width * height))
    {
        for (int x = 0; x < Width; ++x)
            for (int z = 0; z < Height; ++z)
                SetValue(x, z, createGridObject(*this, x, z));
        DrawBorders(Width, Height, _cellSize, _originPosition);
    }

    const int Width;
    const int Height;

    float CellSize() const { return _cellSize; }
    // The cell's minimum corner.
    Vec3 GetWorldPosition(int x, int z) const { return _originPosition + Vec3(x, 0, z) * _cellSize; }
    Vec3 GetCellCenter(int x, int z) const
    {
        return GetWorldPosition(x, z) + Vec3(0.5f, 0, 0.5f) * _cellSize;
    }
    // The cell (x, z) under a position, which may lie outside the grid.
    Int2 GetXZ(Vec3 worldPosition) const
    {
        const Vec3 cells = (worldPosition - _originPosition) / _cellSize;
        return {static_cast<int>(std::floor(cells.x)), static_cast<int>(std::floor(cells.z))};
    }

    bool IsInBounds(int x, int z) const { return x >= 0 && x < Width && z >= 0 && z < Height; }
    bool IsWalkable(int x, int z) const { return IsInBounds(x, z) && _gridArray[Index(x, z)] == T(); }
    T GetValue(int x, int z) const { return IsInBounds(x, z) ? _gridArray[Index(x, z)] : T(); }
    void SetValue(int x, int z, const T &value)
    {
        if (IsInBounds(x, z))
            _gridArray[Index(x, z)] = value;
    }

    // One more or one fewer stands on the cell.
    void SetOccupied(int x, int z, bool occupied) requires std::same_as<T, int>
    {
        SetValue(x, z, occupied ? GetValue(x, z) + 1 : std::max(0, GetValue(x, z) - 1));
    }

    void SetOccupiedArea(int x0, int z0, Int2 size, bool occupied) requires std::same_as<T, int>
    {
        for (int x = x0; x < x0 + size.x; ++x)
            for (int z = z0; z < z0 + size.y; ++z)
                SetOccupied(x, z, occupied);
    }

private:
    std::size_t Index(int x, int z) const { return static_cast<std::size_t>(x * Height + z); }

    float _cellSize;
    Vec3 _originPosition;
    std::vector<T> _gridArray;
};
} // namespace gw
