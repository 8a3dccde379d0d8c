// content/project.json through the settings loader and what the engine makes of it at start-up.
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/input/input_settings.h"
#include "engine/physics/register_physics.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    static const engine::TypeRegistry registry;
    engine::log::setEcho(false);
    folder.write("project.json", fuzz::bytesOf(data, size));
    engine::Content content(folder.root(), registry);
    content.loadSettings();
    const engine::ProjectSettings& settings = content.settings();
    engine::bindingProblems(engine::inputSettingsFrom(settings.inputBindings, "project.json: input"));
    const engine::PhysicsSettings physics = engine::physicsSettingsFrom(settings);
    for (const std::string& name : settings.layerNames)
        physics.layerNamed(name);
    return 0;
}
