#pragma once
// An enemy built in code as the enemy templates build it (hub or kind, movement, attacks, life, a body
// and box on the enemy layer, the "EnemyAnimator" child with its sprite, and the view child), on the
// player rig's engine with the project's layer pairs that do not collide.
#include "engine/content/json_template.h"
#include "engine/content/registry.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_animations.h"
#include "game/enemies/enemy_attacks.h"
#include "game/enemies/enemy_behaviours.h"
#include "game/enemies/enemy_life.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/field_of_view.h"
#include "game/enemies/patrulla.h"
#include "game/enemies/register_enemies.h"
#include "game/enemies/rush.h"
#include "game/player/hitbox.h"
#include "game/player/register_player.h"
#include "tests/game/player/player_rig.h"

#include <functional>
#include <memory>

namespace test {

// The types the hand-written templates below name.
inline const engine::TypeRegistry& enemyTypes() {
    static const engine::TypeRegistry registry = [] {
        engine::TypeRegistry r;
        engine::registerPhysics(r);
        engine::registerRender(r);
        game::registerPlayer(r);
        game::registerEnemies(r);
        return r;
    }();
    return registry;
}

inline engine::TemplateRef templateOf(const std::string& name, const char* json) {
    engine::TemplateRef r;
    r.name = name;
    r.value = std::make_shared<engine::JsonTemplate>(
        name, std::vector<engine::Json>{engine::Json::parse(json)}, enemyTypes(), nullptr);
    return r;
}

struct EnemyObjects {
    GameObject* body = nullptr;
    GameObject* visual = nullptr;
    GameObject* view = nullptr;
    game::Enemy* enemy = nullptr;
    game::EnemyMovement* movement = nullptr;
    game::EnemyAttacks* attacks = nullptr;
    game::EnemyLife* life = nullptr;
    game::EnemyAnimations* animations = nullptr;
    game::FieldOfView* fov = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Rigidbody2D* rb = nullptr;
};

// Tall enough that the low wall ray, 1 below the middle, runs above the ground.
constexpr float enemyHeight = 2.2f;

// A trigger box with a Hitbox and a picture that strikes hide; the picture of a projectile.
inline const engine::TemplateRef& hitboxTemplate() {
    static const engine::TemplateRef t = templateOf("hitbox", R"({"name": "Hitbox", "components": [
        {"type": "BoxCollider2D", "isTrigger": true}, {"type": "SpriteRenderer"}, {"type": "Hitbox"}]})");
    return t;
}
inline const engine::TemplateRef& pictureTemplate() {
    static const engine::TemplateRef t =
        templateOf("picture", R"({"name": "Picture", "components": [{"type": "SpriteRenderer"}]})");
    return t;
}

inline std::shared_ptr<game::EnemyData> enemyData(game::EnemyKind kind) {
    auto d = std::make_shared<game::EnemyData>();
    d->type = kind;
    d->speed = 2;
    d->fieldOfView = 30;
    d->distanceOfView = 6;
    d->distanceOfHit = 2;
    d->cooldownTime = 1;
    return d;
}

// An enemy standing with its box's bottom at `feet`, with the hub `Hub` (or one of its kinds); `extra`
// adds anything else (a behaviour, a driver) before the creation batch ends.
template <class Hub = game::Enemy>
EnemyObjects buildEnemy(engine::Engine& engine, const std::string& name, Vec2 feet, game::EnemyKind kind,
                        const std::function<void(EnemyObjects&)>& extra = {}) {
    EnemyObjects o;
    engine.beginBatch();
    o.body = &engine.createObject(name);
    o.body->tag = game::GlobalValues::enemy_tag;
    o.body->setLayer(test::shippedLayers().enemy);
    o.body->transform().setPosition(feet + Vec2(0, enemyHeight / 2 + 0.005f));
    o.rb = &o.body->addComponent<engine::Rigidbody2D>();
    o.rb->fixedRotation = true;
    o.body->addComponent<engine::BoxCollider2D>().size = {0.8f, enemyHeight};
    auto& hub = o.body->addComponent<Hub>();
    o.enemy = &hub;
    hub.data.value = enemyData(kind);
    o.movement = &o.body->addComponent<game::EnemyMovement>();
    o.attacks = &o.body->addComponent<game::EnemyAttacks>();
    o.attacks->hitboxPrefab = hitboxTemplate();
    o.attacks->proyectilePrefab = pictureTemplate();
    o.life = &o.body->addComponent<game::EnemyLife>();
    o.visual = &engine.createObject("EnemyAnimator", o.body);
    o.sprite = &o.visual->addComponent<engine::SpriteRenderer>();
    o.visual->addComponent<engine::Animator>();
    o.animations = &o.visual->addComponent<game::EnemyAnimations>();
    o.view = &engine.createObject("View", o.body);
    o.fov = &o.view->addComponent<game::FieldOfView>();
    o.fov->layerMask = 1u << 8;
    hub.fieldOfView = o.fov;
    if (extra) extra(o);
    engine.endBatch();
    return o;
}

class EnemyRig : public PlayerRig {
  public:
    static constexpr float height = enemyHeight;

    template <class Hub = game::Enemy>
    EnemyObjects enemy(Vec2 feet, game::EnemyKind kind,
                       const std::function<void(EnemyObjects&)>& extra = {}) {
        return buildEnemy<Hub>(engine, "Enemy" + std::to_string(count_++), feet, kind, extra);
    }

    // A wall of the walkable layer standing on y = 0, its near face at x.
    GameObject& wall(float x, float tall = 4) {
        GameObject& w = engine.createObject("Wall");
        w.setLayer(8);
        w.transform().setPosition(Vec2(x + 0.5f, tall / 2));
        w.addComponent<engine::BoxCollider2D>().size = {1, tall};
        return w;
    }

    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    const engine::TemplateRef& hitbox = hitboxTemplate();
    const engine::TemplateRef& picture = pictureTemplate();

  private:
    int count_ = 0;
};

} // namespace test
