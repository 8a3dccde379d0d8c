#include "engine/input/input_settings.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

void fail(std::string_view origin, const std::string& field, const std::string& what) {
    log::error(std::string(origin) + ": " + field + ": " + what);
}

// Reads a list of names; false (after logging) when it is not one.
bool readNames(const nlohmann::json& list, std::string_view origin, const std::string& field,
               std::vector<std::string>& out) {
    if (!list.is_array()) {
        fail(origin, field, "must be a list of names");
        return false;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) {
            fail(origin, field + "[" + std::to_string(i) + "]", "must be a name in quotes");
            return false;
        }
        names.push_back(list[i].get<std::string>());
    }
    out = std::move(names);
    return true;
}

} // namespace

std::map<std::string, ButtonBinding, std::less<>> InputSettings::defaultButtons() {
    return {
        {"Jump", {{"Space", "W", "Up"}, {"A"}}},
        {"Attack", {{"K"}, {"X"}}},
        {"Pause", {{"Escape"}, {"Start"}}},
        {"WalkLeft", {{"A", "Left"}, {"DPadLeft", "LeftStickLeft"}}},
        {"WalkRight", {{"D", "Right"}, {"DPadRight", "LeftStickRight"}}},
    };
}

InputSettings readInputSettings(const nlohmann::json& input, std::string_view origin) {
    InputSettings settings;
    settings.origin = std::string(origin);
    if (!input.is_object()) {
        log::error(std::string(origin) + ": must be an object with \"buttons\" and \"stickThreshold\"");
        return settings;
    }
    for (const auto& [field, value] : input.items()) {
        if (field == "stickThreshold") {
            if (value.is_number() && value.get<float>() > 0 && value.get<float>() < 1)
                settings.stickThreshold = value.get<float>();
            else
                fail(origin, field, "must be a number between 0 and 1");
        } else if (field == "buttons") {
            if (!value.is_object()) {
                fail(origin, field, "must map button names to their bindings");
                continue;
            }
            for (const auto& [name, binding] : value.items()) {
                const std::string where = "buttons." + name;
                if (!binding.is_object()) {
                    fail(origin, where, "must be an object with \"keys\" and \"pad\" lists");
                    continue;
                }
                ButtonBinding b;
                bool ok = true;
                for (const auto& [part, list] : binding.items()) {
                    if (part == "keys")
                        ok = readNames(list, origin, where + ".keys", b.keys) && ok;
                    else if (part == "pad")
                        ok = readNames(list, origin, where + ".pad", b.pad) && ok;
                    else {
                        fail(origin, where + "." + part, "unknown field (expected \"keys\" or \"pad\")");
                        ok = false;
                    }
                }
                if (ok) settings.buttons[name] = std::move(b);
            }
        } else {
            fail(origin, field, "unknown field (expected \"buttons\" or \"stickThreshold\")");
        }
    }
    return settings;
}

} // namespace engine
