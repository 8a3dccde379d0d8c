#pragma once
// Draws the frame (stage 7 of the frame loop), in this order:
//   1. the world at its own pixel scale (worldPixelsPerUnit), into a small buffer: the camera's background,
//      then sprites and particles sorted by sorting layer, order and depth;
//   2. the light map multiplied over that buffer, when the scene has a light;
//   3. the buffer scaled up to the reference resolution;
//   4. world-space UI; 5. the camera's screen effects; 6. screen-space UI; 7. the full-screen fade;
//   8. the debug overlay (engine::DebugDraw's lines, cleared after each frame);
// then the frame is letterboxed into the window. Sprites, lights and world-space UI are drawn at their
// objects' drawn positions (Transform::drawnPosition), so interpolating bodies move on every frame. Nothing
// is drawn while the window is minimized.
// With the software renderer and a window of the frame's size, all of it is drawn straight into the
// window. A single fade to black is left out of the frame and applied last: on the copy to the window,
// on the small world buffer with the UI drawn after it (world_fade.h), or in one pass over the window.
//
// Drawing the world at its art's own resolution keeps pixel art crisp and lets the software renderer
// copy sprites unscaled, which is what makes thousands of sprites affordable headless.
#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/render/letterbox.h"
#include "engine/render/painter.h"
#include "engine/render/world_fade.h"
#include "engine/render/world_stretch.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Engine;
class Window;
class Camera;
class FullScreenFade;

struct RenderSettings {
    int referenceWidth = 1280;
    int referenceHeight = 720;
    float worldPixelsPerUnit = 16; // art pixels per world unit; sprites of this density draw unscaled
};

// Something drawn by another module (the UI) at its places in the frame.
class RenderPass {
  public:
    virtual ~RenderPass() = default;
    // Reference pixels, y down; the camera gives the world-to-screen mapping.
    virtual void drawWorldUi(Painter&, const Camera&) {}
    virtual void drawScreenUi(Painter&, int /*width*/, int /*height*/) {}
    virtual void drawDebug(Painter&) {}
};

struct RenderStats {
    int sprites = 0;   // drawn this frame
    int particles = 0; // drawn this frame
    int lights = 0;    // point lights in the light map
    bool lightMap = false;
    bool fadeInWorld = false; // the fade was laid on the world buffer (world_fade.h)
};

class RenderSystem : public EngineSystem {
  public:
    RenderSystem(Engine& engine, Window& window, RenderSettings settings = {});
    ~RenderSystem() override;

    void draw() override;

    // Writes the last drawn frame (reference resolution) as a PNG; false after logging why.
    bool saveScreenshot(const std::string& path) const;
    // The last drawn frame's pixels as 0xAARRGGBB, row by row from the top.
    std::vector<std::uint32_t> readFrame() const;

    // The debug overlay (a key toggles it; the input module calls this).
    void setDebugOverlay(bool on);
    void toggleDebugOverlay() { setDebugOverlay(!debugOverlay()); }
    bool debugOverlay() const;

    // Headless runs draw only the frames they keep (screenshots): drawing changes nothing in the game,
    // and a software frame costs more than the rest of the frame together.
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

    void addPass(RenderPass* pass) { passes_.push_back(pass); }
    void removePass(RenderPass* pass) { std::erase(passes_, pass); }

    const RenderSettings& settings() const { return settings_; }
    Window& window() const { return window_; }
    // Where the reference frame sits in the window, for turning touches into reference pixels.
    const Letterbox& letterbox() const { return letterbox_; }
    Painter& painter() { return painter_; }
    const RenderStats& stats() const { return stats_; }
    std::int64_t framesDrawn() const { return framesDrawn_; }

  private:
    bool drawing_ = true;
    struct WorldView;
    void drawWorld(const Camera& camera, WorldView& view);
    void copyWorldToFrame(const Camera& camera, const WorldView& view);
    // The world buffer read back into worldPixels_, 4 bytes a pixel in the canvas format.
    bool readWorld(const WorldView& view);
    // Puts the world in the frame: from worldPixels_ by the game's own stretch when they were `read` and
    // the window holds the frame, else by SDL's copy of the buffer (given the pixels first if `changed`).
    void placeWorld(const Camera& camera, const WorldView& view, bool read, bool changed);
    SDL_Rect worldDestination(const Camera& camera, const WorldView& view) const;
    // The fade laid on the world buffer and under the recorded UI draws, which it then makes; false
    // when it could not be, the fade then still to be laid over the window.
    bool fadeUnderUi(const Camera& camera, const WorldView& view, std::uint8_t keep);
    static std::uint8_t keptOf(const FullScreenFade* fade); // what a fade leaves of each channel
    void reserveForFades(const Camera& camera, const WorldView& view);
    void drawLights(const WorldView& view);
    void drawScreenEffects();
    void drawFades(const FullScreenFade* appliedLast);
    void drawDebugLines(const Camera* camera);
    void present(const FullScreenFade* fade);
    void darkenWindow(std::uint8_t keep);
    void releaseTextures();
    SDL_Texture* target(SDL_Texture*& texture, int& w, int& h, int needW, int needH);
    SDL_Texture* frameTexture();
    void useCanvasFormat(std::uint32_t format);
    std::uint32_t windowFormat() const;
    const FullScreenFade* fadeAppliedLast(bool frameInWindow) const;
    SDL_Texture* finishedFrame() const { return frameInWindow_ ? nullptr : frame_; }

    Engine& engine_;
    Window& window_;
    RenderSettings settings_;
    Painter painter_;
    Letterbox letterbox_;
    std::vector<RenderPass*> passes_;
    RenderStats stats_;
    std::int64_t framesDrawn_ = 0;
    ListenerId closingListener_ = 0;
    bool windowClosed_ = false;

    SDL_Texture* frame_ = nullptr;   // the reference-resolution frame
    SDL_Texture* canvas_ = nullptr;  // where this frame is drawn: frame_, or the window (null)
    bool frameInWindow_ = false;     // the window itself holds the finished frame
    std::uint32_t canvasFormat_ = 0; // frame_'s and world_'s pixels: ARGB8888, or the window's own
    SDL_Texture* world_ = nullptr;   // the world at its pixel scale
    SDL_Texture* lightMap_ = nullptr;
    int worldW_ = 0, worldH_ = 0, lightW_ = 0, lightH_ = 0;
    SDL_Texture* glow_ = nullptr;     // a point light's falloff
    SDL_Texture* vignette_ = nullptr; // edge darkening
    WorldFade worldFade_;
    WorldStretch worldStretch_;
    std::vector<std::uint8_t> worldPixels_; // the world buffer read back, to be faded and stretched
};

} // namespace engine
