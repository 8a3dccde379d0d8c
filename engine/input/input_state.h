#pragma once
// What the player is doing with keys, touches and gamepads during one frame. Devices or an input
// script feed it; the rest of the engine only reads it.
#include "engine/core/math.h"
#include "engine/input/input_names.h"
#include "engine/input/input_script.h" // the events a journal keeps
#include "engine/ui/pointer.h"         // the finger changes the UI takes

#include <bitset>
#include <map>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen (the mouse's left button counts as one). Positions are window-normalized:
// (0, 0) is the top-left corner, (1, 1) the bottom-right one. A finger that left the screen stays in
// the list for that one frame with the phase Ended.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
  public:
    // Forgets what happened in the previous frame; held keys, buttons and fingers stay.
    void newFrame();

    void keyDown(Key key);
    void keyUp(Key key);
    bool keyHeld(Key key) const { return keys_.held[index(key)]; }
    bool keyPressed(Key key) const { return keys_.pressed[index(key)]; }
    bool keyReleased(Key key) const { return keys_.released[index(key)]; }

    // Gamepads are told apart by a device number; a pad input is held when any pad holds it.
    void padConnected(int device);
    void padDisconnected(int device); // releases what that pad held
    void padDown(int device, PadInput input);
    void padUp(int device, PadInput input);
    bool padHeld(PadInput input) const;
    bool padPressed(PadInput input) const { return padPressed_[index(input)]; }
    bool padReleased(PadInput input) const { return padReleased_[index(input)]; }
    int padCount() const { return static_cast<int>(pads_.size()); }

    void touchDown(int fingerId, Vec2 position, bool mouse = false);
    void touchMove(int fingerId, Vec2 position);
    void touchUp(int fingerId);
    const std::vector<Touch>& touches() const { return touches_; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    // The finger is on the screen (not ended this frame).
    bool touching(int fingerId) const;

    // From now on every change is also written to `journal` as the script events that make it (a
    // replay's input), numbered `frame`; null stops. Real pads count as the script's one pad. What is
    // held when the journal starts is written first, as going down.
    void setJournal(std::vector<ScriptEvent>* journal);
    void setJournalFrame(long frame) { journalFrame_ = frame; }

  private:
    struct KeyBits {
        std::bitset<keyCount> held, pressed, released;
    };
    static std::size_t index(Key key) { return static_cast<std::size_t>(key.code) % keyCount; }
    static std::size_t index(PadInput input) { return static_cast<std::size_t>(input); }
    Touch* findLive(int fingerId);
    void note(ScriptEvent e);
    void notePadConnected(bool connected);

    KeyBits keys_;
    std::map<int, std::bitset<padInputCount>> pads_;
    std::bitset<padInputCount> padPressed_, padReleased_;
    std::vector<Touch> touches_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<ScriptEvent>* journal_ = nullptr;
    long journalFrame_ = 0;
    bool journalPad_ = false; // the journal's pad is plugged in
};

} // namespace engine
