/*
 * Animates an object with one movement routine and three routines that vary the speed of each
 * axis. The movement routine records the starting position and speed, then on each pass advances a
 * phase per axis and places the object. The speed routines write the same speed vector that the
 * movement reads, so a change takes effect on its next pass. All of them run while isPlaying
 * holds.
 */
#include "game/objects/hover.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

#include <cmath>

namespace game {

void Hover::Play() {
    isPlaying = true;
    // Started first because it stores initialSpeed, which the Variate routines read back.
    startRoutine(Hover_Coroutine());
    for (int axis = 0; axis < 3; ++axis)
        startRoutine(Variate(axis));
}

float Hover::GetUpdateTime() const {
    const engine::Time& t = engine().time();
    return updateMode == UpdateMode::FixedUpdate ? t.physicsDelta : t.frameDelta;
}

void Hover::CircularProgression(float& _val, float _speed) const {
    // Keeps the phase near one turn, since sine repeats after it. A pass either wraps or advances:
    // at speed 2 and a 0.02 second frame it adds 0.04, so a full swing takes about 3.14 seconds.
    if (_val >= fullTurn)
        _val -= fullTurn;
    else
        _val += _speed * GetUpdateTime();
}

engine::Routine Hover::Hover_Coroutine() {
    initialSpeed = speed;
    initialPos = transform().localPosition();
    const engine::Vec3 min = initialPos - MakePositive(amplitude);
    const engine::Vec3 max = initialPos + MakePositive(amplitude);
    // At the parent's origin there is no direction to swing along: stay put rather than go NaN.
    engine::Vec3 d{0, 0, 0};
    if (useDirectionFromCenter && glm::length(initialPos) > 0) d = glm::normalize(initialPos);
    while (isPlaying) {
        CircularProgression(x, speed.x);
        CircularProgression(y, speed.y);
        CircularProgression(z, speed.z);
        if (movementType == MovementType::PingPong) {
            engine::Vec3 p = transform().position() + speed * GetUpdateTime();
            transform().setPosition(p);
            for (int a = 0; a < 3; ++a)
                if (p[a] <= min[a] || p[a] >= max[a]) speed[a] = -speed[a];
        } else if (useDirectionFromCenter) {
            // Offsets are computed from initialPos rather than added to the current position, so
            // errors do not build up. From a start of (3, 4, 0) the direction is (0.6, 0.8, 0),
            // and an amplitude of 1 swings up to 0.6 in x and 0.8 in y.
            transform().setLocalPosition(initialPos + engine::Vec3(d.x * std::sin(x) * amplitude.x,
                                                                   d.y * std::sin(y) * amplitude.y,
                                                                   d.z * std::sin(z) * amplitude.z));
        } else {
            // The game turns objects only about z, so forward stays +z.
            const float turn = glm::radians(transform().rotation());
            // The swing follows the object's own rotation: at 90 degrees right becomes (0, 1, 0)
            // and up becomes (-1, 0, 0).
            const engine::Vec3 right{std::cos(turn), std::sin(turn), 0},
                up{-std::sin(turn), std::cos(turn), 0};
            transform().setLocalPosition(initialPos + right * std::sin(x) * amplitude.x +
                                         up * std::sin(y) * amplitude.y +
                                         engine::Vec3(0, 0, 1) * std::sin(z) * amplitude.z);
        }
        if (updateMode == UpdateMode::FixedUpdate)
            co_await engine::nextPhysicsStep();
        else
            co_await engine::endOfFrame();
    }
}

engine::Routine Hover::Variate(int axis) {
    while (isPlaying) {
        // An axis with no time set keeps its speed unvaried. With 2 seconds before and 1 after, it
        // runs 2 seconds at the initial speed, 1 at the variation, and repeats.
        if (timeBeforeVariation[axis] <= 0) co_return;
        speed[axis] = initialSpeed[axis];
        co_await engine::waitSeconds(timeBeforeVariation[axis]);
        speed[axis] = variation[axis];
        co_await engine::waitSeconds(timeAfterVariation[axis]);
    }
}

} // namespace game
