/*
 * Turns the JSON text of a sound definition into a SoundEffect or a Song that synthesize() can
 * render. readSoundFile() parses the text and passes it to readEffect() or readSong(), which both
 * use readTone() for the fields that describe a tone. Problems go to the caller's error list and
 * reading carries on where it can, so one pass may report several mistakes. A result is returned
 * only if the read added no errors, which is why the helpers may leave half-filled structs behind.
 */
#include "engine/audio/sound_files.h"

#include "engine/audio/json_fields.h"
#include "engine/content/json_text.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

// Limits each time field by itself, not their sum: a layer may have a delay of 30 and a hold of
// 30.
constexpr float maxSeconds = 30;
constexpr float maxHz = 100000;

// The fields every tone has, followed by those of what holds it.
std::vector<std::string_view> toneFieldsAnd(std::initializer_list<std::string_view> more) {
    // object() refuses names that are not listed, so a field added to readTone() has to be added
    // here as well or files using it are rejected.
    std::vector<std::string_view> fields{"wave",   "duty",   "frequency", "frequencyEnd", "slideTime",
                                         "attack", "decay",  "sustain",   "release",      "vibrato",
                                         "filter", "volume", "seed"};
    fields.insert(fields.end(), more);
    return fields;
}

// Leaves `out` alone when the field is missing. The JSON value itself is compared with each name,
// so a number or a list matches nothing and is reported like a misspelt name.
void readWave(const nlohmann::json& obj, const std::string& path, JsonFields& f, Waveform& out) {
    auto it = obj.find("wave");
    if (it == obj.end()) return;
    static const std::pair<const char*, Waveform> names[] = {{"square", Waveform::Square},
                                                             {"triangle", Waveform::Triangle},
                                                             {"saw", Waveform::Saw},
                                                             {"sine", Waveform::Sine},
                                                             {"noise", Waveform::Noise}};
    for (const auto& [name, wave] : names)
        if (*it == name) {
            out = wave;
            return;
        }
    f.error(JsonFields::join(path, "wave"),
            "unknown waveform " + it->dump() + " (expected square, triangle, saw, sine or noise)");
}

void readFilter(const nlohmann::json& obj, const std::string& path, JsonFields& f, Filter& out) {
    if (!f.object(obj, path, {"type", "cutoff", "cutoffEnd", "resonance"})) return;
    static const std::pair<const char*, FilterKind> names[] = {{"lowpass", FilterKind::LowPass},
                                                               {"highpass", FilterKind::HighPass},
                                                               {"bandpass", FilterKind::BandPass}};
    auto type = obj.find("type");
    bool known = false;
    for (const auto& [name, kind] : names)
        if (type != obj.end() && *type == name) {
            out.kind = kind;
            known = true;
        }
    // Unlike a wave, a filter must name its type. Reading goes on after this error, so bad numbers
    // in the same filter are reported too.
    if (!known)
        f.error(JsonFields::join(path, "type"),
                (type == obj.end() ? "is missing" : "unknown filter " + type->dump()) +
                    std::string(" (expected lowpass, highpass or bandpass)"));
    f.number(obj, path, "cutoff", out.cutoff, 10, 22000);
    f.number(obj, path, "cutoffEnd", out.cutoffEnd, 0, 22000);
    f.number(obj, path, "resonance", out.resonance, 0, 1);
}

// The fields every tone has; the caller has checked that `obj` holds no others.
void readTone(const nlohmann::json& obj, const std::string& path, JsonFields& f, Tone& t) {
    readWave(obj, path, f, t.wave);
    f.number(obj, path, "duty", t.duty, 0.01f, 0.99f);
    f.number(obj, path, "frequency", t.frequency, 1, maxHz);
    f.number(obj, path, "frequencyEnd", t.frequencyEnd, 0, maxHz);
    f.number(obj, path, "slideTime", t.slideTime, 0, maxSeconds);
    f.number(obj, path, "attack", t.envelope.attack, 0, maxSeconds);
    f.number(obj, path, "decay", t.envelope.decay, 0, maxSeconds);
    f.number(obj, path, "sustain", t.envelope.sustain, 0, 1);
    f.number(obj, path, "release", t.envelope.release, 0, maxSeconds);
    f.number(obj, path, "volume", t.volume, 0, 4);
    // integer() needs a long long to write to. The upper limit is the largest 32-bit value,
    // 4294967295, so the cast back loses nothing, and a refused value leaves the old seed in
    // place.
    long long seed = t.seed;
    f.integer(obj, path, "seed", seed, 0, 0xffffffffLL);
    t.seed = static_cast<std::uint32_t>(seed);
    if (auto v = obj.find("vibrato"); v != obj.end()) {
        const std::string where = JsonFields::join(path, "vibrato");
        // A vibrato with an unknown field is reported once and its numbers are not read.
        if (f.object(*v, where, {"depth", "rate", "delay"})) {
            f.number(*v, where, "depth", t.vibrato.depth, 0, 24);
            f.number(*v, where, "rate", t.vibrato.rate, 0, 50);
            f.number(*v, where, "delay", t.vibrato.delay, 0, maxSeconds);
        }
    }
    if (auto v = obj.find("filter"); v != obj.end())
        readFilter(*v, JsonFields::join(path, "filter"), f, t.filter);
}

// One channel's note text: notes ("C4", "F#3"), hits ("x"), holds ("-"), rests ("."), bar lines ("|").
void readNotes(const nlohmann::json& list, const std::string& path, JsonFields& f, Channel& c) {
    if (!list.is_array() || list.empty()) {
        f.error(path, "must be a list of bars, each a string of steps like \"C4 - . E4\"");
        return;
    }
    // Counts steps across all bars, so bars may differ in length and a "-" that opens a bar
    // lengthens a note from the one before. "C4 - . E4" gives C4 at step 0 for 2 steps, E4 at step
    // 3 and a length of 4. Notes are stored in rising step order, which synthesize() relies on
    // when it stops at the first note past the song's end.
    int step = 0;
    bool holding = false; // whether a "-" lengthens the last note
    for (std::size_t bar = 0; bar < list.size(); ++bar) {
        const std::string where = JsonFields::index(path, bar);
        if (!list[bar].is_string()) {
            f.error(where, "must be a string of steps like \"C4 - . E4\"");
            return;
        }
        std::istringstream tokens(list[bar].get<std::string>());
        for (std::string token; tokens >> token;) {
            // A bar line is for the eye only: it takes no step and does not break a hold.
            if (token == "|") continue;
            if (token == "-") {
                if (!holding) {
                    f.error(where, "'-' at step " + std::to_string(step) + " has no note before it to hold");
                    return;
                }
                // `holding` is true only after a note was pushed, so back() has an element to
                // give.
                ++c.notes.back().steps;
            } else if (token == ".") {
                // A rest ends the hold, so "C4 . -" is an error and does not stretch C4 over the
                // rest.
                holding = false;
            } else if (token == "x") {
                // Frequency 0 makes synthesize() use the pitch of the instrument's own tone.
                c.notes.push_back({step, 1, 0});
                holding = true;
            } else if (auto hz = noteFrequency(token)) {
                c.notes.push_back({step, 1, *hz});
                holding = true;
            } else {
                f.error(where, "'" + token +
                                   "' is not a step (steps are notes like C4, F#3, Bb2; '-' holds, '.' "
                                   "rests, 'x' hits)");
                return;
            }
            ++step;
        }
    }
    // Trailing rests count towards the length, so they delay the pattern's next repeat. Bars with
    // no steps in them leave 0 here, and synthesize() passes over such a channel. The early
    // returns above skip this line, but each has reported an error, so that song is not returned.
    c.steps = step;
}

} // namespace

std::optional<SoundEffect> readEffect(const nlohmann::json& j, std::string_view file,
                                      std::vector<std::string>& errors) {
    // The list may already hold errors from elsewhere, so success is judged by its growth and not
    // by its being empty.
    const std::size_t before = errors.size();
    JsonFields f(file, errors);
    SoundEffect effect;
    // An unknown field at the top level ends the read at once, while one inside a layer skips only
    // that layer.
    if (!f.object(j, "", {"volume", "layers"})) return std::nullopt;
    f.number(j, "", "volume", effect.volume, 0, 4);
    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array() || layers->empty()) {
        f.error("layers", "must be a list of one or more tones");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < layers->size(); ++i) {
        const std::string path = JsonFields::index("layers", i);
        const nlohmann::json& l = (*layers)[i];
        // Skipping cannot yield an effect that lacks a layer: object() has added an error, so the
        // check at the end returns nothing.
        if (!f.object(l, path, toneFieldsAnd({"delay", "hold"}))) continue;
        EffectLayer layer;
        readTone(l, path, f, layer.tone);
        f.number(l, path, "delay", layer.delay, 0, maxSeconds);
        f.number(l, path, "hold", layer.hold, 0, maxSeconds);
        effect.layers.push_back(layer);
    }
    if (errors.size() != before) return std::nullopt;
    return effect;
}

std::optional<Song> readSong(const nlohmann::json& j, std::string_view file,
                             std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    JsonFields f(file, errors);
    Song song;
    if (!f.object(j, "", {"tempo", "stepsPerBeat", "volume", "instruments", "channels"})) return std::nullopt;
    // stepSeconds() divides by tempo and by stepsPerBeat, so the lower limits of both keep it from
    // dividing by zero. A tempo of 120 with 4 steps per beat makes a step 60 / 120 / 4 = 0.125
    // seconds.
    f.number(j, "", "tempo", song.tempo, 20, 400);
    long long stepsPerBeat = song.stepsPerBeat;
    f.integer(j, "", "stepsPerBeat", stepsPerBeat, 1, 16);
    song.stepsPerBeat = static_cast<int>(stepsPerBeat);
    f.number(j, "", "volume", song.volume, 0, 4);

    auto instruments = j.find("instruments");
    if (instruments == j.end() || !instruments->is_object() || instruments->empty()) {
        f.error("instruments", "must name one or more instruments");
        return std::nullopt;
    }
    for (const auto& [name, def] : instruments->items()) {
        // Errors inside an instrument called lead then start at "instruments.lead", and a bad duty
        // shows as "instruments.lead.duty".
        const std::string path = JsonFields::join("instruments", name);
        if (!f.object(def, path, toneFieldsAnd({"gate"}))) continue;
        Instrument instrument;
        readTone(def, path, f, instrument.tone);
        f.number(def, path, "gate", instrument.gate, 0.01f, 1);
        song.instruments[name] = instrument;
    }

    auto channels = j.find("channels");
    if (channels == j.end() || !channels->is_array() || channels->empty()) {
        f.error("channels", "must be a list of one or more channels");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < channels->size(); ++i) {
        const std::string path = JsonFields::index("channels", i);
        const nlohmann::json& c = (*channels)[i];
        if (!f.object(c, path, {"instrument", "volume", "notes"})) continue;
        Channel channel;
        auto instrument = c.find("instrument");
        // Looks the name up in the JSON and not in song.instruments, which lacks instruments
        // skipped above. A channel using one of those is not reported as a second mistake. The
        // string test has to come before get(), which throws on other types.
        if (instrument == c.end() || !instrument->is_string() ||
            !instruments->contains(instrument->get<std::string>()))
            f.error(JsonFields::join(path, "instrument"), "must name one of the song's instruments");
        else
            channel.instrument = instrument->get<std::string>();
        f.number(c, path, "volume", channel.volume, 0, 4);
        auto notes = c.find("notes");
        if (notes == c.end())
            f.error(JsonFields::join(path, "notes"), "is missing");
        else
            readNotes(*notes, JsonFields::join(path, "notes"), f, channel);
        // Added even when its fields had errors; the count below then discards the whole song.
        song.channels.push_back(std::move(channel));
    }
    if (errors.size() != before) return std::nullopt;
    return song;
}

std::optional<SoundDefinition> readSoundFile(std::string_view text, bool music, std::string_view file,
                                             std::vector<std::string>& errors) {
    JsonProblem problem;
    auto j = parseJsonText(text, problem);
    if (!j) {
        // Text nested too deeply is reported with the path of the problem; other failures get a
        // plain message with only the file name.
        errors.push_back(std::string(file) + (problem.tooDeep ? ": " + problem.path + ": " + problem.what
                                                              : std::string(": not valid JSON")));
        return std::nullopt;
    }
    // The caller's flag alone picks the format. A song read as an effect fails on its unknown
    // fields, such as "tempo".
    if (music) {
        if (auto song = readSong(*j, file, errors)) return *song;
    } else if (auto effect = readEffect(*j, file, errors)) {
        return *effect;
    }
    // Reached only after a reader has failed, so the reason is already in `errors`.
    return std::nullopt;
}

} // namespace engine
