/*
 * Plays a recorded track back on a sprite by adding up scaled frame time and showing the latest
 * sample that time has reached. Follow supplies the run and its sprites and rewinds; until then
 * the late update does nothing. The on/off option lives in Prefs and is also applied to the
 * current Instance.
 */
#include "game/replays/ghost.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {
constexpr const char* shownKey = "ghost";

// Null without an engine or without Prefs; Shown then answers true and SetShown stores nothing.
engine::Prefs* store() {
    return engine::Engine::exists() ? engine::Engine::current().system<engine::Prefs>() : nullptr;
}
} // namespace

bool Ghost::Shown() {
    const engine::Prefs* s = store();
    return !s || s->getInt(shownKey, 1) != 0;
}

void Ghost::SetShown(bool _shown) {
    if (engine::Prefs* s = store()) s->setInt(shownKey, _shown ? 1 : 0);
    if (Ghost* ghost = Instance.get()) ghost->gameObject().setActive(_shown);
}

void Ghost::onCreate() {
    Instance = this;
}

void Ghost::Follow(std::shared_ptr<const Replay> _run, std::vector<engine::Sprite> _sprites) {
    run_ = std::move(_run);
    sprites_ = std::move(_sprites);
    elapsed_ = 0;
    sample_ = -1;
    show();
}

// One long frame may pass several samples. With times 0.02, 0.04 and 0.06 and 0.05 elapsed,
// sample_ stops at 1; after the end the last sample stays.
void Ghost::onLateUpdate() {
    if (!run_) return;
    elapsed_ += engine::gameTime().frameDelta;
    const auto& track = run_->track;
    // The recorder summed the same deltas in the same order: equal times meet exactly.
    while (sample_ + 1 < static_cast<int>(track.size()) &&
           track[static_cast<std::size_t>(sample_ + 1)].time <= static_cast<float>(elapsed_))
        ++sample_;
    show();
}

void Ghost::show() {
    auto* renderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    if (sample_ < 0 || !run_) {
        renderer->visible = false;
        return;
    }
    const GhostSample& s = run_->track[static_cast<std::size_t>(sample_)];
    transform().setPosition({s.x, s.y, 0});
    // An index of -1 or one beyond sprites_ hides the picture for that sample, which also guards
    // the lookup below.
    renderer->visible = s.sprite >= 0 && s.sprite < static_cast<int>(sprites_.size());
    if (renderer->visible) renderer->sprite = sprites_[static_cast<std::size_t>(s.sprite)];
    renderer->flipX = s.flipX;
}

} // namespace game
