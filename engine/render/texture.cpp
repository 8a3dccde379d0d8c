/*
 * Keeps a picture's pixels in main memory and makes SDL textures from them on demand, for one
 * renderer at a time. Pixels arrive as ARGB values, as palette indices or as an SDL surface, and
 * all end up in one ARGB8888 surface, the indexed ones only when a copy is first asked for. From
 * it come a plain and a mirrored full-size texture, plus a cache of regions pre-scaled to a given
 * size. A texture with an owner is on a shared list, so its copies can be destroyed by renderer;
 * that has to happen while the renderer still exists, since SDL frees a renderer's textures along
 * with it.
 */
#include "engine/render/texture.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {
// Textures holding copies for some renderer, so that a closing window can take them back.
std::vector<Texture*>& withCopies() {
    static std::vector<Texture*> all;
    return all;
}

// How long (in frames) a pre-scaled copy is kept after its last use: long enough for a size tween
// to come back, short enough that a zoom does not pile copies up.
constexpr std::int64_t keepScaledFrames = 120;
// Past this many pixels a region is drawn scaled on the fly instead of copied.
constexpr int maxScaledPixels = 512 * 512;

// Reads 32-bit pixels, so the source must already be ARGB8888. The caller frees the result. Rows
// are found by pitch, which may be wider than width * 4.
SDL_Surface* mirror(SDL_Surface* s) {
    SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                           y * s->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(m->pixels) + y * m->pitch);
        for (int x = 0; x < s->w; ++x)
            dst[x] = src[s->w - 1 - x];
    }
    return m;
}
} // namespace

// argb holds at least width * height values, packed row by row from the top.
Texture::Texture(int width, int height, const std::vector<std::uint32_t>& argb, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    for (int y = 0; y < height; ++y)
        SDL_memcpy(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                   argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                   static_cast<std::size_t>(width) * 4);
}

// Only stores the indices, one byte a pixel; surface() expands them later. Every index must lie
// within the palette, as lookups are not checked.
Texture::Texture(int width, int height, std::vector<std::uint8_t> indices, std::vector<std::uint32_t> palette,
                 std::string name)
    : width_(width), height_(height), name_(std::move(name)), indices_(std::move(indices)),
      palette_(std::move(palette)) {}

SDL_Surface* Texture::surface() {
    if (surface_ || indices_.empty()) return surface_;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    // The indices are still held here, so a later call can try again.
    if (!surface_) return nullptr;
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                                     y * surface_->pitch);
        const std::uint8_t* index =
            indices_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = 0; x < width_; ++x)
            row[x] = palette_[index[x]];
    }
    // Swapping with an empty vector gives the memory back, which clear() would not. From here on
    // pixel() reads the surface.
    std::vector<std::uint8_t>().swap(indices_);
    std::vector<std::uint32_t>().swap(palette_);
    return surface_;
}

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), name_(std::move(name)) {}

// Takes ownership of the surface, even when conversion fails and null is returned.
std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

Texture::~Texture() {
    releaseGpu();
    SDL_FreeSurface(surface_);
}

void Texture::releaseRenderer(SDL_Renderer* renderer) {
    // Walks a copy of the list, because releaseGpu() erases from the real one.
    for (Texture* t : std::vector<Texture*>(withCopies()))
        if (t->owner_ == renderer) t->releaseGpu();
}

void Texture::releaseGpu() {
    if (owner_) std::erase(withCopies(), this);
    for (SDL_Texture*& t : gpu_) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    for (auto& [key, copy] : scaled_)
        SDL_DestroyTexture(copy.texture);
    scaled_.clear();
    owner_ = nullptr;
}

std::uint32_t Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Reads through the palette without expanding it: in a picture 4 wide, (1, 2) is index 2 * 4 +
    // 1 = 9.
    if (!surface_)
        return indices_.empty()
                   ? 0
                   : palette_[indices_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                       static_cast<std::size_t>(x)]];
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                  y * surface_->pitch)[x];
}

SDL_Texture* Texture::gpu(SDL_Renderer* renderer, bool mirrored) {
    if (!surface()) return nullptr;
    // An SDL texture works only with the renderer that made it, so a new renderer drops every old
    // copy first. That also takes this texture off the list, so it is never listed twice.
    if (owner_ != renderer) {
        releaseGpu();
        owner_ = renderer;
        withCopies().push_back(this);
    }
    SDL_Texture*& t = gpu_[mirrored ? 1 : 0];
    if (!t) {
        SDL_Surface* source = mirrored ? mirror(surface_) : surface_;
        if (!source) return nullptr;
        t = SDL_CreateTextureFromSurface(renderer, source);
        if (mirrored) SDL_FreeSurface(source);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return t;
}

SDL_Texture* Texture::scaled(SDL_Renderer* renderer, IntRect region, int w, int h, bool mirrored,
                             std::int64_t frame) {
    // 512 x 512 is still copied; 513 x 512 is refused with null.
    if (w <= 0 || h <= 0 || w * h > maxScaledPixels || !surface()) return nullptr;
    if (owner_ != renderer) {
        releaseGpu();
        owner_ = renderer;
        withCopies().push_back(this);
    }
    // Each size has its own entry, so a zoom adds one per step until dropStaleCopies() removes
    // them.
    auto key = std::make_tuple(region, w, h, mirrored);
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Without this the blit would blend into the empty surface instead of copying colour and alpha
    // as they are.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_Rect src{region.x, region.y, region.w, region.h};
    SDL_BlitScaled(surface_, &src, out, nullptr); // nearest neighbour: pixel art stays sharp
    SDL_Surface* final = mirrored ? mirror(out) : out;
    SDL_Texture* t = final ? SDL_CreateTextureFromSurface(renderer, final) : nullptr;
    // Differs from out only when mirrored; if mirroring failed it is null, which SDL_FreeSurface
    // ignores.
    if (final != out) SDL_FreeSurface(final);
    SDL_FreeSurface(out);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    scaled_[key] = {t, frame};
    return t;
}

// A copy last used in frame 100 survives frame 220 and goes in frame 221. The full-size textures
// are left alone.
void Texture::dropStaleCopies(std::int64_t frame) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame - it->second.lastUsed > keepScaledFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
