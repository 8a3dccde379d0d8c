/*
 * Draws a frame in layers: the world into a small buffer with the light map multiplied on, that
 * buffer stretched to the canvas, then world UI, screen effects, screen UI, fades and debug lines.
 * canvas_ is the frame texture, or null when a software window of the reference size holds the
 * frame itself. A lone black fade can be worked into the world's pixels while the UI draws wait in
 * the painter's recording, or be left to present. The textures belong to this object and are
 * released when the window closes or in the destructor, whichever comes first.
 */
#include "engine/render/render_system.h"

#include "engine/core/debug_draw.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen.h"
#include "engine/render/lights.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// readFrame returns its pixels in this format, whatever format the canvas has.
constexpr Uint32 frameFormat = SDL_PIXELFORMAT_ARGB8888;

// A grey-scale disc texture from a falloff function of the distance (0 centre, 1 edge).
template <class Falloff>
SDL_Texture* radialTexture(SDL_Renderer* r, int w, int h, Falloff falloff, bool alpha) {
    // The caller owns the texture, and gets null when the surface or the texture cannot be made.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, frameFormat);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixel centres run from -1 to 1 on both axes, so the distance passes 1 towards the
            // corners: about 1.39 at the corner of a 64x64 texture.
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const std::uint32_t v = toByte(falloff(std::sqrt(dx * dx + dy * dy)));
            // Rows are found by pitch, since they may be padded. With alpha the value becomes the
            // opacity of black; without, it fills the three colours of an opaque pixel.
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] =
                alpha ? v << 24 : 0xff000000u | v << 16 | v << 8 | v;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

// One thing to draw in the world, with its sorting keys. One of the three pointers is set and the
// others are null; drawWorld branches on which.
struct Drawable {
    int layer, order;
    float z;
    std::size_t seq;
    SpriteRenderer* sprite;
    ParticleSystem* particles;
    Backdrop* backdrop;
};

} // namespace

// The world buffer covers the camera's view rounded out to whole art pixels.
struct RenderSystem::WorldView {
    float ppu = 16;            // buffer pixels per world unit
    float left = 0, top = 0;   // world edges of the buffer, in buffer pixels (x right, y up)
    int width = 0, height = 0; // buffer size in use
    // Turns y over: with ppu 16, left 32 and top 160, world (3, 9) lands on buffer (16, 16).
    Vec2 toBuffer(Vec2 world) const { return {world.x * ppu - left, top - world.y * ppu}; }
};

RenderSystem::RenderSystem(Engine& engine, Window& window, RenderSettings settings)
    : engine_(engine), window_(window), settings_(settings), painter_(window.renderer()),
      canvasFormat_(frameFormat) {
    SDL_Renderer* r = window.renderer();
    // Made now, so that a renderer unable to provide it fails in the constructor rather than in
    // the first draw.
    if (!frameTexture())
        throw std::runtime_error(std::string("the frame buffer could not be made: ") + SDL_GetError());
    // Fades smoothly to 0 at the edge; halfway out it is 0.75 squared, 0.5625. Its additive
    // blending lets overlapping lights sum up.
    glow_ = radialTexture(
        r, 64, 64, [](float d) { return d >= 1 ? 0.0f : (1 - d * d) * (1 - d * d); }, false);
    SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
    // Black that is clear up to distance 0.55 and would be full at 1.3. The small texture is
    // stretched over the frame, hence the linear scaling.
    vignette_ = radialTexture(
        r, 64, 36, [](float d) { return std::clamp((d - 0.55f) / 0.75f, 0.0f, 1.0f); }, true);
    SDL_SetTextureBlendMode(vignette_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(vignette_, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    window.drawableSize(w, h);
    letterbox_ = Letterbox::fit(w, h, settings.referenceWidth, settings.referenceHeight);
    // Once this has run, windowClosed_ keeps draw, readFrame, saveScreenshot and the destructor
    // away from the renderer.
    closingListener_ = window.closing.add([this] {
        releaseTextures();
        windowClosed_ = true;
    });
}

RenderSystem::~RenderSystem() {
    // The listener has then released the textures already, and window_ is not touched again.
    if (windowClosed_) return;
    window_.closing.remove(closingListener_);
    releaseTextures();
}

void RenderSystem::releaseTextures() {
    // The pointers are nulled as well, so a second call does nothing.
    for (SDL_Texture** t : {&frame_, &world_, &lightMap_, &glow_, &vignette_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
}

// The buffer may be larger than asked for, so users must name the area they use. One 400 wide is
// kept for needs of 200 to 400 and replaced at 199. Its contents are lost when it is replaced.
SDL_Texture* RenderSystem::target(SDL_Texture*& texture, int& w, int& h, int needW, int needH) {
    // Grown when too small, shrunk when far too large; a zoom reuses one buffer.
    if (!texture || needW > w || needH > h || needW * 2 < w || needH * 2 < h) {
        if (texture) SDL_DestroyTexture(texture);
        w = needW;
        h = needH;
        texture = SDL_CreateTexture(window_.renderer(), canvasFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
    }
    return texture;
}

// Made on demand, because useCanvasFormat drops it when the format changes. Null means that SDL
// could not create it.
SDL_Texture* RenderSystem::frameTexture() {
    if (!frame_) {
        frame_ = SDL_CreateTexture(window_.renderer(), canvasFormat_, SDL_TEXTUREACCESS_TARGET,
                                   settings_.referenceWidth, settings_.referenceHeight);
        if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    }
    return frame_;
}

// A texture's format is fixed when it is created, so the frame and world textures are dropped here
// and made again at their next use.
void RenderSystem::useCanvasFormat(std::uint32_t format) {
    if (format == canvasFormat_) return;
    canvasFormat_ = format;
    for (SDL_Texture** t : {&frame_, &world_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    worldW_ = worldH_ = 0;
}

std::uint32_t RenderSystem::windowFormat() const {
    const SDL_Surface* s = SDL_GetWindowSurface(window_.sdlWindow());
    return s ? s->format->format : frameFormat;
}

const FullScreenFade* RenderSystem::fadeAppliedLast(bool frameInWindow) const {
    // One fade to black is left to the end, the same arithmetic as blending black over the frame: a colour
    // modulation of the copy to the window, or one pass over a window that holds the frame. Headless
    // frames are read back from the window only when it holds the frame.
    if (window_.headless() && !frameInWindow) return nullptr;
    if (debugOverlay()) return nullptr; // the overlay is drawn over the fade
    const FullScreenFade* only = nullptr;
    for (const FullScreenFade* f : Roster<FullScreenFade>::of(engine_)) {
        // An invisible fade neither counts nor stands in the way of the one that shows.
        if (f->coverage() <= 0) continue;
        // With two visible fades none is set apart, and drawFades paints both.
        if (only) return nullptr;
        only = f;
    }
    // Compared as the bytes that would be drawn, so a channel of 0.001 still counts as black.
    if (!only || toByte(only->color.r) != 0 || toByte(only->color.g) != 0 || toByte(only->color.b) != 0)
        return nullptr;
    return only;
}

void RenderSystem::draw() {
    if (!drawing_) {
        // Dropped even though nothing is drawn, or the lines would pile up until drawing is
        // switched on again.
        if (auto* debug = engine_.system<DebugDraw>()) debug->clear();
        return;
    }
    if (windowClosed_ || window_.minimized()) return;
    SDL_Renderer* r = window_.renderer();
    painter_.beginFrame(++framesDrawn_);
    stats_ = {};
    int ww = 0, wh = 0;
    window_.drawableSize(ww, wh);
    letterbox_ = Letterbox::fit(ww, wh, settings_.referenceWidth, settings_.referenceHeight);
    // The software renderer draws straight into a window of the frame's size, in the window's own pixel
    // format, so no full-screen copy or clear is needed; GPUs and letterboxed windows get the frame copied.
    frameInWindow_ = painter_.software() && ww == settings_.referenceWidth && wh == settings_.referenceHeight;
    // Has to come before frameTexture and drawWorld fetch their textures, since a new format drops
    // them.
    useCanvasFormat(frameInWindow_ ? windowFormat() : frameFormat);
    const FullScreenFade* fadeLast = fadeAppliedLast(frameInWindow_);
    canvas_ = frameInWindow_ ? nullptr : frameTexture();

    Camera* camera = Camera::main(engine_);
    WorldView view;
    if (camera) {
        // Set before drawWorld reads the camera's view.
        camera->setPixelSize(settings_.referenceWidth, settings_.referenceHeight);
        drawWorld(*camera, view);
        // Reserving makes the capacity non-zero, so this does not run again on later frames.
        if (worldPixels_.capacity() == 0) reserveForFades(*camera, view);
    }
    // A lone fade with nothing else over the whole frame goes on the small world buffer; the UI's draws
    // wait until the world is in the window (world_fade.h).
    const bool fadeInWorld = camera && fadeLast && frameInWindow_ && SDL_BYTESPERPIXEL(canvasFormat_) == 4 &&
                             Roster<ScreenEffect>::of(engine_).empty();
    // drawScreenEffects calls SDL directly, so its work could not wait in the recording; that is
    // why a ScreenEffect rules this way out.
    if (fadeInWorld) {
        painter_.startRecording();
    } else if (camera) {
        copyWorldToFrame(*camera, view);
    } else {
        // Without a camera no world covers the canvas, so it is cleared to black and the last
        // frame does not show through.
        SDL_SetRenderTarget(r, canvas_);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    if (camera) {
        for (RenderPass* p : passes_)
            p->drawWorldUi(painter_, *camera);
        drawScreenEffects();
    }
    for (RenderPass* p : passes_)
        p->drawScreenUi(painter_, settings_.referenceWidth, settings_.referenceHeight);
    // When one fade is set apart, the others have no coverage, and the painter ignores their
    // fills.
    drawFades(fadeLast);
    // The recording ends in this call whatever it returns. On false fadeLast stays set, and
    // present darkens the whole window instead.
    if (fadeInWorld && fadeUnderUi(*camera, view, keptOf(fadeLast))) {
        stats_.fadeInWorld = true;
        fadeLast = nullptr;
    }
    drawDebugLines(camera);
    present(fadeLast);
    painter_.endFrame();
}

void RenderSystem::reserveForFades(const Camera& camera, const WorldView& view) {
    // Taken on the first frame, before the renderer's large per-frame blocks: a fade's buffers taken
    // later would split one of those and keep both resident. Room for a view twice as large.
    const SDL_Rect to = worldDestination(camera, view);
    // Four bytes a pixel, times four for a view twice as wide and twice as high.
    worldPixels_.reserve(std::size_t(view.width) * std::size_t(view.height) * 16);
    worldFade_.reserve(view.width * 2, view.height * 2, to.w * 2, to.h * 2);
    worldStretch_.reserve(to.w * 2, to.h * 2);
    // Room taken ahead, not a limit: the lists still grow past it.
    painter_.reserveRecording(512);
}

// How much of the frame's brightness remains, out of 255: coverage 0.25 gives 255 - 64 = 191, and
// no fade gives 255.
std::uint8_t RenderSystem::keptOf(const FullScreenFade* fade) {
    return fade ? std::uint8_t(255 - toByte(fade->coverage())) : 255;
}

// The order matters: the world is read back, prepared with the rectangles the recorded draws may
// touch, and placed in the window before those draws are replayed over it. The last step works on
// the window's surface, after the replay.
bool RenderSystem::fadeUnderUi(const Camera& camera, const WorldView& view, std::uint8_t keep) {
    SDL_Renderer* r = window_.renderer();
    const SDL_Rect to = worldDestination(camera, view);
    const bool read = readWorld(view);
    const bool faded =
        read && worldFade_.prepare(worldPixels_.data(), view.width * 4, view.width, view.height,
                                   {to.x, to.y, to.w, to.h}, settings_.referenceWidth,
                                   settings_.referenceHeight, painter_.touched(), keep);
    placeWorld(camera, view, read, faded);
    painter_.replay();
    if (!faded) return false; // the world as it was: the fade goes over the whole window
    // SDL may still have the replayed draws queued; they must reach the surface before its memory
    // is used directly.
    SDL_RenderFlush(r);
    worldFade_.finish(SDL_GetWindowSurface(window_.sdlWindow()));
    return true;
}

SDL_Rect RenderSystem::worldDestination(const Camera& camera, const WorldView& view) const {
    // The buffer's edges lie just outside the view; placing it by the exact view keeps sub-pixel camera
    // motion.
    const float scale = camera.pixelsPerUnit() / view.ppu;
    // Zero or negative, as the buffer starts at or before the view: a view starting at buffer
    // pixel 32.5 with left 32 and scale 4 gives -2.
    const float x = (view.left - camera.viewMin().x * view.ppu) * scale;
    const float y = (camera.viewMax().y * view.ppu - view.top) * scale;
    const int x0 = int(std::lround(x)), y0 = int(std::lround(y));
    // The size is the difference of rounded edges, so the far edge too lies within half a pixel of
    // its exact place.
    return {x0, y0, int(std::lround(x + float(view.width) * scale)) - x0,
            int(std::lround(y + float(view.height) * scale)) - y0};
}

// Fills worldPixels_ with tightly packed rows of width times four bytes, hence the test for
// four-byte pixels. It leaves world_ as the render target; placeWorld, which runs next, sets the
// canvas again.
bool RenderSystem::readWorld(const WorldView& view) {
    SDL_Renderer* r = window_.renderer();
    const SDL_Rect area{0, 0, view.width, view.height};
    const int pitch = view.width * 4;
    worldPixels_.resize(std::size_t(pitch) * std::size_t(view.height));
    SDL_SetRenderTarget(r, world_);
    return SDL_BYTESPERPIXEL(canvasFormat_) == 4 &&
           SDL_RenderReadPixels(r, &area, canvasFormat_, worldPixels_.data(), pitch) == 0;
}

void RenderSystem::copyWorldToFrame(const Camera& camera, const WorldView& view) {
    // A window that holds the frame takes the world from the game's own stretch (world_stretch.h).
    placeWorld(camera, view, !canvas_ && readWorld(view), false);
}

// Here read means that worldPixels_ holds the world, and changed that those pixels no longer match
// world_. The stretch from memory is tried first, and the renderer's copy is the fallback.
void RenderSystem::placeWorld(const Camera& camera, const WorldView& view, bool read, bool changed) {
    SDL_Renderer* r = window_.renderer();
    const SDL_Rect to = worldDestination(camera, view);
    const SDL_Rect area{0, 0, view.width, view.height};
    const int pitch = view.width * 4;
    const bool stretched =
        read && !canvas_ &&
        worldStretch_.copy(worldPixels_.data(), pitch, view.width, view.height, {to.x, to.y, to.w, to.h},
                           SDL_GetWindowSurface(window_.sdlWindow()));
    // The fallback copies from the texture, so altered pixels must go back into it first.
    if (!stretched && changed) SDL_UpdateTexture(world_, &area, worldPixels_.data(), pitch);
    SDL_SetRenderTarget(r, canvas_);
    // The pixels are in the window's surface already; just the target had to be set for the draws
    // that follow.
    if (stretched) return;
    // Blending is off because the world is the bottom layer and replaces what the canvas held.
    SDL_SetTextureBlendMode(world_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, world_, &area, &to);
}

void RenderSystem::drawWorld(const Camera& camera, WorldView& view) {
    SDL_Renderer* r = window_.renderer();
    view.ppu = settings_.worldPixelsPerUnit;
    const Vec2 lo = camera.viewMin() * view.ppu;
    const Vec2 hi = camera.viewMax() * view.ppu;
    // Rounded out on each side: a view from buffer pixel 32.5 to 352.5 gives left 32 and width
    // 321. The max keeps the size at one pixel or more.
    view.left = std::floor(lo.x);
    view.top = std::ceil(hi.y);
    view.width = std::max(1, int(std::ceil(hi.x) - view.left));
    view.height = std::max(1, int(view.top - std::floor(lo.y)));
    // The texture may be larger than the view; its top left width by height is what later steps
    // read.
    target(world_, worldW_, worldH_, view.width, view.height);
    SDL_SetRenderTarget(r, world_);
    const Color bg = camera.backgroundColor;
    SDL_SetRenderDrawColor(r, toByte(bg.r), toByte(bg.g), toByte(bg.b), 255);
    SDL_RenderClear(r);

    std::vector<Drawable> items;
    std::size_t seq = 0;
    for (SpriteRenderer* s : Roster<SpriteRenderer>::of(engine_))
        if (s->visible && s->sprite)
            items.push_back(
                {s->sortingLayer, s->sortingOrder, s->transform().position().z, seq++, s, nullptr, nullptr});
    for (ParticleSystem* p : Roster<ParticleSystem>::of(engine_))
        if (p->renderMode != ParticleRenderMode::None && !p->particles().empty())
            items.push_back(
                {p->sortingLayer, p->sortingOrder, p->transform().position().z, seq++, nullptr, p, nullptr});
    for (Backdrop* b : Roster<Backdrop>::of(engine_))
        items.push_back(
            {b->sortingLayer, b->sortingOrder, b->transform().position().z, seq++, nullptr, nullptr, b});
    // Lower layers come first, then lower orders, then larger z, and later items cover earlier
    // ones. The sort is stable, so ties keep the order of gathering: sprites, then particles, then
    // backdrops.
    std::stable_sort(items.begin(), items.end(), [](const Drawable& a, const Drawable& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });

    const FRect bounds{0, 0, float(view.width), float(view.height)};
    // Takes negative sizes too. A rectangle that merely touches an edge of the buffer counts as
    // outside.
    auto visible = [&](const FRect& d) {
        const float x0 = std::min(d.x, d.x + d.w), x1 = std::max(d.x, d.x + d.w);
        const float y0 = std::min(d.y, d.y + d.h), y1 = std::max(d.y, d.y + d.h);
        return x1 > bounds.x && x0 < bounds.w && y1 > bounds.y && y0 < bounds.h;
    };
    for (const Drawable& item : items) {
        if (SpriteRenderer* s = item.sprite) {
            const Transform& t = s->transform();
            const Vec3 scale = t.lossyScale();
            const Vec2 size = s->sprite.worldSize() * Vec2(std::abs(scale.x), std::abs(scale.y)) * view.ppu;
            // A negative scale mirrors the sprite, so with the flip set as well it faces its first
            // way again. The size above therefore uses absolute scales.
            const bool flipX = s->flipX != (scale.x < 0);
            const bool flipY = s->flipY != (scale.y < 0);
            // The pivot stays put when mirrored.
            const float px = flipX ? 1 - s->sprite.pivot.x : s->sprite.pivot.x;
            const float py = flipY ? 1 - s->sprite.pivot.y : s->sprite.pivot.y;
            const Vec2 at = view.toBuffer(Vec2(t.drawnPosition()));
            // The pivot counts up from the bottom while buffer rows count down, hence 1 - py: a
            // sprite 32 high with pivot y 0.25 reaches 24 pixels above its point and 8 below.
            const FRect dst{at.x - px * size.x, at.y - (1 - py) * size.y, size.x, size.y};
            // Turning y over reverses the sense of rotation, hence the sign.
            const float angle = -t.rotation();
            // A turned sprite can reach outside dst, so the test is made just for unturned ones.
            if (angle == 0 && !visible(dst)) continue;
            painter_.draw(s->sprite.texture, s->sprite.rect, dst, s->color, flipX, flipY, angle,
                          {px * size.x, (1 - py) * size.y});
            ++stats_.sprites;
        } else if (ParticleSystem* p = item.particles) {
            for (const Particle& q : p->particles()) {
                // Particle positions are in world space already; the emitter's transform gives
                // nothing here but the z used for sorting.
                const float size = q.size * view.ppu;
                const Vec2 at = view.toBuffer(q.position);
                const FRect dst{at.x - size / 2, at.y - size / 2, size, size};
                if (!visible(dst)) continue;
                const Color c = p->colorAt(q);
                if (p->sprite)
                    painter_.draw(p->sprite, dst, c, p->flipX);
                else
                    painter_.fill(dst, c);
                ++stats_.particles;
            }
        } else if (Backdrop* b = item.backdrop) {
            const Vec2 eye(camera.transform().position());
            for (const Backdrop::Piece& piece : b->layout(camera.viewMin(), camera.viewMax(), eye)) {
                const Vec2 a = view.toBuffer({piece.area.min.x, piece.area.max.y});
                const Vec2 size = (piece.area.max - piece.area.min) * view.ppu;
                const FRect dst{a.x, a.y, size.x, size.y};
                // A piece without a region is a plain area, filled with its own colour times the
                // backdrop's.
                if (piece.region.w > 0)
                    painter_.draw(b->sprite.texture, piece.region, dst, b->color);
                else
                    painter_.fill(dst, {piece.fill.r * b->color.r, piece.fill.g * b->color.g,
                                        piece.fill.b * b->color.b, piece.fill.a * b->color.a});
                ++stats_.sprites;
            }
        }
    }
    drawLights(view);
}

void RenderSystem::drawLights(const WorldView& view) {
    auto globals = Roster<GlobalLight2D>::of(engine_);
    auto points = Roster<PointLight2D>::of(engine_);
    if (globals.empty() && points.empty()) return;
    SDL_Renderer* r = window_.renderer();
    stats_.lightMap = true;
    Color ambient{0, 0, 0, 1};
    for (const GlobalLight2D* g : globals) {
        // Global lights add up and are clamped only by toByte: two of 0.6 make 1.2, which is
        // written as 255.
        ambient.r += g->color.r * g->intensity;
        ambient.g += g->color.g * g->intensity;
        ambient.b += g->color.b * g->intensity;
    }
    // Full daylight: point lights only add to a map that is already white, and multiplying by white
    // changes no pixel.
    if (toByte(ambient.r) == 255 && toByte(ambient.g) == 255 && toByte(ambient.b) == 255) {
        // The point lights are still counted, though no map is drawn.
        stats_.lights = int(points.size());
        return;
    }
    target(lightMap_, lightW_, lightH_, view.width, view.height);
    SDL_SetRenderTarget(r, lightMap_);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, toByte(ambient.r), toByte(ambient.g), toByte(ambient.b), 255);
    SDL_RenderClear(r);
    for (const PointLight2D* p : points) {
        const float radius = p->radius * view.ppu;
        const Vec2 at = view.toBuffer(Vec2(p->transform().drawnPosition()));
        SDL_Rect dst{int(std::lround(at.x - radius)), int(std::lround(at.y - radius)),
                     int(std::lround(radius * 2)), int(std::lround(radius * 2))};
        // Clamped per channel, so raising the intensity of a white light above 1 changes nothing,
        // while a coloured one turns paler.
        SDL_SetTextureColorMod(glow_, toByte(p->color.r * p->intensity), toByte(p->color.g * p->intensity),
                               toByte(p->color.b * p->intensity));
        SDL_RenderCopy(r, glow_, nullptr, &dst);
        ++stats_.lights;
    }
    SDL_SetRenderTarget(r, world_);
    // MOD multiplies the world by the map: a world byte of 200 under a map byte of 128 becomes
    // about 100.
    SDL_SetTextureBlendMode(lightMap_, SDL_BLENDMODE_MOD);
    SDL_Rect area{0, 0, view.width, view.height};
    // The map has the same scale as the world buffer, so the area goes over pixel for pixel.
    SDL_RenderCopy(r, lightMap_, &area, &area);
}

void RenderSystem::drawScreenEffects() {
    SDL_Renderer* r = window_.renderer();
    for (const ScreenEffect* e : Roster<ScreenEffect>::of(engine_)) {
        const Material& m = e->material;
        if (m.shader == "tint") {
            const Color c = m.getColor("_Color", {1, 1, 1, 1});
            // The colour is multiplied in, so an unset one, taken as white, leaves the frame as it
            // is.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_MOD);
            SDL_SetRenderDrawColor(r, toByte(c.r), toByte(c.g), toByte(c.b), 255);
            SDL_RenderFillRect(r, nullptr);
        } else if (m.shader == "vignette") {
            // An unset amount means the full effect here, as the fallback is 1.
            SDL_SetTextureAlphaMod(vignette_, toByte(m.getFloat("_Amount", 1)));
            SDL_RenderCopy(r, vignette_, nullptr, nullptr);
        }
    }
}

void RenderSystem::drawFades(const FullScreenFade* appliedLast) {
    for (const FullScreenFade* f : Roster<FullScreenFade>::of(engine_)) {
        if (f == appliedLast) continue;
        Color c = f->color;
        // Coverage already includes the colour's own alpha, so it replaces that alpha; multiplying
        // would count it twice.
        c.a = f->coverage();
        painter_.fill({0, 0, float(settings_.referenceWidth), float(settings_.referenceHeight)}, c);
    }
}

void RenderSystem::drawDebugLines(const Camera* camera) {
    auto* debug = engine_.system<DebugDraw>();
    if (!debug) return;
    if (debug->enabled) {
        // Lines need a camera to find their place on screen; the passes' own debug drawing runs
        // without one.
        if (camera)
            for (const DebugLine& l : debug->lines()) {
                const Vec3 a = camera->worldToScreenPoint(Vec3(l.a, 0));
                const Vec3 b = camera->worldToScreenPoint(Vec3(l.b, 0));
                const float h = float(settings_.referenceHeight);
                // Screen points count y from the bottom and the painter from the top.
                painter_.line({a.x, h - a.y}, {b.x, h - b.y}, l.color);
            }
        for (RenderPass* p : passes_)
            p->drawDebug(painter_);
    }
    // Cleared with the overlay off as well, so lines last for one drawn frame and do not collect.
    debug->clear();
}

void RenderSystem::present(const FullScreenFade* fade) {
    SDL_Renderer* r = window_.renderer();
    SDL_SetRenderTarget(r, nullptr);
    const std::uint8_t keep = keptOf(fade);
    if (canvas_) {
        const IntRect v = letterbox_.viewport;
        int ww = 0, wh = 0;
        window_.drawableSize(ww, wh);
        if (v.x > 0 || v.y > 0 || v.w < ww || v.h < wh) { // the bars beside the frame
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
        }
        // The modulation multiplies the copy: a byte of 200 with keep 191 comes out near 150. It
        // stays on the texture until set again, so it is put back to 255 after the copy.
        SDL_SetTextureColorMod(canvas_, keep, keep, keep);
        SDL_Rect dst{v.x, v.y, v.w, v.h};
        SDL_RenderCopy(r, canvas_, nullptr, &dst);
        SDL_SetTextureColorMod(canvas_, 255, 255, 255);
    } else if (keep < 255) {
        // Queued draws must land in the surface first, or they would be drawn over the darkened
        // pixels at full brightness.
        SDL_RenderFlush(r);
        darkenWindow(keep);
    }
    SDL_RenderPresent(r);
}

void RenderSystem::darkenWindow(std::uint8_t keep) {
    SDL_Surface* s = SDL_GetWindowSurface(window_.sdlWindow());
    // When the surface cannot be had or locked, the frame is shown without the fade.
    if (!s || SDL_LockSurface(s) != 0) return;
    // Row by row, since pitch may be wider than the pixels. The byte count takes in every byte of
    // a pixel, not just its colours.
    for (int y = 0; y < s->h; ++y)
        darkenBytes(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                    std::size_t(s->w) * s->format->BytesPerPixel, keep);
    SDL_UnlockSurface(s);
}

void RenderSystem::setDebugOverlay(bool on) {
    auto* debug = engine_.system<DebugDraw>();
    // Made at the first call, even one that turns the overlay off; without a DebugDraw system
    // drawDebugLines returns at once.
    if (!debug) debug = &engine_.addSystem(std::make_unique<DebugDraw>());
    debug->enabled = on;
}

bool RenderSystem::debugOverlay() const {
    const auto* debug = engine_.system<DebugDraw>();
    return debug && debug->enabled;
}

// Gives referenceWidth times referenceHeight pixels, row after row from the top without padding,
// or an empty vector when the window is closed or the read fails.
std::vector<std::uint32_t> RenderSystem::readFrame() const {
    if (windowClosed_) return {};
    SDL_Renderer* r = window_.renderer();
    std::vector<std::uint32_t> pixels(std::size_t(settings_.referenceWidth) *
                                      std::size_t(settings_.referenceHeight));
    // Remembered and set again below, so reading leaves the render target as it was.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, finishedFrame()) != 0 ||
        SDL_RenderReadPixels(r, nullptr, frameFormat, pixels.data(), settings_.referenceWidth * 4) != 0)
        pixels.clear();
    SDL_SetRenderTarget(r, previous);
    return pixels;
}

bool RenderSystem::saveScreenshot(const std::string& path) const {
    if (windowClosed_) {
        log::error("screenshot '" + path + "' could not be written: the window is closed");
        return false;
    }
    SDL_Renderer* r = window_.renderer();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, settings_.referenceWidth, settings_.referenceHeight,
                                                    24, SDL_PIXELFORMAT_RGB24);
    // Each later step runs only while ok holds, so a surface that could not be made is not
    // dereferenced; SDL_FreeSurface accepts null.
    bool ok = s != nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    ok = ok && SDL_SetRenderTarget(r, finishedFrame()) == 0 &&
         SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0;
    // Put back before the file is written, whether or not the read worked.
    SDL_SetRenderTarget(r, previous);
    ok = ok && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) log::error("screenshot '" + path + "' could not be written: " + SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace engine
