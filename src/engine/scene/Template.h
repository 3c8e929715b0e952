#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw
{
class Node;

// The recipe of a node with its components and children. A cheap handle that may be empty.
// Instantiating runs the builder, places the node and only then wakes its components.
class Template
{
public:
    using Builder = std::function<void(Node &root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template &) const = default;
    const std::string &Name() const;

    // At the pose that the builder gives it, relative to `parent`.
    Node &Instantiate(Node *parent = nullptr) const;
    // At a world pose.
    Node &Instantiate(Vec3 position, Quat rotation = noRotation, Node *parent = nullptr) const;

private:
    struct Recipe
    {
        std::string name;
        Builder builder;
    };

    const Recipe &GetRecipe() const;
    Node &Build(Node *parent, const Builder &place) const;

    std::shared_ptr<const Recipe> _recipe;
};

// The templates that code and data ask for by name. A name with slashes puts its template in a folder.
class Templates
{
public:
    // Replaces one of the same name.
    static Template Add(std::string name, Template::Builder builder);
    // Empty when there is none.
    static Template Find(std::string_view name);
    // Throws when there is none.
    static Template Get(std::string_view name);
    // In the order of their names. The folder "" holds them all.
    static std::vector<Template> InFolder(std::string_view folder);
};
} // namespace gw
