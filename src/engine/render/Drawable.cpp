/*
 * Keeps a drawable in the renderer's list while it is enabled, and supplies what the renderer and
 * painter need from it: its place in the drawing order and its ink.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace gw
{
Drawable::~Drawable()
{
    // Without a renderer there is no list left to leave.
    if (Renderer::Exists())
        Renderer::Current().Unlist(*this);
}

std::string Drawable::SortingLayer() const
{
    return SortingLayers::NameOf(_layer);
}

void Drawable::SetSortingLayer(std::string_view name)
{
    _layer = SortingLayers::IdOf(name);
}

void Drawable::SetSorting(std::string_view layer, int order)
{
    SetSortingLayer(layer);
    SetOrder(order);
}

Drawable::Place Drawable::GetPlace() const
{
    return {IsOnScreen(), SortingLayers::RankOf(_layer), _order, Serial()};
}

Material &Drawable::GetMaterial()
{
    // Until the first call GetInk passes a null material, which the painter takes as no effects.
    // Once there is a material, even an unchanged one, the painter no longer picks its plain
    // shading.
    if (!_material)
        _material = std::make_shared<Material>();
    return *_material;
}

Bounds Drawable::WorldBounds() const
{
    return {GetNode().Position(), GetNode().Position()};
}

void Drawable::ReportLeavingView()
{
    Renderer::Current().Watch(*this);
}

void Drawable::OnEnable()
{
    Renderer::Current().List(*this);
}

void Drawable::OnDisable()
{
    Renderer::Current().Unlist(*this);
}

Ink Drawable::GetInk() const
{
    return {_color, _material.get(), _additive};
}
} // namespace gw
