/*
 * Reads the parsed project settings into a ProjectSettings, starting from its defaults and
 * reporting problems to the LoadContext. A bad key does not stop the others, so the caller gets a
 * complete struct together with the full list of errors. Layer names are filled in first and the
 * ignored collision pairs afterwards, since a pair may use those names.
 */
#include "engine/content/project_settings.h"

#include "engine/content/registry.h"

#include <filesystem>

namespace engine {

// Looks for a name first and then for a number written as text. If layer 12 is named "5", then "5"
// gives 12; without such a name it gives 5. At most two digits are accepted, so stoi cannot
// overflow: "08" gives 8, while "32" and "008" give -1.
int ProjectSettings::layerNamed(const std::string& name) const {
    for (int i = 0; i < 32; ++i)
        if (!layerNames[i].empty() && layerNames[i] == name) return i;
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos && name.size() <= 2) {
        const int n = std::stoi(name);
        if (n < 32) return n;
    }
    return -1;
}

namespace {
void readLayers(const Json& j, ProjectSettings& s, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error("expected an object of layer number to name");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto at = ctx.at(it.key());
        const int n = s.layerNamed(it.key());
        // layerNamed also accepts names read earlier in this loop, so the digit test is needed to
        // refuse a key such as "Ground".
        if (n < 0 || it.key().find_first_not_of("0123456789") != std::string::npos)
            ctx.error("a layer number is 0 to 31");
        else if (!it.value().is_string())
            ctx.error("a layer name must be a string");
        else
            s.layerNames[n] = it.value().get<std::string>();
    }
}

// Takes a number from 0 to 31 or any text layerNamed knows. Otherwise it reports the value and
// returns -1, which must not be used as an index.
int layerOf(const Json& j, const ProjectSettings& s, LoadContext& ctx) {
    if (j.is_number_unsigned() && j.get<std::uint64_t>() < 32) return j.get<int>();
    if (j.is_string() && s.layerNamed(j.get<std::string>()) >= 0) return s.layerNamed(j.get<std::string>());
    ctx.error("unknown layer " + j.dump());
    return -1;
}

void readIgnored(const Json& j, ProjectSettings& s, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.error("expected a list of [layer, layer] pairs");
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx.at("[" + std::to_string(i) + "]");
        if (!j[i].is_array() || j[i].size() != 2) {
            ctx.error("expected a pair [layer, layer]");
            continue;
        }
        // Both layers are looked up before either is tested, so a pair with two unknown layers
        // gives two errors.
        const int a = layerOf(j[i][0], s, ctx), b = layerOf(j[i][1], s, ctx);
        if (a < 0 || b < 0) continue;
        // Cleared on both sides to keep the masks symmetric: [8, 9] clears bit 9 in the mask of
        // layer 8 and bit 8 in that of layer 9. A pair such as [8, 8] stops a layer from colliding
        // with itself.
        s.collisionMasks[a] &= ~(1u << b);
        s.collisionMasks[b] &= ~(1u << a);
    }
}
} // namespace

ProjectSettings parseProjectSettings(const Json& j, LoadContext& ctx) {
    ProjectSettings s;
    if (!j.is_object()) {
        ctx.error("expected an object");
        return s;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        auto at = ctx.at(key);
        if (key == "scenes")
            FieldCodec<std::vector<std::string>>::read(v, s.scenes, ctx);
        else if (key == "tags")
            FieldCodec<std::vector<std::string>>::read(v, s.tags, ctx);
        else if (key == "physicsStep") {
            FieldCodec<float>::read(v, s.physicsStep, ctx);
            // A refused step is replaced, so the returned settings hold a usable one: 0 or 0.5 is
            // reported and becomes 0.02.
            if (s.physicsStep <= 0 || s.physicsStep > 0.1f) {
                ctx.error("the physics step must be above 0 and at most 0.1 seconds");
                s.physicsStep = 0.02f;
            }
        } else if (key == "gravity")
            FieldCodec<Vec2>::read(v, s.gravity, ctx);
        else if (key == "layers")
            readLayers(v, s, ctx);
        else if (key == "ignoredCollisions")
            continue; // after the layer names are known
        else if (key == "input")
            FieldCodec<std::map<std::string, std::vector<std::string>>>::read(v, s.inputBindings, ctx);
        else if (key == "referenceResolution") {
            Vec2 r{};
            FieldCodec<Vec2>::read(v, r, ctx);
            // Bounded above too: the sizes become ints, and no screen is wider than this.
            if (r.x >= 16 && r.y >= 16 && r.x <= 16384 && r.y <= 16384) {
                // The cast drops fractions, so 1280.5 becomes 1280. A size out of range leaves
                // both former values in place.
                s.referenceWidth = static_cast<int>(r.x);
                s.referenceHeight = static_cast<int>(r.y);
            } else
                ctx.error("the reference resolution must be from 16 × 16 to 16384 × 16384");
        } else if (key == "font") {
            FieldCodec<std::string>::read(v, s.font, ctx);
            // The path is tested as written, so a relative one counts from the working directory.
            // An empty value skips the test.
            if (!s.font.empty() && !std::filesystem::is_regular_file(s.font))
                ctx.error("no font file " + s.font);
        } else
            ctx.error("unknown setting");
    }
    // Json keeps object keys sorted, so the loop meets "ignoredCollisions" before "layers"
    // whatever their order in the file. Read there, a pair such as ["Ground", "Water"] would find
    // no names yet.
    if (j.contains("ignoredCollisions")) {
        auto at = ctx.at("ignoredCollisions");
        readIgnored(j["ignoredCollisions"], s, ctx);
    }
    // Also reported when the "scenes" key is missing, unless the defaults already list a scene.
    if (s.scenes.empty()) ctx.error("the scene list is empty");
    return s;
}

} // namespace engine
