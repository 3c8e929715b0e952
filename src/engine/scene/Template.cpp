/*
 * Makes nodes by running a stored builder on a new, empty node each time, so no finished node is
 * copied. Recipes are shared and constant: a handle taken earlier keeps its recipe after
 * Templates::Add replaces the entry in the Stage's map.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Stage.h"

namespace gw
{
Template::Template(std::string name, Builder builder)
    : _recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(builder)}))
{}

const Template::Recipe &Template::GetRecipe() const
{
    if (!_recipe)
        throw std::logic_error("used a template that was never set");
    return *_recipe;
}

const std::string &Template::Name() const
{
    return GetRecipe().name;
}

Node &Template::Instantiate(Node *parent) const
{
    return Build(parent, [](Node &) {});
}

Node &Template::Instantiate(Vec3 position, Quat rotation, Node *parent) const
{
    return Build(parent, [&](Node &root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

Node &Template::Build(Node *parent, const Builder &place) const
{
    const Recipe &recipe = GetRecipe();
    // "props/Barrel" makes a node named "Barrel"; a name without a slash is used whole.
    const std::string name = recipe.name.substr(recipe.name.rfind('/') + 1);
    Node &root = parent ? parent->AddChild(name) : Node::Create(name);
    // Inside another builder this call is nested, so the returned root's new components wake only
    // when the outermost builder ends. Placing comes second to override a pose set by the builder.
    Stage::Current().Build([&] {
        recipe.builder(root);
        place(root);
    });
    return root;
}

Template Templates::Add(std::string name, Template::Builder builder)
{
    const Template added(name, std::move(builder));
    Stage::Current()._templates.insert_or_assign(std::move(name), added);
    return added;
}

Template Templates::Find(std::string_view name)
{
    const auto &all = Stage::Current()._templates;
    const auto match = all.find(name);
    return match == all.end() ? Template() : match->second;
}

Template Templates::Get(std::string_view name)
{
    if (Template found = Find(name))
        return found;
    throw std::invalid_argument("there is no template named " + std::string(name));
}

std::vector<Template> Templates::InFolder(std::string_view folder)
{
    // The added slash keeps "enemy" from matching "enemyShip/Gun", while "enemy/boss/Gun" in a
    // subfolder does match.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<Template> found;
    for (const auto &[name, each] : Stage::Current()._templates)
        if (name.starts_with(prefix))
            found.push_back(each);
    return found;
}
} // namespace gw
