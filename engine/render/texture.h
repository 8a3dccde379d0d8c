#pragma once
// Pixels of one image (a PNG, an art sheet, a rendered label), and the renderer-side copies made from them.
// The pixels stay in memory so a texture can be drawn by any renderer and read back by tests. An art
// sheet keeps its pixels as palette indices, a quarter of the size, until it is first drawn: a game
// holds the art of every level, a scene draws only its own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// A rectangle of whole pixels, y down from the top-left (image and screen space).
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const IntRect&, const IntRect&) = default;
    friend auto operator<=>(const IntRect&, const IntRect&) = default;
};

class Texture {
  public:
    // Pixels as 0xAARRGGBB, row by row from the top.
    Texture(int width, int height, const std::vector<std::uint32_t>& argb, std::string name);
    // Pixels as indices into `palette` (0xAARRGGBB), row by row from the top.
    Texture(int width, int height, std::vector<std::uint8_t> indices, std::vector<std::uint32_t> palette,
            std::string name);
    // Takes the surface over (converted to 32-bit ARGB when needed); null on failure.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    std::uint32_t pixel(int x, int y) const; // 0xAARRGGBB

    // The renderer-side texture, made on first use (mirrored: flipped left to right).
    SDL_Texture* gpu(SDL_Renderer* renderer, bool mirrored = false);
    // A pre-scaled copy of one region: the software renderer blits unscaled pixels many times faster
    // than scaled ones, so steady on-screen sizes are scaled once. Copies unused for a while are dropped.
    SDL_Texture* scaled(SDL_Renderer* renderer, IntRect region, int w, int h, bool mirrored,
                        std::int64_t frame);
    void dropStaleCopies(std::int64_t frame);
    // Frees every texture's copies made for a renderer about to be destroyed (the window calls it).
    static void releaseRenderer(SDL_Renderer* renderer);

  private:
    Texture(SDL_Surface* surface, std::string name);
    void releaseGpu();
    // The ARGB pixels, made from the palette indices the first time they are needed.
    SDL_Surface* surface();

    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string name_;
    std::vector<std::uint8_t> indices_; // until surface() has made the pixels
    std::vector<std::uint32_t> palette_;
    SDL_Renderer* owner_ = nullptr; // renderer the copies below belong to
    SDL_Texture* gpu_[2] = {nullptr, nullptr};
    struct Scaled {
        SDL_Texture* texture;
        std::int64_t lastUsed;
    };
    std::map<std::tuple<IntRect, int, int, bool>, Scaled> scaled_;
};

} // namespace engine
