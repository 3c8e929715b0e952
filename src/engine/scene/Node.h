#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace gw
{
// What a node keeps when it moves to another parent.
enum class Keep
{
    WorldPose,
    LocalPose
};

// Whether a search also looks at nodes that are switched off.
enum class Search
{
    Active,
    All
};

// A thing in the scene: a name, a pose, and the components and children that it owns.
class Node final : public Object
{
public:
    // A new empty node at the top of the scene.
    static Node &Create(std::string name);
    Node &AddChild(std::string name, Vec3 localPosition = Vec3(0));
    ~Node() override;

    // The node and everything under it go at the end of the frame, and get no further step, update or
    // contact.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsDoomed() const { return _doomedInScene; }
    // Lets the top-level node that this one belongs to outlive scene loads.
    void KeepAcrossLoads();

    const std::string &Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The physics layer, 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActive() const { return _active; }
    // It and all its ancestors are active.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    Node *Parent() const { return _parent; }
    // Makes this the last child of `parent`, or a top-level node.
    void SetParent(Node *parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node &Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    // A copy of the list, safe to walk while children come and go.
    std::vector<Node *> Children() const;
    Node *FindChild(std::string_view name) const;
    int SiblingIndex() const;
    // An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldFrame().origin; }
    Quat Rotation() const;
    // The product of the local scales from the top down.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * axis::forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Translate(Vec3 worldStep) { SetPosition(Position() + worldStep); }

    const Frame &WorldFrame() const
    {
        if (_poseStale)
            ResolvePose();
        return _worldFrame;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldFrame().Point(localPoint); }
    // An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Inside a builder the component wakes when the builder has finished; otherwise at once.
    template <class T, class... Args>
    T &Add(Args &&...args)
    {
        return static_cast<T &>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component that is a T, which may be an interface.
    template <class T>
    T *Get() const
    {
        for (const auto &component : _components)
            if (T *match = As<T>(*component))
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<T *> GetAll() const
    {
        std::vector<T *> found;
        AppendOwn(found);
        return found;
    }

    // This node first, then its ancestors.
    template <class T>
    T *GetInParents() const
    {
        for (const Node *node = this; node; node = node->_parent)
            if (T *match = node->Get<T>())
                return match;
        return nullptr;
    }

    // This node first (active or not), then its descendants, depth first.
    template <class T>
    T *GetInChildren(Search search = Search::Active) const
    {
        if (T *own = Get<T>())
            return own;
        for (const auto &child : _children)
            if (search == Search::All || child->_active)
                if (T *match = child->GetInChildren<T>(search))
                    return match;
        return nullptr;
    }

    template <class T>
    std::vector<T *> GetAllInChildren(Search search = Search::Active)
    {
        std::vector<T *> found;
        Visit([&found](Node &node) { node.AppendOwn(found); }, search);
        return found;
    }

    // Calls `visit` with this node (active or not) and its descendants, depth first.
    template <class Visitor>
    void Visit(Visitor &&visit, Search search = Search::Active)
    {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (search == Search::All || _children[i]->_active)
                _children[i]->Visit(visit, search);
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component &ComponentAt(int index) const { return *_components.at(static_cast<std::size_t>(index)); }

    // For the engine's systems: tell this node's running components.
    void SendContact(Collider &other);
    void SendLeftView();
    // From now on its running components get OnMoved.
    void ReportMoves() { _reportsMoves = true; }

private:
    friend class Stage;

    explicit Node(std::string name);

    template <class T>
    static T *As(Component &component)
    {
        if constexpr (std::is_final_v<T>)
            return &typeid(component) == &typeid(T) ? static_cast<T *>(&component) : nullptr;
        else
            return dynamic_cast<T *>(&component);
    }

    template <class T>
    void AppendOwn(std::vector<T *> &found) const
    {
        for (const auto &component : _components)
            if (T *match = As<T>(*component))
                found.push_back(match);
    }

    Component &Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>> &Siblings() const;
    std::unique_ptr<Node> Detach();
    void Inherit(std::vector<Ref<Component>> &affected);
    void RefreshInherited();
    void SendMoved();
    void InvalidatePose();
    void ResolvePose() const;

    Node *_parent = nullptr;
    bool _active = true;
    bool _activeInScene = true;
    bool _doomed = false;
    bool _doomedInScene = false;
    bool _kept = false;
    bool _reportsMoves = false;
    mutable bool _poseStale = true;
    int _layer = 0;
    Vec3 _localPosition{0};
    Quat _localRotation = noRotation;
    Vec3 _localScale{1};
    mutable Frame _worldFrame;
    mutable Quat _worldRotation = noRotation;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    std::string _name;
};
} // namespace gw
