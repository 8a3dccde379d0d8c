/*
 * Loads images and text art into two maps, textures by path and sprites by name. Folder loading
 * has two halves: readFolder is static and touches no library, it lists the files and parses the
 * text art on several threads. The add that follows stores the results in name order, loads the
 * PNGs and logs what failed. Single files go through loadFile, which ends in the same maps.
 */
#include "engine/render/art_library.h"

#include "engine/core/log.h"
#include "engine/render/art_file.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <thread>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view artExtension = ".art.json";

bool endsWith(const std::string& s, std::string_view tail) {
    // The size test comes first because the subtraction would wrap around for a string shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Calls read(i) for every i below count, spread over a few threads: parsing the text art is most of
// the time before the first frame.
void readInParallel(std::size_t count, const std::function<void(std::size_t)>& read) {
#ifdef __EMSCRIPTEN__
    for (std::size_t i = 0; i < count; ++i) // no threads in the browser build
        read(i);
#else
    // The threads draw indices from this shared counter, so each index is handed out once and a
    // thread that finishes early takes more.
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            read(i);
    };
    // hardware_concurrency may return 0, hence the max. With a count of 0 no helper starts and
    // work() returns at once.
    const std::size_t threads =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, count});
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    // The calling thread works too, so 8 threads means 7 helpers. The joins must follow before
    // returning, as the helpers use this function's locals by reference.
    work();
    for (std::thread& h : helpers)
        h.join();
#if defined(__GLIBC__)
    // Each helper parsed in a malloc arena of its own; what the parsing freed there goes back now
    // rather than staying in the game's resident memory.
    malloc_trim(0);
#endif
#endif
}
} // namespace

std::shared_ptr<Texture> ArtLibrary::texture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_Surface* surface = IMG_Load(path.c_str());
    // A failure isn't cached, so the next call for the same path tries again.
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
    add(path, name, *sheet);
    return true;
}

void ArtLibrary::add(const std::string& path, const std::string& name, const ArtSheet& sheet) {
    textures_[path] = sheet.texture;
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        Sprite s = sheet.frames[i];
        s.name = name + "/" + s.name;
        // The first frame is stored twice, but both copies carry the long name: "tiles/ground"
        // finds a sprite named "tiles/ground/top".
        if (i == 0) sprites_[name] = s;
        sprites_[s.name] = s;
    }
}

ArtFolder ArtLibrary::readFolder(const std::string& folder) {
    ArtFolder out{folder, false, {}};
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    out.found = true;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    // Directory iteration has no specified order; sorting fixes the order in which files are added
    // and problems logged.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        // generic_string uses forward slashes on every platform, so sprite names don't vary with
        // it.
        const std::string rel = fs::relative(path, folder).generic_string();
        if (endsWith(rel, artExtension))
            out.files.push_back({path.string(), rel.substr(0, rel.size() - artExtension.size()), false, {}});
        else if (endsWith(rel, ".png"))
            out.files.push_back({path.string(), rel.substr(0, rel.size() - 4), true, {}});
    }
    // The largest files first, so that no thread starts a long one last.
    std::vector<std::size_t> order(out.files.size());
    // PNGs count as 0 because they aren't read here, which puts them at the end of the order.
    std::vector<std::uintmax_t> sizes(out.files.size());
    for (std::size_t i = 0; i < out.files.size(); ++i) {
        order[i] = i;
        sizes[i] = out.files[i].png ? 0 : fs::file_size(out.files[i].path, ec);
    }
    // Only the index list is sorted, and `files` keeps its name order: sizes 10, 0, 50 give the
    // order 2, 0, 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    // No lock is needed: each k leads to a different file, and the vector doesn't grow meanwhile.
    readInParallel(out.files.size(), [&](std::size_t k) {
        ArtFolder::File& f = out.files[order[k]];
        if (!f.png) f.read = readArtFile(f.path);
    });
    return out;
}

int ArtLibrary::add(ArtFolder folder) {
    // A missing folder counts as one failure.
    if (!folder.found) {
        log::error(folder.folder + ": (folder): not found");
        return 1;
    }
    int failures = 0;
    for (ArtFolder::File& f : folder.files) {
        if (f.png) {
            failures += loadFile(f.path, f.name) ? 0 : 1;
        } else if (f.read.sheet) {
            add(f.path, f.name, *f.read.sheet);
        } else {
            log::error(f.read.problem);
            ++failures;
        }
    }
    return failures;
}

// The pointer leads into the map, where adding other names doesn't move it; loading the same name
// again overwrites the sprite it points to.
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
