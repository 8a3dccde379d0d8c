/*
 * Draws a label as one texture per line, tinted with the label's colour. paint() joins everything
 * that shapes the lines into a key and rebuilds the textures only when that key changes, so moving
 * or recolouring a label reuses them. layout() supplies the font's measurements to layoutText,
 * which does the breaking and placing.
 */
#include "engine/ui/text.h"

#include "engine/ui/fonts.h"
#include "engine/ui/ui_system.h"

#include <SDL2/SDL_ttf.h>
#include <cmath>

namespace engine {

std::vector<TextLine> Text::layout(Fonts& fonts, Vec2 box, int pixelSize) const {
    TTF_Font* f = fonts.get(font, pixelSize);
    if (!f) return {};
    auto measure = [f](std::string_view s) {
        int w = 0, h = 0;
        // SDL_ttf wants a terminated string, which a view into the middle of a text is not, hence
        // the copy.
        TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
        return float(w);
    };
    return layoutText(text, box.x, box.y, alignment, float(TTF_FontLineSkip(f)) * lineSpacing, wrap, measure);
}

void Text::paint(Painter& painter, const FRect& dst, float pixelsPerUnit, UiSystem& ui) {
    if (text.empty()) return;
    const int pixelSize = int(std::lround(fontSize * pixelsPerUnit));
    if (pixelSize <= 0) return;
    const int boxW = int(std::lround(dst.w)), boxH = int(std::lround(dst.h));
    std::string key = text;
    // The '\0' keeps text and font name from running together. A new property that affects the
    // lines must be added here.
    key += '\0' + font + '\0' + std::to_string(pixelSize) + ' ' + std::to_string(boxW) + ' ' +
           std::to_string(boxH) + ' ' + std::to_string(int(alignment)) + ' ' + std::to_string(lineSpacing) +
           (wrap ? " w" : " n");
    if (key != cacheKey_) {
        cacheKey_ = std::move(key);
        rendered_.clear();
        TTF_Font* f = ui.fonts().get(font, pixelSize);
        for (TextLine& line : layout(ui.fonts(), {float(boxW), float(boxH)}, pixelSize)) {
            // A blank line needs no texture; its height is already in the y of the lines after it.
            if (line.text.empty() || !f) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.text.c_str(), SDL_Color{255, 255, 255, 255});
            rendered_.push_back({line, Texture::fromSurface(s, "text")});
        }
    }
    for (const Rendered& r : rendered_) {
        if (!r.texture) continue;
        const float w = float(r.texture->width()), h = float(r.texture->height());
        painter.draw(r.texture, {0, 0, r.texture->width(), r.texture->height()},
                     {std::round(dst.x + r.line.x), std::round(dst.y + r.line.y), w, h}, color);
    }
}

} // namespace engine
