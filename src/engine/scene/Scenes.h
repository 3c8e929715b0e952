#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw
{
// A scene change that waits for permission.
class HeldLoad
{
public:
    HeldLoad() = default;
    explicit HeldLoad(int sceneIndex) : _sceneIndex(sceneIndex) {}

    void Activate() const;

private:
    int _sceneIndex = -1;
};

// The game's scenes and what is in the loaded one. A load happens at the end of the frame: every top-level
// node that is not kept goes, the new scene's builder runs, and all its components wake.
class Scenes
{
public:
    // Scenes are numbered from 0 as they are added. A scene's name is the last part of its path.
    static void Add(std::string path, std::function<void()> builder);
    // Runs once, before the first scene loads.
    static void AddInitializer(std::function<void()> initializer);

    static void Load(int index);
    static void Load(std::string_view nameOrPath);
    static HeldLoad LoadHeld(int index) { return HeldLoad(index); }
    // Empty before the first load.
    static std::string CurrentName();

    static std::vector<Node *> Roots();
    // The first active node of that name.
    static Node *FindNode(std::string_view name);

    template <class T>
    static std::vector<T *> FindAll(Search search = Search::Active)
    {
        std::vector<T *> found;
        for (Node *root : Roots())
            if (search == Search::All || root->IsActive())
                for (T *match : root->GetAllInChildren<T>(search))
                    found.push_back(match);
        return found;
    }

    template <class T>
    static T *Find(Search search = Search::Active)
    {
        for (Node *root : Roots())
            if (search == Search::All || root->IsActive())
                if (T *match = root->GetInChildren<T>(search))
                    return match;
        return nullptr;
    }
};
} // namespace gw
