/*
 * Keeps the tree of nodes, in which a parent owns its children and the stage owns the top-level
 * ones. Activity and doom are pushed down the tree as soon as they change, while world poses are
 * only marked stale and worked out when next read. Components hear of changes in activity after
 * the whole subtree is up to date. Destroyed nodes are marked at once and queued with the stage.
 */
#include "engine/scene/Node.h"

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Stage.h"

#include <glm/gtc/quaternion.hpp>

namespace gw
{
namespace
{
// A scale of nothing cannot be undone; `fallback` stands in for those axes.
Vec3 Unscaled(Vec3 value, Vec3 scale, Vec3 fallback)
{
    constexpr float nothing = 1e-12f;
    // With value (4, 5, 6), scale (2, 0, 1) and fallback (9, 9, 9) the result is (2, 9, 6).
    for (int i = 0; i < 3; ++i)
        value[i] = std::abs(scale[i]) > nothing ? value[i] / scale[i] : fallback[i];
    return value;
}
} // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node &Node::Create(std::string name)
{
    // The constructor is private, so std::make_unique could not call it.
    return *Stage::Current()._roots.emplace_back(new Node(std::move(name)));
}

Node &Node::AddChild(std::string name, Vec3 localPosition)
{
    Node &child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    // A new child has no components to tell, so the inherited state is simply copied.
    child._activeInScene = _activeInScene;
    child._doomedInScene = _doomedInScene;
    child._localPosition = localPosition;
    return child;
}

void Node::Destroy()
{
    if (std::exchange(_doomed, true))
        return;
    Stage::Current()._doomedNodes.emplace_back(this);
    // Passes the doom down at once, so that IsDoomed holds for the whole subtree. Activity stays
    // as it is, and no component is refreshed for doom alone.
    RefreshInherited();
}

void Node::DestroyAfter(float gameSeconds)
{
    Stage::Current()._timedDestructions.push_back({this, Clock::Now() + gameSeconds});
}

void Node::KeepAcrossLoads()
{
    // Only the top-level node carries the flag.
    if (_parent)
        _parent->KeepAcrossLoads();
    else
        _kept = true;
}

void Node::SetLayer(int layer)
{
    if (std::exchange(_layer, layer) != layer)
        SendMoved();
}

void Node::SetActive(bool active)
{
    if (std::exchange(_active, active) != active)
        RefreshInherited();
}

// Hands activity and doom down the tree, and collects the components whose node came or went.
void Node::Inherit(std::vector<Ref<Component>> &affected)
{
    const bool active = _active && (!_parent || _parent->_activeInScene);
    const bool doomed = _doomed || (_parent && _parent->_doomedInScene);
    // Children depend on these two values alone, so if neither changed, the subtree below is
    // already right.
    if (active == _activeInScene && doomed == _doomedInScene)
        return;
    _doomedInScene = doomed;
    if (std::exchange(_activeInScene, active) != active)
        for (const auto &component : _components)
            affected.emplace_back(component.get());
    for (const auto &child : _children)
        child->Inherit(affected);
}

void Node::RefreshInherited()
{
    // Gathered first and refreshed afterwards, so that callbacks find the whole subtree in its new
    // state and cannot disturb the walk.
    std::vector<Ref<Component>> affected;
    Inherit(affected);
    Stage::RefreshInOrder(std::move(affected));
}

std::vector<std::unique_ptr<Node>> &Node::Siblings() const
{
    return _parent ? _parent->_children : Stage::Current()._roots;
}

// Hands ownership to the caller, who must put the node into another list, or it is deleted. The
// parent is cleared last, because Siblings looks it up.
std::unique_ptr<Node> Node::Detach()
{
    auto &siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node *parent, Keep keep)
{
    // Checked before anything is changed, so a throw leaves the tree as it was. The walk starts at
    // `parent` itself, which also refuses a node as its own parent.
    for (const Node *above = parent; above; above = above->_parent)
        if (above == this)
            throw std::logic_error("cannot put " + _name + " under itself");

    // The world pose must be read while the old parent is still in place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::unique_ptr<Node> self = Detach();
    _parent = parent;
    // Siblings now means the new parent's list, as `_parent` has just been set.
    Siblings().push_back(std::move(self));
    // The setters below skip values that stay equal, and LocalPose calls none of them, so the pose
    // is marked stale here.
    InvalidatePose();
    if (keep == Keep::WorldPose)
    {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's
        // scale is zero, the old local scale stays.
        SetLocalScale(parent ? Unscaled(scale, parent->WorldScale(), _localScale) : scale);
    }
    RefreshInherited();
}

std::vector<Node *> Node::Children() const
{
    std::vector<Node *> children;
    children.reserve(_children.size());
    for (const auto &child : _children)
        children.push_back(child.get());
    return children;
}

Node *Node::FindChild(std::string_view name) const
{
    const auto match = std::ranges::find(_children, name, &Node::_name);
    return match == _children.end() ? nullptr : match->get();
}

int Node::SiblingIndex() const
{
    const auto &siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto &siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Only the nodes between the two places shift, by one. Moving a to index 2 in a b c d gives b
    // c a d; moving c to index 0 gives c a b d.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Node::MoveToLastSibling()
{
    // One past the end, which SetSiblingIndex clamps to the last place.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Node::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) != position)
        InvalidatePose();
}

void Node::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        InvalidatePose();
}

Quat Node::Rotation() const
{
    // Called for its side effect: it brings `_worldRotation` up to date if the pose is stale.
    WorldFrame();
    return _worldRotation;
}

Vec3 Node::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation)
{
    // Normalised, so that rounding does not build up over repeated calls.
    SetLocalRotation(_parent ? glm::normalize(Inverse(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const
{
    // Undoes the ancestors from the top down, then this node's offset, turn and scale, the reverse
    // of how the pose is built. At position 1 with scale 2, a world 5 becomes 2.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscaled(Inverse(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

// A stale node has only stale descendants, so marking can stop there.
void Node::InvalidatePose()
{
    // This holds because resolving a node resolves its ancestors first. It also makes OnMoved come
    // once until the pose is read again.
    if (std::exchange(_poseStale, true))
        return;
    SendMoved();
    for (const auto &child : _children)
        child->InvalidatePose();
}

void Node::SendMoved()
{
    if (_reportsMoves)
        for (const auto &component : _components)
            if (component->_running)
                component->OnMoved();
}

void Node::ResolvePose() const
{
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    // The columns of the turn are the node's axes, each stretched by its own scale.
    const Frame local{turn[0] * _localScale.x, turn[1] * _localScale.y, turn[2] * _localScale.z,
                      _localPosition};
    if (_parent)
    {
        // This must come before the parent's `_worldRotation` is read below, as it refreshes both.
        const Frame &outer = _parent->WorldFrame();
        _worldFrame = {outer.Vector(local.x), outer.Vector(local.y), outer.Vector(local.z),
                       outer.Point(local.origin)};
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    else
    {
        _worldFrame = local;
        _worldRotation = _localRotation;
    }
    _poseStale = false;
}

Component &Node::Attach(std::unique_ptr<Component> component)
{
    Component &attached = *_components.emplace_back(std::move(component));
    // Refresh reads the node, so it has to be set first. Waking and enabling may happen before
    // this function returns; the reference holds even if those callbacks add more components,
    // since each is allocated by itself.
    attached._node = this;
    attached.Refresh();
    return attached;
}

void Node::SendContact(Collider &other)
{
    // Goes by index and reads the size anew, as a callback may add components. Each is tested just
    // before its call, so one that an earlier callback disabled or doomed is passed over.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component &each = *_components[i]; each.IsLive())
            Guarded([&] { each.OnContact(other); });
}

void Node::SendLeftView()
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component &each = *_components[i]; each.IsLive())
            Guarded([&] { each.OnLeftView(); });
}
} // namespace gw
