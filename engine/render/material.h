/*
 * Keeps floats and colours in two separate maps by name, so one name may hold one of each. Reading
 * an unset name gives the caller's fallback and adds no entry; writing inserts or overwrites.
 */
#pragma once
// Named values read by a built-in full-screen effect ("shader" names which one).
#include "engine/core/math.h"

#include <map>
#include <string>

namespace engine {

class Material {
  public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader;

    float getFloat(const std::string& name, float fallback = 0) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    // The first write adds the name, and from then on hasFloat is true.
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    bool hasFloat(const std::string& name) const { return floats_.contains(name); }

    Color getColor(const std::string& name, Color fallback = {}) const {
        auto it = colors_.find(name);
        return it == colors_.end() ? fallback : it->second;
    }
    void setColor(const std::string& name, Color value) { colors_[name] = value; }

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

} // namespace engine
