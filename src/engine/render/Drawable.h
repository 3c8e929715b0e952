#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <compare>
#include <memory>
#include <string>
#include <string_view>

namespace gw
{
class Material;
class Painter;
struct Ink;

// A component that is drawn while it runs: by sorting layer, then order, then creation. What lies on the
// screen is drawn after the whole scene.
class Drawable : public Component
{
public:
    // Where it comes in the order of drawing; greater is further in front.
    struct Place
    {
        bool onScreen;
        int layerRank;
        int order;
        std::uint64_t serial;

        auto operator<=>(const Place &) const = default;
    };

    ~Drawable() override;

    std::string SortingLayer() const;
    void SetSortingLayer(std::string_view name);
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    void SetSorting(std::string_view layer, int order);
    Place GetPlace() const;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Adds its light to what is behind it instead of covering it.
    void SetAdditive(bool additive) { _additive = additive; }

    // Its own, made on first use, unless it was given one to share.
    Material &GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Its node's position, unless it has an extent.
    virtual Bounds WorldBounds() const;
    // From now on the components of its node get OnLeftView.
    void ReportLeavingView();

    // Its world coordinates are screen points, and no camera is involved.
    virtual bool IsOnScreen() const { return false; }
    // The painter comes in this drawable's space, fully opaque and without a clip.
    virtual void Paint(Painter &painter) = 0;

protected:
    // Overrides call these.
    void OnEnable() override;
    void OnDisable() override;

    Ink GetInk() const;

private:
    friend class Renderer;

    static constexpr int unlisted = -1;

    int _slot = unlisted;
    int _layer = 0;
    int _order = 0;
    bool _additive = false;
    Color _color;
    std::shared_ptr<Material> _material;
};
} // namespace gw
