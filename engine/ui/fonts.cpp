/*
 * Opens fonts on demand through SDL_ttf and keeps them until destruction; callers borrow the
 * pointers and must not close them.
 */
#include "engine/ui/fonts.h"

#include "engine/core/log.h"

#include <SDL2/SDL_ttf.h>

namespace engine {

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Fonts::get(const std::string& path, int pixelSize) {
    const std::string& file = path.empty() ? defaultPath : path;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && !reported_[file]) {
        log::error(file + ": (file): the font cannot be opened: " + TTF_GetError());
        reported_[file] = true;
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failure is stored as null too, so the same file and size are not tried again.
    open_[key] = font;
    return font;
}

} // namespace engine
