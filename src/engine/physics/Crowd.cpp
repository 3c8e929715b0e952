#include "engine/physics/Crowd.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <variant>

namespace gw
{
namespace
{
constexpr float mass = 1;

btDefaultCollisionConstructionInfo SmallPools()
{
    constexpr int pairs = 512;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pairs;
    return info;
}
} // namespace

struct Crowd::Simulation
{
    Simulation()
    {
        world.setGravity({0, 0, 0});
        // The order in which pairs are found depends on addresses.
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;

        btContactSolverInfo &settings = world.getSolverInfo();
        settings.m_numIterations = 4;
        // An overlap is undone by moving the hulls, never by speeding them up.
        settings.m_splitImpulsePenetrationThreshold = 0;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Bullet's twin of a solid collider. The body stays the owner of pose and velocity: it lends them before each
// step and takes the outcome back.
class Crowd::Hull
{
public:
    Hull(btDynamicsWorld &world, Proxy &proxy, LayerSet solidTo) : _world(world), _solidTo(solidTo)
    {
        _rigid.setLinearFactor({1, 0, 1});
        _rigid.setAngularFactor({0, 1, 0});
        _rigid.setFriction(0);
        _rigid.setFlags(0);
        _rigid.setActivationState(DISABLE_DEACTIVATION);
        Lend(proxy);
        _world.addRigidBody(&_rigid, static_cast<int>(MaskOf(proxy.layer)), static_cast<int>(solidTo));
    }
    Hull(const Hull &) = delete;
    ~Hull() { _world.removeRigidBody(&_rigid); }

    bool Suits(const Volume &volume, LayerSet solidTo) const
    {
        return solidTo == _solidTo && (volume.radius > 0) == (_volume.radius > 0);
    }
    bool IsLent() const { return _body != nullptr; }

    void Lend(Proxy &proxy)
    {
        _body = proxy.body;
        // The collider stands where the node is shown, a little behind the body.
        Volume volume = proxy.CurrentVolume();
        const Quat turn = _body->_next.rotation * glm::conjugate(_body->_shown.rotation);
        volume.center = _body->_after.position + turn * (volume.center - _body->_shown.position);
        volume.rotation = turn * volume.rotation;

        if (SqrLength(volume.halfCore - _volume.halfCore) > 1e-8f ||
            std::abs(volume.radius - _volume.radius) > 1e-4f || !_rigid.getCollisionShape())
            Reshape(volume);
        _volume.center = volume.center;
        _volume.rotation = volume.rotation;
        _rigid.setCenterOfMassTransform(TransformOf(_volume));
        _rigid.setLinearVelocity(ToBullet(_body->_velocity));
        _rigid.setAngularVelocity({0, _body->_spin, 0});
    }

    void GiveBack()
    {
        Body &body = *std::exchange(_body, nullptr);
        body._velocity = FromBullet(_rigid.getLinearVelocity());
        body._spin = _rigid.getAngularVelocity().y();

        const Quat turn = FromBullet(_rigid.getOrientation()) * glm::conjugate(_volume.rotation);
        const Vec3 offset = _volume.center - body._after.position;
        const Vec3 position = FromBullet(_rigid.getCenterOfMassPosition()) - turn * offset;
        body._next.position = {position.x, body._next.position.y, position.z};
        // Of the turn only the part about Y is real, and a minute one is rounding.
        if (std::abs(turn.y) > 1e-6f)
            body._next.rotation = glm::normalize(Quat(turn.w, 0, turn.y, 0) * body._next.rotation);
    }

private:
    void Reshape(const Volume &volume)
    {
        _volume = volume;
        btCollisionShape *shape = nullptr;
        if (volume.radius > 0)
            shape = &_shape.emplace<btCapsuleShapeZ>(volume.radius, 2 * volume.halfCore.z);
        else
            shape = &_shape.emplace<btBoxShape>(ToBullet(volume.halfCore));

        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        _rigid.setCollisionShape(shape);
        _rigid.setMassProps(mass, inertia);

        // A hull that goes further in a step than it is thick is swept, or it could pass through another.
        const float halfWidth =
            volume.radius + std::min({volume.halfCore.x, volume.halfCore.y, volume.halfCore.z});
        _rigid.setCcdMotionThreshold(halfWidth);
        _rigid.setCcdSweptSphereRadius(halfWidth);
    }

    btDynamicsWorld &_world;
    LayerSet _solidTo;
    Body *_body = nullptr;
    Volume _volume;
    std::variant<std::monostate, btCapsuleShapeZ, btBoxShape> _shape;
    btRigidBody _rigid{mass, nullptr, nullptr};
};

Crowd::Crowd() : _simulation(std::make_unique<Simulation>()) {}

Crowd::~Crowd() = default;

void Crowd::Step(const ColliderIndex &index)
{
    for (const auto &proxy : index.Proxies())
    {
        const LayerSet solidTo = layers[proxy->layer];
        if (!proxy->body || proxy->isTrigger || solidTo == 0 || !proxy->CurrentVolume().Exists())
            continue;
        auto &hull = _hulls[proxy->id];
        if (hull && hull->Suits(proxy->volume, solidTo))
            hull->Lend(*proxy);
        else
            hull = std::make_unique<Hull>(_simulation->world, *proxy, solidTo);
    }
    std::erase_if(_hulls, [](const auto &each) { return !each.second->IsLent(); });
    if (_hulls.empty())
        return;

    _simulation->world.stepSimulation(Clock::physicsStep, 0);
    PartCrossedHulls();
    for (auto &[id, hull] : _hulls)
        hull->GiveBack();
}

// When two flat hulls lie across each other, the shortest way apart is up or down, where they cannot go. Left
// to Bullet they would stay like that, so they are slid apart sideways.
void Crowd::PartCrossedHulls()
{
    constexpr float steep = 0.9f;
    constexpr float partingSpeed = 3;
    btCollisionDispatcher &dispatcher = _simulation->dispatcher;

    std::vector<std::pair<btRigidBody *, btRigidBody *>> crossed;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    {
        const btPersistentManifold &pair = *dispatcher.getManifoldByIndexInternal(i);
        if (pair.getNumContacts() == 0)
            continue;
        const btManifoldPoint &point = pair.getContactPoint(pair.getNumContacts() - 1);
        if (point.getDistance() < 0 && std::abs(point.m_normalWorldOnB.y()) > steep)
            crossed.emplace_back(const_cast<btRigidBody *>(btRigidBody::upcast(pair.getBody0())),
                                 const_cast<btRigidBody *>(btRigidBody::upcast(pair.getBody1())));
    }
    std::ranges::sort(crossed, {}, [](const auto &pair) {
        return std::pair(pair.first->getWorldArrayIndex(), pair.second->getWorldArrayIndex());
    });

    for (const auto &[one, other] : crossed)
    {
        Vec3 away =
            Normalized(Flat(FromBullet(one->getCenterOfMassPosition() - other->getCenterOfMassPosition())));
        if (away == Vec3(0))
            away = Normalized({1, 0, 0.5f});
        const btVector3 slide = ToBullet(away * (partingSpeed * Clock::physicsStep));
        one->translate(slide);
        other->translate(-slide);
    }
}
} // namespace gw
