#pragma once
// Music written as note patterns: channels of notes on a grid of steps, each channel played by an
// instrument. A song is made to loop: notes still sounding at the end ring on into its start.
#include "engine/audio/sound.h"
#include "engine/audio/synth.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Instrument {
    Tone tone;      // its frequency is the pitch of a hit ("x"); notes bring their own
    float gate = 1; // share of each note's length the key is held
};

struct Note {
    int step = 0;        // where it starts
    int steps = 1;       // how long it lasts
    float frequency = 0; // Hz; 0 plays the instrument at its own pitch
};

struct Channel {
    std::string instrument;
    float volume = 1;
    std::vector<Note> notes;
    int steps = 0; // the pattern's length; a shorter channel repeats to fill the song
};

struct Song {
    float tempo = 120; // beats per minute
    int stepsPerBeat = 4;
    float volume = 1;
    std::map<std::string, Instrument, std::less<>> instruments;
    std::vector<Channel> channels;

    int steps() const;          // the longest channel
    double stepSeconds() const; // length of one step
};

// "A4" is 440 Hz; names are a letter A-G, an optional # or b, and an octave number ("C4", "F#3", "Bb2").
std::optional<float> noteFrequency(std::string_view name);

// Renders one loop of the song. Each distinct note of an instrument is synthesized once.
Sound synthesize(const Song& song);

} // namespace engine
