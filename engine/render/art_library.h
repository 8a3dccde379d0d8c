#pragma once
// The texture cache: loads PNGs and text art files once and hands out their sprites by name.
//
// Names are paths relative to the folder given to loadFolder, without the extension:
// "tiles/ground.art.json" with frames "top" and "fill" gives "tiles/ground/top" and "tiles/ground/fill";
// the first frame of a file also answers to the bare file name ("tiles/ground"). A PNG is one sprite.
#include "engine/render/art_file.h"
#include "engine/render/sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A folder's files, its text art read and waiting to be added to a library.
struct ArtFolder {
    struct File {
        std::string path, name;
        bool png = false;
        ArtRead read; // text art only
    };
    std::string folder;
    bool found = false;
    std::vector<File> files; // in name order
};

class ArtLibrary {
  public:
    // The PNG at path, loaded once; null (after logging why) when it cannot be read.
    std::shared_ptr<Texture> texture(const std::string& path);

    // Loads every *.art.json and *.png under folder (recursively, in name order). Returns the number
    // of files that failed (each logged as "file: field: what is wrong").
    int loadFolder(const std::string& folder) { return add(readFolder(folder)); }
    // The same in two steps: the text art read on several threads, logging nothing (so the reading can
    // run on a thread of its own while the game opens its window), then added here, the PNGs loaded
    // and the problems logged in name order.
    static ArtFolder readFolder(const std::string& folder);
    int add(ArtFolder folder);
    // Loads one file under the given name prefix; false when it failed.
    bool loadFile(const std::string& path, const std::string& name);

    // The sprite of that name, or null.
    const Sprite* find(const std::string& name) const;
    // The sprite of that name; a missing one is logged and gives an empty sprite.
    Sprite sprite(const std::string& name) const;

    std::size_t spriteCount() const { return sprites_.size(); }

    // PNGs become sprites with these settings.
    float pngPixelsPerUnit = 16;
    Vec2 pngPivot{0.5f, 0.5f};

  private:
    void add(const std::string& path, const std::string& name, const ArtSheet& sheet);

    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, Sprite> sprites_;
};

} // namespace engine
