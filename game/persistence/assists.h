#pragma once
// The assist options a player may turn on in the pause panel: a slower game, no damage and forgiving
// jumps (a jump pressed shortly before landing, or shortly after walking off an edge, still jumps).
// They are kept in the device store, all off by default:
//
//   assist_speed           int   game speed in percent: 50, 70 or 100
//   assist_noDamage        int   1: nothing hurts the player
//   assist_forgivingJumps  int   1: jumps are forgiving
//
// A run during which any assist was on is an assisted run: its time is marked and kept apart from
// the best times (SaveLoadManager::SaveClear).
namespace game {

struct Assists {
    static constexpr int speeds[] = {100, 70, 50}; // the order the speed button steps through
    static constexpr float forgivingJumpSeconds = 0.1f;

    int speedPercent = 100;
    bool noDamage = false;
    bool forgivingJumps = false;

    bool any() const { return speedPercent != 100 || noDamage || forgivingJumps; }
    float timeScale() const { return static_cast<float>(speedPercent) / 100.0f; }
    // The speed after this one in `speeds`, round.
    int nextSpeed() const;
    friend bool operator==(const Assists&, const Assists&) = default;

    // The stored options (a speed that is none of `speeds` counts as 100); all off without a store.
    static Assists Stored();
    // Stores the options in one write; the running run becomes assisted if any is on.
    static void Store(const Assists& _assists);
    // A level run starts: it is assisted from here on if any stored option is on.
    static void StartRun();
    static bool RunIsAssisted() { return runAssisted; }

  private:
    inline static bool runAssisted = false;
};

} // namespace game
