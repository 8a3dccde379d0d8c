/*
 * Reads and writes the assist options in the device store, and tracks whether the current run has
 * used any. StartRun sets that mark afresh from the stored options, and Store can then only raise
 * it.
 */
#include "game/persistence/assists.h"

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {
constexpr const char* speedKey = "assist_speed";
constexpr const char* noDamageKey = "assist_noDamage";
constexpr const char* forgivingJumpsKey = "assist_forgivingJumps";

engine::Prefs* store() {
    return engine::Engine::exists() ? engine::Engine::current().system<engine::Prefs>() : nullptr;
}
} // namespace

int Assists::nextSpeed() const {
    const int* at = std::find(std::begin(speeds), std::end(speeds), speedPercent);
    // 100 gives 70, 70 gives 50, and 50 wraps to 100; a speed not in the list also gives 100.
    return at == std::end(speeds) || at + 1 == std::end(speeds) ? speeds[0] : *(at + 1);
}

Assists Assists::Stored() {
    Assists a;
    const engine::Prefs* s = store();
    if (!s) return a;
    const int speed = s->getInt(speedKey, 100);
    a.speedPercent = std::find(std::begin(speeds), std::end(speeds), speed) == std::end(speeds) ? 100 : speed;
    a.noDamage = s->getInt(noDamageKey, 0) > 0;
    a.forgivingJumps = s->getInt(forgivingJumpsKey, 0) > 0;
    return a;
}

void Assists::Store(const Assists& _assists) {
    if (engine::Prefs* s = store()) {
        engine::Prefs::Transaction write(*s);
        s->setInt(speedKey, _assists.speedPercent);
        s->setInt(noDamageKey, _assists.noDamage ? 1 : 0);
        s->setInt(forgivingJumpsKey, _assists.forgivingJumps ? 1 : 0);
    }
    // Switching every assist off mid-run keeps the mark, because the old value is or-ed in.
    runAssisted = runAssisted || _assists.any();
}

void Assists::StartRun() {
    runAssisted = Stored().any();
}

} // namespace game
