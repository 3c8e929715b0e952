/*
 * Turns scene requests and lookups into reads and writes of the current Stage, which holds the
 * scene list and the nodes. Load only records which scene is wanted, and Stage::ChangeSceneIfAsked
 * makes the switch later; until then a newer request replaces an older one.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace gw
{
namespace
{
std::string NameOf(const std::string &path)
{
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}
} // namespace

void HeldLoad::Activate() const
{
    Scenes::Load(_sceneIndex);
}

void Scenes::Add(std::string path, std::function<void()> builder)
{
    Stage::Current()._scenes.push_back({std::move(path), std::move(builder)});
}

void Scenes::AddInitializer(std::function<void()> initializer)
{
    Stage::Current()._initializers.push_back(std::move(initializer));
}

void Scenes::Load(int index)
{
    Stage &stage = Stage::Current();
    if (index >= 0 && index < std::ssize(stage._scenes))
        stage._nextScene = static_cast<std::size_t>(index);
    else
        Log::Error("there is no scene number {}", index);
}

void Scenes::Load(std::string_view nameOrPath)
{
    const auto &scenes = Stage::Current()._scenes;
    // The first match wins: with "a/Cave" added before "b/Cave", "Cave" finds the former, and the
    // latter needs its full path.
    const auto match = std::ranges::find_if(scenes, [&](const auto &scene) {
        return scene.path == nameOrPath || NameOf(scene.path) == nameOrPath;
    });
    if (match != scenes.end())
        Load(static_cast<int>(match - scenes.begin()));
    else
        Log::Error("there is no scene named {}", nameOrPath);
}

std::string Scenes::CurrentName()
{
    const Stage &stage = Stage::Current();
    return stage._currentScene ? NameOf(stage._scenes[*stage._currentScene].path) : "";
}

std::vector<Node *> Scenes::Roots()
{
    std::vector<Node *> roots;
    for (const auto &root : Stage::Current()._roots)
        roots.push_back(root.get());
    return roots;
}

Node *Scenes::FindNode(std::string_view name)
{
    Node *found = nullptr;
    // Visit cannot be stopped from the callback, so testing `found` keeps the first match.
    for (Node *root : Roots())
        root->Visit([&](Node &node) {
            if (!found && node.IsActiveInScene() && node.Name() == name)
                found = &node;
        });
    return found;
}
} // namespace gw
