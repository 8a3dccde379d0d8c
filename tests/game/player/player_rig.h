/*
 * Assembles a playable character from engine components and gives tests one object to drive it
 * with. PlayerRig owns the engine and adds physics, tweens and audio to it; spawn then has
 * buildPlayer create the object tree and record pointers to its parts in PlayerObjects. A test
 * changes those parts directly, advances time with step or frames, and reads the result through
 * the same pointers. The protagonist's sex and sword flag are static and shared by all rigs in the
 * process, so the constructor resets them before a player is built.
 */
#pragma once
// A player built in code as the player template builds it, on an engine with physics, tweens and
// sound, plus floors and zones to put around it.
#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/global_values.h"
#include "game/player/player.h"
#include "game/player/player_animations.h"
#include "game/player/player_attack.h"
#include "game/player/player_life.h"
#include "game/player/player_movement.h"
#include "game/player/player_stealth.h"
#include "tests/game/shipped_layers.h"

#include <memory>

namespace test {

using engine::GameObject;
using engine::Vec2;

// One clip per state, of one frame named "female/<clip>", every state reached from any state by the
// trigger of its own name, the way the shipped controllers are laid out.
inline std::shared_ptr<engine::AnimatorController> playerController() {
    auto c = std::make_shared<engine::AnimatorController>();
    // The second word serves as both clip name and trigger name. Walk, for example, gets a clip
    // "walk" showing "female/walk" and a transition from any state on the trigger "walk".
    const std::pair<const char*, const char*> states[] = {
        {"Idle", "idle"}, {"Walk", "walk"}, {"Jump", "jump"},     {"Fall", "fall"},          {"Land", "land"},
        {"Hurt", "hurt"}, {"Die", "die"},   {"Attack", "attack"}, {"AirAttack", "airAttack"}};
    for (auto [state, trigger] : states) {
        c->clips.push_back(
            {trigger, {engine::Sprite{.name = std::string("female/") + trigger}}, 12, true, {}});
        c->states.push_back({state, "", trigger, 1, {}});
        c->anyState.push_back({state, trigger});
    }
    return c;
}

// The same graph with every clip showing "<prefix>/<clip>" instead.
inline std::shared_ptr<engine::AnimatorOverride> overrideOf(std::shared_ptr<engine::AnimatorController> base,
                                                            const std::string& prefix) {
    // The clips are copied before their frames are replaced, so the base controller stays as it
    // was. Clip names are kept, because they tie a replacement to the clip it stands for: with the
    // prefix "male", "walk" keeps its name and shows "male/walk".
    auto o = std::make_shared<engine::AnimatorOverride>();
    o->base.value = base;
    for (const auto& clip : base->clips) {
        o->clips.push_back(clip);
        o->clips.back().frames = {engine::Sprite{.name = prefix + "/" + clip.name}};
    }
    return o;
}

// Plain pointers that own nothing: the engine holds the objects, so they are valid only while it
// lives and the objects are not destroyed. A part that was not looked up stays null.
struct PlayerObjects {
    GameObject* body = nullptr;
    GameObject* hurtbox = nullptr;
    GameObject* visual = nullptr;
    game::Player* player = nullptr;
    game::PlayerMovement* movement = nullptr;
    game::PlayerLife* life = nullptr;
    game::PlayerStealth* stealth = nullptr;
    game::PlayerAnimations* animations = nullptr;
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Rigidbody2D* rb = nullptr;
};

// Builds the player's objects (tagged, layered and equipped as in content/templates/player.json).
inline PlayerObjects buildPlayer(engine::Engine& e, Vec2 at, bool withAttack = false) {
    // Built on the first call and then shared by the players of later rigs, so a test must not
    // alter them. The three overrides rest on the same female graph, which keeps states and
    // triggers identical whatever art is shown.
    static const auto female = playerController();
    static const auto male = overrideOf(female, "male");
    static const auto femaleSword = overrideOf(female, "femaleSword");
    static const auto maleSword = overrideOf(female, "maleSword");
    PlayerObjects p;
    // Nothing added below starts before endBatch. The components can therefore look for the hurt
    // box, the sprite and the controllers when they start, although the body is created first.
    e.beginBatch();
    p.body = &e.createObject("Player");
    p.body->tag = game::GlobalValues::player_tag;
    p.body->setLayer(test::shippedLayers().playerShown);
    p.body->transform().setPosition(at);
    p.rb = &p.body->addComponent<engine::Rigidbody2D>();
    p.rb->fixedRotation = true;
    p.rb->interpolation = engine::RigidbodyInterpolation::Interpolate;
    p.body->addComponent<engine::BoxCollider2D>().size = {0.8f, 1.4f};
    p.player = &p.body->addComponent<game::Player>();
    p.movement = &p.body->addComponent<game::PlayerMovement>();
    if (withAttack) p.body->addComponent<game::PlayerAttack>();

    p.hurtbox = &e.createObject("PlayerHurtbox", p.body);
    p.hurtbox->tag = game::GlobalValues::playerHurtbox_tag;
    p.hurtbox->setLayer(test::shippedLayers().playerShown);
    auto& trigger = p.hurtbox->addComponent<engine::BoxCollider2D>();
    // Narrower than the body's 0.8, which lets a test place a zone that touches the body but not
    // the hurt box.
    trigger.size = {0.6f, 1.2f};
    trigger.isTrigger = true;
    p.life = &p.hurtbox->addComponent<game::PlayerLife>();
    p.stealth = &p.hurtbox->addComponent<game::PlayerStealth>();

    // The picture is a child of its own beside the hurt box, so its layer can stay the same when
    // the other two are hidden.
    p.visual = &e.createObject("Sprite", p.body);
    p.visual->setLayer(test::shippedLayers().playerShown);
    p.sprite = &p.visual->addComponent<engine::SpriteRenderer>();
    p.animator = &p.visual->addComponent<engine::Animator>();
    p.animations = &p.visual->addComponent<game::PlayerAnimations>();
    p.animations->femaleRuntimeAnimatorController.value = female;
    p.animations->maleAnimatorOverrideController.value = male;
    p.animations->femaleSwordAOC.value = femaleSword;
    p.animations->maleSwordAOC.value = maleSword;
    e.endBatch();
    return p;
}

class PlayerRig {
  public:
    // The members below are initialised before this body runs, so the audio system exists when its
    // library is filled. The sounds are loaded before the manager that plays them is created.
    PlayerRig() {
        game::Player::sex = game::Sex::Female;
        game::Player::hasSword = false;
        audio.library().loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/audio");
        engine.createObject("Audio").addComponent<game::AudioManager>();
    }

    // A static box on the walkable layer, given by its top edge's middle.
    GameObject& floor(Vec2 topMiddle, float width = 40, float height = 1) {
        GameObject& f = engine.createObject("Floor");
        f.setLayer(8);
        // The position is the box's centre, so it lies half the height below the requested top. A
        // top at y 3 with height 3 gives a centre at 1.5 and a box from 0 to 3.
        f.transform().setPosition(topMiddle - Vec2(0, height / 2));
        f.addComponent<engine::BoxCollider2D>().size = {width, height};
        return f;
    }

    // The player standing with its box's bottom edge at `feet`.
    PlayerObjects& spawn(Vec2 feet, bool withAttack = false) {
        // Half the box's height of 1.4 lifts the centre above the feet, and the extra 0.005 keeps
        // the box from starting inside the floor. The rig has a single record: a second spawn
        // overwrites it, and references returned earlier then show the new player.
        p = buildPlayer(engine, feet + Vec2(0, 0.7f + 0.005f), withAttack);
        return p;
    }

    // A frame here is shorter than a physics step of 0.02 s, so some frames hold no step. Use step
    // when the number of physics steps matters.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1 / 60.f);
    }
    // One frame that holds exactly one physics step.
    void step() { engine.frame(engine.time().physicsDelta); }

    // The clip's id is its index in the manager's items, so the order of the two must agree.
    bool playing(game::ClipId id) const {
        const auto& item = game::AudioManager::Instance->audioItems[std::size_t(id)];
        return item.sound->getComponent<engine::SoundEmitter>()->isPlaying();
    }
    // Lets a test tell a new start of a clip from one that is still sounding.
    void silence(game::ClipId id) {
        game::AudioManager::Instance->audioItems[std::size_t(id)]
            .sound->getComponent<engine::SoundEmitter>()
            ->stop();
    }

    // Members are initialised in the order written, and the systems below are built on the engine,
    // so it has to come first. It also owns them; the members beside it are references.
    engine::Engine engine;
    engine::PhysicsSystem& physics =
        engine.addSystem(std::make_unique<engine::PhysicsSystem>(engine, test::shippedPhysics()));
    engine::TweenSystem& tween = engine.addSystem(std::make_unique<engine::TweenSystem>(engine));
    engine::AudioSystem& audio =
        engine.addSystem(std::make_unique<engine::AudioSystem>(engine, engine::AudioSettings{false}));
    PlayerObjects p;
};

} // namespace test
