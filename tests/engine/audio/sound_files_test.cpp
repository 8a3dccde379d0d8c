/*
 * Checks how JSON becomes sound effects and songs, and how bad input is reported. readEffect and
 * readSong take parsed JSON and a file name, and return a value that tests false on failure, with
 * messages added to the caller's error list; readSoundFile starts from raw text instead. The
 * bad-input cases compare the first message in full, so its wording, field path and stated range
 * are all fixed by these tests.
 */
#include "engine/audio/sound_files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

TEST(SoundFiles, AnEffectReadsEveryField) {
    std::vector<std::string> errors;
    auto e = readEffect(nlohmann::json::parse(R"({
        "volume": 0.5,
        "layers": [{"wave": "triangle", "duty": 0.3, "frequency": 300, "frequencyEnd": 600, "slideTime": 0.1,
                    "attack": 0.01, "decay": 0.02, "sustain": 0.4, "release": 0.05, "hold": 0.2, "delay": 0.1,
                    "volume": 0.8, "seed": 9, "vibrato": {"depth": 1, "rate": 7, "delay": 0.05},
                    "filter": {"type": "highpass", "cutoff": 500, "cutoffEnd": 2000, "resonance": 0.2}}]})"),
                        "jump.json", errors);
    // The streamed errors.front() is evaluated only when the assertion fails, so the empty list
    // left by a good read is not touched.
    ASSERT_TRUE(e) << errors.front();
    EXPECT_FLOAT_EQ(e->volume, 0.5f);
    const EffectLayer& l = e->layers.at(0);
    EXPECT_EQ(l.tone.wave, Waveform::Triangle);
    EXPECT_FLOAT_EQ(l.tone.frequencyEnd, 600);
    EXPECT_FLOAT_EQ(l.tone.envelope.sustain, 0.4f);
    EXPECT_FLOAT_EQ(l.hold, 0.2f);
    EXPECT_FLOAT_EQ(l.delay, 0.1f);
    EXPECT_EQ(l.tone.seed, 9u);
    EXPECT_FLOAT_EQ(l.tone.vibrato.rate, 7);
    EXPECT_EQ(l.tone.filter.kind, FilterKind::HighPass);
    EXPECT_FLOAT_EQ(l.tone.filter.cutoffEnd, 2000);
}

TEST(SoundFiles, ASongReadsInstrumentsChannelsAndNotes) {
    std::vector<std::string> errors;
    auto s = readSong(nlohmann::json::parse(R"({
        "tempo": 90, "stepsPerBeat": 2, "volume": 0.7,
        "instruments": {"bass": {"wave": "saw", "gate": 0.5}, "kick": {"wave": "sine", "frequency": 60}},
        "channels": [{"instrument": "bass", "volume": 0.4, "notes": ["C2 - . E2", "| G2 - - -"]},
                     {"instrument": "kick", "notes": ["x . x ."]}]})"),
                      "song.json", errors);
    ASSERT_TRUE(s) << errors.front();
    EXPECT_FLOAT_EQ(s->tempo, 90);
    EXPECT_EQ(s->stepsPerBeat, 2);
    EXPECT_FLOAT_EQ(s->instruments.at("bass").gate, 0.5f);
    const Channel& bass = s->channels.at(0);
    // Two strings of four steps make eight. The '|' takes up no step, and step numbers run on from
    // one string to the next.
    EXPECT_EQ(bass.steps, 8);
    // C2 with its '-' is a note at step 0 lasting 2, '.' leaves step 2 silent, E2 starts at step
    // 3, and G2 at step 4 is stretched to 4 steps by three '-'. Rests and holds add no notes of
    // their own, hence three.
    ASSERT_EQ(bass.notes.size(), 3u);
    EXPECT_EQ(bass.notes[0].steps, 2);
    EXPECT_EQ(bass.notes[1].step, 3);
    EXPECT_EQ(bass.notes[2].step, 4);
    EXPECT_EQ(bass.notes[2].steps, 4);
    EXPECT_NEAR(bass.notes[2].frequency, 98.0f, 0.1f);
    // An 'x' is stored with frequency 0, which synthesize takes to mean the instrument's own
    // pitch, 60 Hz for this kick.
    EXPECT_EQ(s->channels.at(1).notes.at(1).frequency, 0);
    // The kick has 4 steps and the bass 8; the song's length is that of the longest channel.
    EXPECT_EQ(s->steps(), 8);
}

// One bad input and the exact first message it must give. The pointers refer to string literals,
// which live as long as the program, so copies made by the test framework stay valid.
struct BadFile {
    const char* json;
    const char* error;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as BadFile. With it, a listed or failing case shows its expected message instead of
// raw bytes.
void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.error;
}

class BadEffects : public testing::TestWithParam<BadFile> {};

TEST_P(BadEffects, NameTheFileAndTheField) {
    std::vector<std::string> errors;
    EXPECT_FALSE(readEffect(nlohmann::json::parse(GetParam().json), "sfx/Hit.json", errors));
    // Stops here when no message was added, since errors[0] on an empty vector would be undefined
    // behaviour.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], GetParam().error);
}

// Paths count from zero: the sustain case puts a valid empty layer first, so its error must name
// layers[1]. A seed must fit 32 unsigned bits, hence the limit 4294967295. "gate" is accepted for
// a song's instrument but is an unknown field in an effect's layer. A filter without a type is
// refused even when its cutoff is good.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadEffects,
    testing::Values(
        BadFile{R"([])", "sfx/Hit.json: must be an object"},
        BadFile{R"({"layers": []})", "sfx/Hit.json: layers: must be a list of one or more tones"},
        BadFile{R"({"layer": []})", "sfx/Hit.json: layer: unknown field (known fields: volume, layers)"},
        BadFile{R"({"layers": [{"wave": "sqare"}]})",
                "sfx/Hit.json: layers[0].wave: unknown waveform \"sqare\" (expected square, triangle, saw, "
                "sine or noise)"},
        BadFile{R"({"layers": [{"frequency": "high"}]})",
                "sfx/Hit.json: layers[0].frequency: must be a number from 1 to 100000"},
        BadFile{R"({"layers": [{}, {"sustain": 2}]})",
                "sfx/Hit.json: layers[1].sustain: must be a number from 0 to 1"},
        BadFile{R"({"layers": [{"seed": 1.5}]})",
                "sfx/Hit.json: layers[0].seed: must be a whole number from 0 to 4294967295"},
        BadFile{
            R"({"layers": [{"gate": 1}]})",
            "sfx/Hit.json: layers[0].gate: unknown field (known fields: wave, duty, frequency, frequencyEnd, "
            "slideTime, attack, decay, sustain, release, vibrato, filter, volume, seed, delay, hold)"},
        BadFile{R"({"layers": [{"vibrato": {"depth": 30}}]})",
                "sfx/Hit.json: layers[0].vibrato.depth: must be a number from 0 to 24"},
        BadFile{R"({"layers": [{"filter": {"cutoff": 500}}]})",
                "sfx/Hit.json: layers[0].filter.type: is missing (expected lowpass, highpass or bandpass)"},
        BadFile{R"({"layers": [{"filter": {"type": "notch"}}]})",
                "sfx/Hit.json: layers[0].filter.type: unknown filter \"notch\" (expected lowpass, highpass "
                "or bandpass)"}));

class BadSongs : public testing::TestWithParam<BadFile> {};

TEST_P(BadSongs, NameTheFileAndTheField) {
    std::vector<std::string> errors;
    EXPECT_FALSE(readSong(nlohmann::json::parse(GetParam().json), "music/Naru.json", errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], GetParam().error);
}

// Joins adjacent string literals at compile time, so the argument must itself be a literal. A raw
// string is a single token, so commas inside it do not split the macro's arguments. The instrument
// "lead" is left empty and relies on its default values.
#define SONG(channels) R"({"instruments": {"lead": {}}, "channels": )" channels "}"

// Cases about tempo, stepsPerBeat or instruments spell out the whole song, because SONG fixes
// those parts. Steps are counted from zero within their string: in "C4 . - D4" the '-' is step 2,
// and the rest before it leaves no note to hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSongs,
    testing::Values(
        BadFile{R"({"channels": []})", "music/Naru.json: instruments: must name one or more instruments"},
        BadFile{
            R"({"tempo": 1000, "instruments": {"a": {}}, "channels": [{"instrument": "a", "notes": ["C4"]}]})",
            "music/Naru.json: tempo: must be a number from 20 to 400"},
        BadFile{
            R"({"stepsPerBeat": 2.5, "instruments": {"a": {}}, "channels": [{"instrument": "a", "notes": ["C4"]}]})",
            "music/Naru.json: stepsPerBeat: must be a whole number from 1 to 16"},
        BadFile{SONG("[]"), "music/Naru.json: channels: must be a list of one or more channels"},
        BadFile{SONG(R"([{"instrument": "drums", "notes": ["x"]}])"),
                "music/Naru.json: channels[0].instrument: must name one of the song's instruments"},
        BadFile{SONG(R"([{"instrument": "lead"}])"), "music/Naru.json: channels[0].notes: is missing"},
        BadFile{SONG(R"([{"instrument": "lead", "notes": "C4 D4"}])"),
                "music/Naru.json: channels[0].notes: must be a list of bars, each a string of steps like "
                "\"C4 - . E4\""},
        BadFile{SONG(R"([{"instrument": "lead", "notes": ["C4 D4", 5]}])"),
                "music/Naru.json: channels[0].notes[1]: must be a string of steps like \"C4 - . E4\""},
        BadFile{SONG(R"([{"instrument": "lead", "notes": ["C4 D4", "E4 H4"]}])"),
                "music/Naru.json: channels[0].notes[1]: 'H4' is not a step (steps are notes like C4, F#3, "
                "Bb2; '-' "
                "holds, '.' rests, 'x' hits)"},
        BadFile{SONG(R"([{"instrument": "lead", "notes": ["C4 . - D4"]}])"),
                "music/Naru.json: channels[0].notes[0]: '-' at step 2 has no note before it to hold"},
        BadFile{
            R"({"instruments": {"lead": {"gate": 0}}, "channels": [{"instrument": "lead", "notes": ["C4"]}]})",
            "music/Naru.json: instruments.lead.gate: must be a number from 0.01 to 1"}));

TEST(SoundFiles, AFileNestedTooDeeplyIsRefusedWhereItGoesTooDeep) {
    std::vector<std::string> errors;
    // The brackets are never closed, so the text is not valid JSON either. The depth error must
    // still be the one reported, which means the limit acts before the parser reaches the end.
    const std::string text = R"({"layers": [{"vibrato": )" + std::string(100000, '[') + "}]}";
    EXPECT_FALSE(readSoundFile(text, false, "sfx/Deep.json", errors));
    std::string path = "layers[0].vibrato";
    // The outer object, the layers list and its first object are levels 1 to 3, and the vibrato
    // value is level 4. Adding 61 gives level 65, the first one past a limit of 64.
    for (int i = 0; i < 61; ++i)
        path += "[0]";
    // Comparing the whole list also proves that nothing else is reported after the depth error.
    EXPECT_EQ(errors, std::vector<std::string>{"sfx/Deep.json: " + path + ": too deeply nested"});
}
