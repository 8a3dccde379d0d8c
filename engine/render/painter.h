#pragma once
// Drawing on the renderer's current target, in its pixels (y down). Used by the world pass and the UI.
// Destinations snap to whole pixels so tiles meet without seams and runs repeat exactly.
#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;

namespace engine {

struct FRect {
    float x = 0, y = 0, w = 0, h = 0;
};

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    std::int64_t frame() const { return frame_; }
    void beginFrame(std::int64_t frame);
    void endFrame();

    // A texture region into dst; angle in degrees clockwise on screen, about the given point of dst.
    void draw(const std::shared_ptr<Texture>& texture, IntRect region, FRect dst, Color tint,
              bool flipX = false, bool flipY = false, float angle = 0, Vec2 center = {0, 0});
    void draw(const Sprite& sprite, FRect dst, Color tint, bool flipX = false) {
        draw(sprite.texture, sprite.rect, dst, tint, flipX);
    }
    void fill(FRect dst, Color c);
    // Later draws land only inside `clip` (whole pixels, rounded outwards); none: the whole target.
    void setClip(std::optional<FRect> clip);
    void line(Vec2 a, Vec2 b, Color c);

    std::int64_t drawCalls() const { return drawCalls_; }

    // While recording, draws are kept instead of made, each with the pixels it may change; replay()
    // makes them in order and ends the recording. A frame can so prepare what lies under them first.
    void startRecording();
    void reserveRecording(std::size_t draws); // room for that many kept draws, taken now
    bool recording() const { return recording_; }
    const std::vector<IntRect>& touched() const { return touched_; }
    void replay();

  private:
    struct Kept {
        std::shared_ptr<Texture> texture; // null for a fill or a line
        IntRect region;
        FRect dst;
        Color color;
        bool flipX, flipY;
        float angle;
        Vec2 center;
        bool line;                   // dst holds its ends: (x, y) to (x + w, y + h)
        std::optional<IntRect> clip; // the clip it was asked under
    };
    void keep(Kept k, IntRect touched);
    void applyClip(const std::optional<IntRect>& clip);

    bool recording_ = false;
    std::optional<IntRect> clip_;    // the clip later draws land in
    std::optional<IntRect> applied_; // the clip the renderer has (behind clip_ while recording)
    std::vector<Kept> kept_;
    std::vector<IntRect> touched_;
    SDL_Renderer* renderer_;
    bool software_ = false;
    std::int64_t frame_ = 0;
    std::int64_t drawCalls_ = 0;
    std::vector<std::weak_ptr<Texture>> scaledTextures_; // textures holding pre-scaled copies
};

std::uint8_t toByte(float channel);

} // namespace engine
