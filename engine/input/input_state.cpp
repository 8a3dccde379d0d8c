#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

void InputState::newFrame() {
    keys_.pressed.reset();
    keys_.released.reset();
    padPressed_.reset();
    padReleased_.reset();
    pointerEvents_.clear();
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_)
        t.phase = TouchPhase::Stationary;
}

void InputState::keyDown(Key key) {
    if (keys_.held[index(key)]) return;
    keys_.held.set(index(key));
    keys_.pressed.set(index(key));
}

void InputState::keyUp(Key key) {
    if (!keys_.held[index(key)]) return;
    keys_.held.reset(index(key));
    keys_.released.set(index(key));
}

void InputState::padConnected(int device) {
    pads_.try_emplace(device);
}

void InputState::padDisconnected(int device) {
    auto it = pads_.find(device);
    if (it == pads_.end()) return;
    for (std::size_t i = 0; i < padInputCount; ++i)
        if (it->second[i]) padUp(device, static_cast<PadInput>(i));
    pads_.erase(device);
}

void InputState::padDown(int device, PadInput input) {
    auto& held = pads_[device];
    if (held[index(input)]) return;
    held.set(index(input));
    padPressed_.set(index(input));
}

void InputState::padUp(int device, PadInput input) {
    auto it = pads_.find(device);
    if (it == pads_.end() || !it->second[index(input)]) return;
    it->second.reset(index(input));
    padReleased_.set(index(input));
}

bool InputState::padHeld(PadInput input) const {
    return std::any_of(pads_.begin(), pads_.end(), [&](const auto& p) { return p.second[index(input)]; });
}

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
}

void InputState::touchMove(int fingerId, Vec2 position) {
    Touch* t = findLive(fingerId);
    if (!t || t->position == position) return;
    t->position = position;
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    pointerEvents_.push_back({fingerId, position, PointerPhase::Move});
}

void InputState::touchUp(int fingerId) {
    Touch* t = findLive(fingerId);
    if (!t) return;
    t->phase = TouchPhase::Ended;
    pointerEvents_.push_back({fingerId, t->position, PointerPhase::Up});
}

} // namespace engine
