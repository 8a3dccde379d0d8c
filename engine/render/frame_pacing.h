#pragma once
// Frame timing on a real display. A display shows a frame only at a refresh, so a frame really lasts a
// whole number of refresh periods, while the time measured around a vsync wobbles by a fraction of a
// millisecond. Handing that wobble to the game would make motion uneven; a measurement this close to
// a whole number of refreshes is taken as exactly that.
//
// Without a working vsync the window sleeps between frames on an even beat, one budget apart (a frame
// that came in late starts the beat afresh), so that an idle menu does not spin a phone's CPU.
#include <cstdint>

namespace engine {

constexpr int fallbackRefreshRate = 60; // when the display does not tell its own

// The frame delta to give the game for a measured one.
double snapToRefreshes(double measuredSeconds, double refreshSeconds);

// When the frame after this one is due, given when this one was due and when it is now (any clock).
std::uint64_t nextFrameDue(std::uint64_t due, std::uint64_t now, std::uint64_t budget);

} // namespace engine
