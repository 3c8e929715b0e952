#pragma once

#include "engine/core/System.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <functional>
#include <map>
#include <optional>

namespace gw
{
// Owns every node and takes the components through their life: waking, starting, the passes of a frame,
// destruction and scene changes. The game reaches it through Node, Templates and Scenes.
class Stage : public System<Stage>
{
public:
    ~Stage();

    // Runs a builder. What it adds wakes when the outermost builder has finished.
    void Build(const std::function<void()> &builder);

    void LoadFirstScene();
    void StartComponents();
    void RunPhysicsStepCallbacks();
    void Update();
    void LateUpdate();
    void DestroyDoomed();
    void ChangeSceneIfAsked();
    // Destroys everything, kept nodes too.
    void Clear();

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    int NodeCount() const;

private:
    friend class Component;
    friend class Node;
    friend class Scenes;
    friend class Templates;

    using Components = std::vector<Ref<Component>>;

    struct Scene
    {
        std::string path;
        std::function<void()> builder;
    };

    struct TimedDestruction
    {
        Ref<Node> node;
        double at;
    };

    static void SortByExecutionOrder(Components &components);
    static void RefreshInOrder(Components components);
    static bool Retire(Node &node);
    bool RetireDoomed();
    void DestroyRoots(bool keptOnesToo);

    void Enlist(Component &component);
    void RunPass(Components &members, std::uint8_t pass, void (Component::*callback)());
    void Broadcast(const std::function<void(Component &)> &send);

    std::vector<std::unique_ptr<Node>> _roots;
    int _buildDepth = 0;
    Components _awaitingWake;
    Components _awaitingStart;
    Components _stepping;
    Components _updating;
    Components _lateUpdating;

    std::vector<Ref<Node>> _doomedNodes;
    Components _removedComponents;
    std::vector<TimedDestruction> _timedDestructions;

    std::map<std::string, Template, std::less<>> _templates;
    std::vector<Scene> _scenes;
    std::vector<std::function<void()>> _initializers;
    std::optional<std::size_t> _currentScene;
    std::optional<std::size_t> _nextScene;
};
} // namespace gw
