// content/project.json through the settings reader and what the engine makes of it at start-up. The
// text goes straight to the parser the loader uses (reading the file is the content target's part).
#include "engine/content/json_text.h"
#include "engine/content/project_settings.h"
#include "engine/content/registry.h"
#include "engine/input/input_settings.h"
#include "engine/physics/register_physics.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TypeRegistry registry;
    engine::JsonProblem problem;
    const auto json = engine::parseJsonText(fuzz::bytesOf(data, size), problem);
    if (!json) return 0;
    engine::LoadContext ctx(registry, "project.json");
    const engine::ProjectSettings settings = engine::parseProjectSettings(*json, ctx);
    engine::bindingProblems(engine::inputSettingsFrom(settings.inputBindings, "project.json: input"));
    const engine::PhysicsSettings physics = engine::physicsSettingsFrom(settings);
    for (const std::string& name : settings.layerNames)
        physics.layerNamed(name);
    return 0;
}
