/*
 * Turns single key, pad and touch changes into the state of one frame, and writes the same changes
 * to a journal when one is set. newFrame has to run before a frame's changes are fed in, since it
 * clears the pressed and released bits and the pointer events. Calls that change nothing, such as
 * a second keyDown for a held key, return early and leave no trace in the state or the journal.
 * Pads are tracked per device but journaled as a single pad.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

void InputState::newFrame() {
    keys_.pressed.reset();
    keys_.released.reset();
    padPressed_.reset();
    padReleased_.reset();
    pointerEvents_.clear();
    // Ended touches must go before the rest turn Stationary; the other way round they would lose
    // their Ended mark and stay in the list as live fingers.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_)
        t.phase = TouchPhase::Stationary;
}

// Stamps the event with the current journal frame, so callers leave that field alone. Without a
// journal it does nothing.
void InputState::note(ScriptEvent e) {
    if (!journal_) return;
    e.frame = journalFrame_;
    journal_->push_back(e);
}

void InputState::notePadConnected(bool connected) {
    // journalPad_ remembers what the journal was last told, so plugging in a second pad writes
    // nothing.
    if (!journal_ || journalPad_ == connected) return;
    journalPad_ = connected;
    note({.kind = connected ? ScriptEvent::Kind::PadConnect : ScriptEvent::Kind::PadDisconnect});
}

void InputState::setJournal(std::vector<ScriptEvent>* journal) {
    journal_ = journal;
    // A new journal knows of no pad yet; clearing this lets the connect event below be written
    // when pads are present. That event comes before the inputs the pads hold.
    journalPad_ = false;
    if (!journal_) return;
    for (std::size_t k = 0; k < keyCount; ++k)
        if (keys_.held[k] && !keyName(Key{int(k)}).empty())
            note({.kind = ScriptEvent::Kind::KeyDown, .key = Key{int(k)}});
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended)
            note({.kind = ScriptEvent::Kind::TouchDown, .fingerId = t.fingerId, .position = t.position});
    if (!pads_.empty()) notePadConnected(true);
    for (std::size_t i = 0; i < padInputCount; ++i)
        if (padHeld(static_cast<PadInput>(i)))
            note({.kind = ScriptEvent::Kind::PadDown, .pad = static_cast<PadInput>(i)});
}

void InputState::keyDown(Key key) {
    // Repeats while the key is held stop here, so pressed is set only by a real change. A key that
    // goes down and up within one frame ends with pressed and released both set and held clear.
    if (keys_.held[index(key)]) return;
    keys_.held.set(index(key));
    keys_.pressed.set(index(key));
    // A key without a name cannot be bound to anything, and a script could not name it.
    if (!keyName(key).empty()) note({.kind = ScriptEvent::Kind::KeyDown, .key = key});
}

void InputState::keyUp(Key key) {
    if (!keys_.held[index(key)]) return;
    keys_.held.reset(index(key));
    keys_.released.set(index(key));
    if (!keyName(key).empty()) note({.kind = ScriptEvent::Kind::KeyUp, .key = key});
}

void InputState::padConnected(int device) {
    pads_.try_emplace(device);
    notePadConnected(true);
}

void InputState::padDisconnected(int device) {
    auto it = pads_.find(device);
    if (it == pads_.end()) return;
    // Goes through padUp while the device is still in the map, so its inputs count as released
    // this frame and any needed PadUp events precede the disconnect. The disconnect is journaled
    // only when the last pad leaves.
    for (std::size_t i = 0; i < padInputCount; ++i)
        if (it->second[i]) padUp(device, static_cast<PadInput>(i));
    pads_.erase(device);
    if (pads_.empty()) notePadConnected(false);
}

void InputState::padDown(int device, PadInput input) {
    // Has to be read before the bit is set below, or this press itself would count as already
    // held.
    const bool wasHeld = padHeld(input);
    // Adds the device if it was never announced through padConnected, so it counts in padCount
    // from here on.
    auto& held = pads_[device];
    if (held[index(input)]) return;
    held.set(index(input));
    padPressed_.set(index(input));
    if (wasHeld) return;              // another pad holds it already: the script's one pad sees no change
    if (journal_) journalPad_ = true; // a script's press plugs its pad in
    note({.kind = ScriptEvent::Kind::PadDown, .pad = input});
}

void InputState::padUp(int device, PadInput input) {
    auto it = pads_.find(device);
    if (it == pads_.end() || !it->second[index(input)]) return;
    it->second.reset(index(input));
    padReleased_.set(index(input));
    // The bit is already cleared, so this asks about the other pads: if two hold A and one lets
    // go, no PadUp is written until the second does too.
    if (!padHeld(input)) note({.kind = ScriptEvent::Kind::PadUp, .pad = input});
}

bool InputState::padHeld(PadInput input) const {
    return std::any_of(pads_.begin(), pads_.end(), [&](const auto& p) { return p.second[index(input)]; });
}

// A finger lifted and put down again in one frame has two entries with the same id, one Ended and
// one Began; skipping Ended finds the current one. The pointer is good only until touches_ next
// grows or is pruned.
Touch* InputState::findLive(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

bool InputState::touching(int fingerId) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended;
    });
}

void InputState::touchDown(int fingerId, Vec2 position, bool mouse) {
    if (findLive(fingerId)) return;
    touches_.push_back({fingerId, position, TouchPhase::Began});
    pointerEvents_.push_back({fingerId, position, PointerPhase::Down, mouse});
    note({.kind = ScriptEvent::Kind::TouchDown, .fingerId = fingerId, .position = position, .mouse = mouse});
}

void InputState::touchMove(int fingerId, Vec2 position) {
    Touch* t = findLive(fingerId);
    if (!t || t->position == position) return;
    t->position = position;
    // A finger that lands and moves in the same frame stays Began, so its arrival isn't hidden;
    // the new position is still stored.
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    pointerEvents_.push_back({fingerId, position, PointerPhase::Move});
    note({.kind = ScriptEvent::Kind::TouchMove, .fingerId = fingerId, .position = position});
}

void InputState::touchUp(int fingerId) {
    Touch* t = findLive(fingerId);
    if (!t) return;
    // The entry stays at its last position until the next newFrame removes it, so readers can see
    // where the finger left.
    t->phase = TouchPhase::Ended;
    pointerEvents_.push_back({fingerId, t->position, PointerPhase::Up});
    note({.kind = ScriptEvent::Kind::TouchUp, .fingerId = fingerId});
}

} // namespace engine
