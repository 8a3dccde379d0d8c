#include "engine/render/art_library.h"

#include "engine/core/log.h"
#include "engine/render/art_file.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view artExtension = ".art.json";

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

std::shared_ptr<Texture> ArtLibrary::texture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        log::error(path + ": (file): cannot be read as an image: " + IMG_GetError());
        return nullptr;
    }
    auto t = Texture::fromSurface(surface, path);
    if (t) textures_[path] = t;
    return t;
}

bool ArtLibrary::loadFile(const std::string& path, const std::string& name) {
    if (endsWith(path, ".png")) {
        auto t = texture(path);
        if (!t) return false;
        Sprite s{t, {0, 0, t->width(), t->height()}, pngPivot, pngPixelsPerUnit, name};
        sprites_[name] = s;
        return true;
    }
    auto sheet = loadArtFile(path);
    if (!sheet) return false;
    textures_[path] = sheet->texture;
    for (std::size_t i = 0; i < sheet->frames.size(); ++i) {
        Sprite s = sheet->frames[i];
        s.name = name + "/" + s.name;
        if (i == 0) sprites_[name] = s;
        sprites_[s.name] = s;
    }
    return true;
}

int ArtLibrary::loadFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        log::error(folder + ": (folder): not found");
        return 1;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int failures = 0;
    for (const fs::path& file : files) {
        std::string rel = fs::relative(file, folder).generic_string();
        std::string name;
        if (endsWith(rel, artExtension))
            name = rel.substr(0, rel.size() - artExtension.size());
        else if (endsWith(rel, ".png"))
            name = rel.substr(0, rel.size() - 4);
        else
            continue;
        if (!loadFile(file.string(), name)) ++failures;
    }
    return failures;
}

const Sprite* ArtLibrary::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

Sprite ArtLibrary::sprite(const std::string& name) const {
    if (const Sprite* s = find(name)) return *s;
    log::error("sprite '" + name + "' is not in the art library");
    return {};
}

} // namespace engine
