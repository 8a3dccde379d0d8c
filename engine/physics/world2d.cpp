/*
 * Mirrors colliders and bodies into a Box2D world. A collider's fixtures sit on one of three
 * hosts: the nearest body on its object or above, the shared level_ body, or a kinematic body of
 * its own once it has moved. Registering marks colliders pending and flush attaches them later, so
 * the order in which components are enabled does not matter. Before a step, prepareStep compares
 * transform versions and remembered values and rebuilds just what differs. Box2D owns bodies and
 * fixtures; components hold pointers that must be cleared when those are destroyed.
 */
#include "engine/physics/world2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/area_effector2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// The newest local change on the way from an object up to (not including) its frame, or none when
// the frame is no longer above it.
std::optional<std::uint64_t> chainVersion(const GameObject& o, const GameObject& frame) {
    // Stays 0 when the object is the frame itself: a moving frame carries its fixtures along, so
    // its own changes are left out.
    std::uint64_t newest = 0;
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p == &frame) return newest;
        newest = std::max(newest, p->transform().version());
    }
    return std::nullopt;
}

bool isWithin(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

Vec2 position2(const Transform& t) {
    return Vec2(t.position());
}

} // namespace

World2D::World2D(const PhysicsSettings& settings) : settings_(settings), world_(toB2(settings.gravity)) {
    world_.SetContactFilter(this);
    // The game decides when bodies sleep; Box2D's own sleep would also stop contacts updating.
    world_.SetAllowSleeping(false);
    // Collision is discrete: the game's bodies never cross a tile in one step, and sweeping every
    // body against the level would cost a tenth of the step.
    world_.SetContinuousPhysics(false);
    // A default definition is a static body at the world origin, so fixtures on it can be given in
    // world coordinates.
    b2BodyDef level;
    level_ = world_.CreateBody(&level);
}

World2D::~World2D() {
    // The components outlive the world only when the system goes first; leave them harmless.
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->host_ = nullptr;
        c->fixtures_.clear();
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
    for (AreaEffector2D* e : effectors_)
        e->world_ = nullptr;
}

// Box2D asks this when it pairs two fixtures, triggers included, and keeps the answer until they
// are refiltered.
bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return settings_.collides(colliderOf(*a).gameObject().layer(), colliderOf(*b).gameObject().layer());
}

// Searches from the object upwards, so a body on the same object wins over one on a parent. A
// disabled body has no Box2D body and is passed over, which hands its colliders to the next one
// up.
Rigidbody2D* World2D::nearestBody(const GameObject& o) const {
    for (const GameObject* p = &o; p; p = p->parent())
        for (const auto& c : p->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->world_ == this && rb->body_)
                return rb;
    return nullptr;
}

// ---- registry ----------------------------------------------------------------------------------

void World2D::addBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = rb.bodyType == BodyType::Static      ? b2_staticBody
               : rb.bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                    : b2_dynamicBody;
    def.position = toB2(position2(t));
    def.angle = glm::radians(t.rotation());
    def.gravityScale = rb.gravityScale;
    def.linearDamping = std::max(0.f, rb.linearDrag);
    def.angularDamping = std::max(0.f, rb.angularDrag);
    def.fixedRotation = rb.fixedRotation;
    def.allowSleep = false;
    rb.world_ = this;
    rb.body_ = world_.CreateBody(&def);
    // Matches what the definition above was given, so the first applyFields finds nothing changed.
    rb.applied_ = {rb.bodyType, rb.mass, rb.fixedRotation};
    rb.syncedVersion_ = t.worldVersion();
    rb.restartDrawnMotion();
    // There are no fixtures yet, so this sets the amount with no inertia; attach calls it again as
    // colliders arrive.
    rb.applyMass();
    bodies_.push_back(&rb);
    // Colliders below it that belonged to a body higher up, or to none, are now its own.
    for (Collider2D* c : colliders_)
        if (isWithin(c->gameObject(), rb.gameObject())) markPending(*c);
}

void World2D::removeBody(Rigidbody2D& rb) {
    for (Collider2D* c : rb.colliders_) {
        // The pointers are cleared before markPending so that its detach finds no host. Otherwise
        // it would destroy fixtures one by one and erase from the list this loop is walking.
        c->fixtures_.clear(); // destroyed with the body
        c->body_ = nullptr;
        c->host_ = nullptr;
        markPending(*c);
    }
    rb.colliders_.clear();
    if (rb.body_) world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    std::erase(bodies_, &rb);
}

void World2D::addCollider(Collider2D& c) {
    c.world_ = this;
    // A collider enabled again starts out on the level, even if it had a kinematic body before.
    c.driven_ = false;
    colliders_.push_back(&c);
    markPending(c);
}

void World2D::removeCollider(Collider2D& c) {
    detach(c);
    // Left in the list, it would be attached by the next flush after its removal.
    if (c.pending_) std::erase(pending_, &c);
    c.pending_ = false;
    std::erase(colliders_, &c);
    // applyEffectors follows the collider pointers in the tracked pairs, so none may remain.
    pairs_.forget(c);
    c.world_ = nullptr;
}

// Takes the fixtures away at once, so the collider touches nothing until flush. The flag keeps it
// from being listed twice.
void World2D::markPending(Collider2D& c) {
    detach(c);
    if (c.pending_) return;
    c.pending_ = true;
    pending_.push_back(&c);
}

void World2D::flush() {
    if (pending_.empty()) return;
    std::vector<Collider2D*> due;
    due.swap(pending_);
    for (Collider2D* c : due)
        if (c->pending_) {
            c->pending_ = false;
            attach(*c);
        }
}

// ---- building fixtures -------------------------------------------------------------------------

void World2D::attach(Collider2D& c) {
    Rigidbody2D* rb = nearestBody(c.gameObject());
    // The frame is the object whose pose the fixtures are relative to: the body's object, or the
    // collider's own when there is no body.
    const GameObject& frame = rb ? rb->gameObject() : c.gameObject();
    const Vec2 origin = position2(frame.transform());
    const float angle = glm::radians(frame.transform().rotation());
    if (rb) {
        c.host_ = rb->body_;
        rb->colliders_.push_back(&c);
        createFixtures(c, *c.host_, origin, angle);
    } else if (c.driven_) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position = toB2(origin);
        def.angle = angle;
        def.allowSleep = false;
        c.host_ = world_.CreateBody(&def);
        createFixtures(c, *c.host_, origin, angle);
    } else {
        // Corners on the level are world positions, hence the zero origin and angle. This suits
        // colliders that stay put, and syncColliders moves one off the level at its first move.
        c.host_ = level_;
        createFixtures(c, *level_, {0, 0}, 0);
    }
    c.body_ = rb;
    c.rememberShape();
    c.builtTrigger_ = c.isTrigger;
    c.builtFriction_ = c.friction;
    c.builtBounciness_ = c.bounciness;
    c.builtOffset_ = c.offset;
    // Box2D bodies have no scale, so it is baked into the corners and a change of it means a
    // rebuild. The chain version does the same for moves between the collider and its frame.
    c.builtScale_ = frame.transform().lossyScale();
    c.builtChain_ = chainVersion(c.gameObject(), frame).value_or(0);
    c.seenVersion_ = c.transform().worldVersion();
    if (rb) {
        // Creating a fixture with density makes Box2D derive the mass from the shapes' areas, so
        // the field's amount is put back.
        rb->applyMass();
        c.host_->SetAwake(true);
    }
}

// Undoes attach for whichever host was used, and does no harm to a collider that has none. A
// shared host loses just this collider's fixtures, while a kinematic body of its own is destroyed
// and takes them with it.
void World2D::detach(Collider2D& c) {
    if (c.body_) {
        for (b2Fixture* f : c.fixtures_)
            c.host_->DestroyFixture(f);
        std::erase(c.body_->colliders_, &c);
        c.body_->applyMass();
        c.host_->SetAwake(true);
    } else if (c.host_ == level_) {
        for (b2Fixture* f : c.fixtures_)
            level_->DestroyFixture(f);
    } else if (c.host_) {
        world_.DestroyBody(c.host_);
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    c.host_ = nullptr;
}

void World2D::createFixtures(Collider2D& c, b2Body& host, Vec2 origin, float angle) {
    // The outline as the collider's own transform places it, seen from the frame.
    const Transform& own = c.transform();
    // Turning by the negative angle goes from world to frame: with the frame at (10, 0) turned 90
    // degrees, a corner at (10, 2) has d = (0, 2) and becomes (2, 0), two units along the frame's
    // own x.
    const float cs = std::cos(-angle), sn = std::sin(-angle);
    std::vector<Vec2> outline = c.outline();
    for (Vec2& p : outline) {
        const Vec2 d = Vec2(own.transformPoint(Vec3(p, 0))) - origin;
        p = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
    ConvexPieces split = convexPieces(std::move(outline), b2_maxPolygonVertices);
    if (!split.problem.empty()) {
        // Logged when the problem is new or different; a bad shape that is rebuilt as it moves
        // would otherwise repeat the message at each rebuild.
        if (split.problem != c.lastProblem_)
            log::error(std::string(c.typeName()) + " on '" + c.gameObject().name + "': " + c.shapeField() +
                       ": the shape " + split.problem +
                       " (as its object's scale places it); it collides with nothing");
        c.lastProblem_ = split.problem;
        // Leaves the collider attached without fixtures. attach still records its values, so it is
        // not tried again until something changes.
        return;
    }
    c.lastProblem_.clear();
    for (const auto& piece : split.pieces) {
        // The same limit was handed to convexPieces, so a piece fits this array.
        b2Vec2 corners[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i)
            corners[i] = toB2(piece[i]);
        b2PolygonShape shape;
        shape.Set(corners, static_cast<int32>(piece.size()));
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = c.isTrigger;
        def.density = c.isTrigger ? 0.f : 1.f; // only the proportions count: the body's mass is set
        def.friction = std::max(0.f, c.friction);
        def.restitution = std::max(0.f, c.bounciness);
        // Leads from the fixture back to its collider. It stays valid because removeCollider
        // destroys the fixtures before letting the collider go.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        c.fixtures_.push_back(host.CreateFixture(&def));
    }
}

// ---- the step ----------------------------------------------------------------------------------

void World2D::prepareStep() {
    // Order matters here: new colliders get fixtures first, and changed fields reach the bodies
    // before applyEffectors asks which of them are dynamic.
    flush();
    syncBodies();
    syncColliders();
    // Box2D pairs new fixtures and teleports at the start of its step, but layer and type changes
    // only at its end: pair them now so that their contacts update in this step too.
    const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
    applyEffectors();
}

void World2D::syncBodies() {
    for (Rigidbody2D* rb : bodies_) {
        rb->applyFields();
        const Transform& t = rb->transform();
        const std::uint64_t version = t.worldVersion();
        // An equal version means the pose came from the body or was given to it already.
        // Teleporting it anyway would wake it and cut its drawn motion short at each step.
        if (version == rb->syncedVersion_) continue;
        rb->syncedVersion_ = version;
        rb->body_->SetTransform(toB2(position2(t)), glm::radians(t.rotation()));
        rb->body_->SetAwake(true);
        rb->restartDrawnMotion();
    }
}

void World2D::syncColliders() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (c.pending_) continue;
        bool rebuild = c.shapeChanged() || c.isTrigger != c.builtTrigger_ || c.offset != c.builtOffset_ ||
                       c.friction != c.builtFriction_ || c.bounciness != c.builtBounciness_;
        const std::uint64_t version = c.transform().worldVersion();
        const bool moved = version != c.seenVersion_;
        if (moved) {
            c.seenVersion_ = version;
            const GameObject& frame = c.body_ ? c.body_->gameObject() : c.gameObject();
            // A collider under a moving body has a new world version after each step, yet its
            // place on the body is unchanged. A rebuild is needed just when it has another body,
            // when something between it and its frame moved, or when the frame's scale changed.
            rebuild = rebuild || c.body_ != nearestBody(c.gameObject()) ||
                      chainVersion(c.gameObject(), frame) != c.builtChain_ ||
                      frame.transform().lossyScale() != c.builtScale_;
        }
        const bool ownHost = !c.body_ && c.host_;
        if (moved && ownHost && c.host_ == level_) {
            c.driven_ = true; // from now on it has a kinematic body of its own
            rebuild = true;
        }
        if (rebuild) {
            // Attached again directly instead of through the pending list, so the new fixtures
            // take part in the coming step.
            detach(c);
            attach(c);
        } else if (moved && ownHost) {
            const Transform& t = c.transform();
            // The fixtures are relative to the collider's own object, so moving the body is enough
            // and they can be kept.
            c.host_->SetTransform(toB2(position2(t)), glm::radians(t.rotation()));
            c.host_->SetAwake(true);
        }
    }
}

void World2D::applyEffectors() {
    std::vector<const Rigidbody2D*> pushed;
    for (const AreaEffector2D* e : effectors_) {
        if (e->forceMagnitude == 0) continue;
        // Unless the angle is global it turns with the object: magnitude 10 at 90 degrees on an
        // object turned 90 degrees pushes along 180, a force of (-10, 0).
        const float angle =
            glm::radians(e->forceAngle + (e->useGlobalAngle ? 0.f : e->transform().rotation()));
        const b2Vec2 force(e->forceMagnitude * std::cos(angle), e->forceMagnitude * std::sin(angle));
        pushed.clear();
        // These are the pairs found by the last completed step, so a body that has just entered a
        // zone is pushed from the following step on. The zone may be on either side of a pair, so
        // both are tried.
        for (const TouchingPair& p : pairs_.touching())
            for (int side = 0; side < 2; ++side) {
                const auto* zone = static_cast<const Collider2D*>(side == 0 ? p.a : p.b);
                const auto* other = static_cast<const Collider2D*>(side == 0 ? p.b : p.a);
                const Rigidbody2D* rb = other->body_;
                if (!zone->isTrigger || &zone->gameObject() != &e->gameObject() || !rb ||
                    rb->body_->GetType() != b2_dynamicBody ||
                    std::find(pushed.begin(), pushed.end(), rb) != pushed.end())
                    continue;
                // Box2D clears forces after a step, so the push is given again while the pair
                // lasts.
                rb->body_->ApplyForceToCenter(force, true);
                // A body with several colliders in the zone is pushed once by this effector,
                // though another effector may push it again.
                pushed.push_back(rb);
            }
    }
}

void World2D::placeDrawnPoses(float remainder) {
    for (Rigidbody2D* rb : bodies_)
        rb->placeDrawnPose(remainder);
}

void World2D::step(float seconds) {
    world_.Step(seconds, velocityIterations, positionIterations);
}

// Covers colliders on this object alone, not those on its children, which have layers of their
// own. Pending colliders have no fixtures yet and are filtered when they get them.
void World2D::refilter(const GameObject& o) {
    for (Collider2D* c : colliders_)
        if (&c->gameObject() == &o)
            for (b2Fixture* f : c->fixtures_)
                f->Refilter();
}

void World2D::refilterAll() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_)
            f->Refilter();
}

} // namespace engine
