#pragma once
// A recorded level run: what a replay needs to play it again exactly (the level, the protagonist, the
// assists, the clock it started with, the input of every frame and every frame's delta) and what the
// next runs race against (the player's position and picture per frame, the time at each room exit).
//
// On disk (replay_file.h) it is a text header and one JSON object:
//
//   umbral-replay 1 crc32 0a1b2c3d
//   {"scene": "tutorial", "sex": "Female", "hasSword": false, "startRoom": -1,
//    "assists": {"speedPercent": 100, "noDamage": false, "forgivingJumps": false}, "assisted": false,
//    "content": "5f3e...", "clock": {...}, "frames": 1810, "deltas": [[1810, 0.016666668]],
//    "focusPauses": [], "input": "0 key down D\n...", "sprites": ["player/ilyanqui/idle_0", ...],
//    "track": [[time, x, y, sprite, flip], ...], "splits": [[room, seconds], ...], "clearTime": 30.2}
//
// The crc32 covers the JSON text, so a file torn or changed on disk is refused, never played wrongly.
#include "engine/core/engine.h"
#include "game/foundation/sides.h"
#include "game/persistence/assists.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

struct GhostSample {
    float time = 0; // the level's scaled time at the end of the frame
    float x = 0, y = 0;
    int sprite = -1; // index into Replay::sprites; -1: nothing shown
    bool flipX = false;
};

struct Split {
    int room = 0;      // the room left
    float seconds = 0; // the level clock then
};

struct Replay {
    static constexpr int version = 1;

    std::string scene;
    Sex sex = Sex::Female;
    bool hasSword = false;
    int startRoom = -1;    // the stage select's pending room jump; -1 for none
    Assists assists;       // at the start of the run
    bool assisted = false; // an assist was on at some point of the run
    std::string content;   // ContentHash of the content the run was played with
    engine::Engine::Clock clock;
    long frames = 0;
    // Frame deltas (unscaled seconds), run-length coded: a count of frames and their delta.
    std::vector<std::pair<long, float>> deltas;
    std::vector<long> focusPauses; // frames at whose start the window's focus loss paused the game
    std::string input;             // the input script of the run
    std::vector<std::string> sprites;
    std::vector<GhostSample> track; // one per frame
    std::vector<Split> splits;
    std::optional<float> clearTime; // none: the run was left before the end

    // The unscaled delta of frame `frame` (the last one's after the end).
    float delta(long frame) const;
    void addDelta(float seconds);
    const Split* splitFor(int room) const;
};

} // namespace game
