// Scenes, templates and records through the validator, which reads them as the game does and builds
// every object they describe with every component type of the game. An input that names "objects"
// is the one scene of the project, one that names an "object" a template, any other a record (each
// file is read several times by the checks, so one place per input keeps the fuzzer fast).
#include "app/registration.h"
#include "engine/content/json_text.h"
#include "engine/content/registry.h"
#include "engine/content/validator.h"
#include "engine/core/log.h"
#include "engine/render/art_library.h"
#include "fuzz/scratch_folder.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace {

struct Setup {
    fuzz::ScratchFolder folder;
    engine::TypeRegistry registry;
    std::shared_ptr<engine::ArtLibrary> art = std::make_shared<engine::ArtLibrary>();

    Setup() {
        engine::log::setEcho(false);
        app::registerAllTypes(registry);
        art->loadFolder(UMBRAL_CONTENT_DIR "/art");
        // The shipped settings (layers, tags, input) with the input as the only scene.
        std::ifstream in(UMBRAL_CONTENT_DIR "/project.json");
        std::stringstream text;
        text << in.rdbuf();
        engine::JsonProblem problem;
        auto project = engine::parseJsonText(text.str(), problem).value();
        project["scenes"] = {"fuzz"};
        folder.write("project.json", project.dump());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const std::string bytes = fuzz::bytesOf(data, size);
    const char* file = bytes.find("\"objects\"") != std::string::npos  ? "scenes/fuzz.json"
                       : bytes.find("\"object\"") != std::string::npos ? "templates/fuzz.json"
                                                                       : "records/fuzz.json";
    setup.folder.write(file, bytes);
    engine::Content content(setup.folder.root(), setup.registry);
    content.provide(setup.art);
    engine::validateContent(content, app::gameContentChecks());
    std::filesystem::remove(setup.folder.root() / file);
    return 0;
}
