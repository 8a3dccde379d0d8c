#pragma once
// Checks a whole content folder: settings, every scene, template and record, every reference.
#include "engine/content/content.h"

#include <functional>
#include <vector>

namespace engine {

struct ValidationReport {
    std::vector<LoadError> errors;
    int scenes = 0, templates = 0, records = 0;
    bool ok() const { return errors.empty(); }
};

// `extra` lets the game add checks that need its own knowledge (e.g. a room without its data).
using ContentCheck = std::function<void(Content&, ValidationReport&)>;
ValidationReport validateContent(Content& content, const std::vector<ContentCheck>& extra = {});

// The problems --validate reports for one scene file: the file itself and everything it builds
// (its templates and records included). Needs what the scene's fields read (the art library).
std::vector<LoadError> validateScene(Content& content, const std::string& name);

} // namespace engine
