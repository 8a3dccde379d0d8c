/*
 * Checks JSON values against the fields and ranges a caller names, and turns mismatches into lines
 * of the caller's error list. number() and integer() return nothing and leave the output as it was
 * on a bad value, so a caller notices their failures by the list having grown.
 */
#include "engine/audio/json_fields.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

// A stream prints 0.01 where std::to_string would print 0.010000.
std::string show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

std::string JsonFields::join(const std::string& path, std::string_view field) {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

void JsonFields::error(const std::string& path, const std::string& what) {
    errors_.push_back(file_ + ": " + (path.empty() ? "" : path + ": ") + what);
}

bool JsonFields::object(const nlohmann::json& j, const std::string& path,
                        const std::vector<std::string_view>& known) {
    if (!j.is_object()) {
        error(path, "must be an object");
        return false;
    }
    bool ok = true;
    // Goes through all the fields instead of stopping at the first stranger, so one read names
    // every misspelt field.
    for (const auto& [name, value] : j.items()) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        std::string list;
        for (std::string_view k : known)
            list += (list.empty() ? "" : ", ") + std::string(k);
        error(join(path, name), "unknown field (known fields: " + list + ")");
        ok = false;
    }
    return ok;
}

void JsonFields::number(const nlohmann::json& obj, const std::string& path, std::string_view field,
                        float& out, float min, float max) {
    auto it = obj.find(field);
    if (it == obj.end()) return;
    // The type test comes first because get() throws on a string. Limits are inclusive and
    // compared as doubles.
    if (!it->is_number() || it->get<double>() < min || it->get<double>() > max) {
        error(join(path, field), "must be a number from " + show(min) + " to " + show(max));
        return;
    }
    out = it->get<float>();
}

void JsonFields::integer(const nlohmann::json& obj, const std::string& path, std::string_view field,
                         long long& out, long long min, long long max) {
    auto it = obj.find(field);
    if (it == obj.end()) return;
    // A value written 4.0 is stored as a float and refused, even though it is whole.
    if (!it->is_number_integer() || it->get<long long>() < min || it->get<long long>() > max) {
        error(join(path, field),
              "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return;
    }
    out = it->get<long long>();
}

} // namespace engine
