#pragma once
// The designer's commands: `umbral tool NAME [--flag value ...]`. They read and edit the content files
// and the saved progress with the same records and log lines the game uses. docs/designer-tools.md
// tells a designer how to use them.
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace designer {

// Runs `NAME ARGS...` (the words after `umbral tool`); the exit status is 0 when the command did its
// work, 1 when it could not (a broken file, a wrong password), 2 for a wrong command line.
int runTool(const std::vector<std::string>& args, const engine::TypeRegistry& registry,
            const std::string& defaultContentFolder);

} // namespace designer
