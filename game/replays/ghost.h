#pragma once
// The ghost of the best run: a translucent copy of the player that shows, frame by frame, where the
// best run's player was and what she looked like at the same level time (recorded, not simulated).
// The game's pause stops it with the level clock; the game-speed assist slows it with the game.
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/replays/replay.h"

#include <memory>
#include <vector>

namespace game {

class Ghost : public engine::Component {
  public:
    inline static engine::Ref<Ghost> Instance; // the ghost of the running level, if any
    static constexpr float opacity = 0.45f;

    // The option stored under "ghost": 0 hides the ghost; nothing stored shows it.
    static bool Shown();
    static void SetShown(bool _shown);

    // `_sprites` are the run's sprites in the order of its names.
    void Follow(std::shared_ptr<const Replay> _run, std::vector<engine::Sprite> _sprites);
    // The sample shown now; -1 before the run's first frame.
    int shownSample() const { return sample_; }

    void onCreate() override;
    void onLateUpdate() override;

  private:
    void show();

    std::shared_ptr<const Replay> run_;
    std::vector<engine::Sprite> sprites_;
    double elapsed_ = 0; // the level's scaled time, added up as the recorder added it
    int sample_ = -1;
};

} // namespace game
