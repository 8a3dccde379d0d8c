/*
 * Turns float rectangles, textures and lines into SDL calls on the current target, at once or from
 * a list kept for later. A frame runs from beginFrame, which sets the number that dates pre-scaled
 * copies, through the draws to endFrame, which now and then drops stale copies. Between
 * startRecording and replay, draw, fill and line append to kept_ and touched_ in step, and replay
 * sends the kept draws back through the same methods. clip_ is the clip asked for and applied_ the
 * one SDL has, so an unchanged clip costs no call.
 */
#include "engine/render/painter.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// How often stale pre-scaled copies are looked for.
constexpr std::int64_t trimInterval = 60;

SDL_Rect snap(FRect r) {
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    const int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels a draw into the snapped rectangle may change: the rectangle itself, or for a rotated one
// the box around its turned corners, with a pixel to spare for the rotation's rounding.
IntRect reach(SDL_Rect d, float angle, Vec2 center) {
    const int x = std::min(d.x, d.x + d.w), y = std::min(d.y, d.y + d.h);
    const int w = std::abs(d.w), h = std::abs(d.h);
    if (angle == 0) return {x, y, w, h};
    const float c = std::cos(angle * 3.14159265f / 180), s = std::sin(angle * 3.14159265f / 180);
    const float cx = float(x) + center.x, cy = float(y) + center.y;
    // The box grows from the pivot, so it takes in a pivot outside the rectangle too; that can
    // make it larger than needed, but not smaller.
    float x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        const float dx = float(px) - cx, dy = float(py) - cy;
        const float rx = cx + dx * c - dy * s, ry = cy + dx * s + dy * c;
        x0 = std::min(x0, rx), x1 = std::max(x1, rx), y0 = std::min(y0, ry), y1 = std::max(y1, ry);
    }
    const int left = int(std::floor(x0)) - 2, top = int(std::floor(y0)) - 2;
    return {left, top, int(std::ceil(x1)) + 2 - left, int(std::ceil(y1)) + 2 - top};
}
} // namespace

std::uint8_t toByte(float channel) {
    // Clamped before rounding: 1.5 gives 255, 0.5 gives 128.
    return std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

void Painter::beginFrame(std::int64_t frame) {
    frame_ = frame;
    drawCalls_ = 0;
}

void Painter::endFrame() {
    if (frame_ % trimInterval != 0) return;
    // The pointers are weak, so this list keeps no texture alive; entries whose texture is gone
    // are erased here.
    std::erase_if(scaledTextures_, [&](const std::weak_ptr<Texture>& w) {
        auto t = w.lock();
        if (t) t->dropStaleCopies(frame_);
        return !t;
    });
}

void Painter::startRecording() {
    recording_ = true;
    kept_.clear();
    touched_.clear();
}

void Painter::reserveRecording(std::size_t draws) {
    kept_.reserve(draws);
    touched_.reserve(draws);
}

void Painter::keep(Kept k, IntRect touched) {
    k.clip = clip_;
    kept_.push_back(std::move(k));
    touched_.push_back(touched);
}

void Painter::replay() {
    // Switched off first, or the calls below would be kept again while the loop walks kept_.
    recording_ = false;
    for (const Kept& k : kept_) {
        applyClip(k.clip);
        if (k.texture)
            draw(k.texture, k.region, k.dst, k.color, k.flipX, k.flipY, k.angle, k.center);
        else if (k.line)
            line({k.dst.x, k.dst.y}, {k.dst.x + k.dst.w, k.dst.y + k.dst.h}, k.color);
        else
            fill(k.dst, k.color);
    }
    applyClip(clip_);
    // touched_ keeps its rectangles until the next startRecording.
    kept_.clear();
}

void Painter::draw(const std::shared_ptr<Texture>& texture, IntRect region, FRect dst, Color tint, bool flipX,
                   bool flipY, float angle, Vec2 center) {
    if (!texture || tint.a <= 0) return;
    const SDL_Rect d = snap(dst);
    if (d.w == 0 || d.h == 0) return;
    // The unsnapped dst is kept; the replay snaps it again to the same pixels. Draws that would
    // show nothing have already returned and take no room.
    if (recording_)
        return keep({texture, region, dst, tint, flipX, flipY, angle, center, false},
                    reach(d, angle, center));
    // A negative size mirrors as well, so together with the flip it cancels out. The output
    // rectangle below then gets a positive size.
    const bool mirrorX = (d.w < 0) != flipX;
    const bool mirrorY = (d.h < 0) != flipY;
    SDL_Rect out{d.w < 0 ? d.x + d.w : d.x, d.h < 0 ? d.y + d.h : d.y, std::abs(d.w), std::abs(d.h)};
    ++drawCalls_;

    SDL_Texture* t = nullptr;
    SDL_Rect src{region.x, region.y, region.w, region.h};
    const bool simple = angle == 0 && !mirrorY;
    // Only the software renderer uses copies scaled beforehand, and only when the size differs. A
    // null result falls through to the unscaled texture.
    if (simple && software_ && (out.w != region.w || out.h != region.h)) {
        t = texture->scaled(renderer_, region, out.w, out.h, mirrorX, frame_);
        if (t) {
            src = {0, 0, out.w, out.h};
            // Listed once per texture, so endFrame visits it a single time.
            if (std::none_of(scaledTextures_.begin(), scaledTextures_.end(),
                             [&](const std::weak_ptr<Texture>& w) { return w.lock() == texture; }))
                scaledTextures_.push_back(texture);
        }
    }
    if (!t && simple && mirrorX) {
        // The mirrored copy of the whole texture, with the region mirrored to match.
        t = texture->gpu(renderer_, true);
        // In the mirrored copy a region is counted from the other side: width 100, x 10 and w 20
        // begins at 70.
        src.x = texture->width() - region.x - region.w;
    }
    const bool ex = !t && !simple;
    if (!t) t = texture->gpu(renderer_, false);
    if (!t) return;

    // SDL keeps the modulation on the texture, so both values are set before each copy, or the
    // tint of an earlier draw would show.
    SDL_SetTextureColorMod(t, toByte(tint.r), toByte(tint.g), toByte(tint.b));
    SDL_SetTextureAlphaMod(t, toByte(tint.a));
    if (ex) {
        SDL_Point c{int(std::lround(center.x)), int(std::lround(center.y))};
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(renderer_, t, &src, &out, angle, &c, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(renderer_, t, &src, &out);
    }
}

void Painter::fill(FRect dst, Color c) {
    if (c.a <= 0) return;
    const SDL_Rect d = snap(dst);
    if (recording_) return keep({nullptr, {}, dst, c, false, false, 0, {}, false}, reach(d, 0, {}));
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    SDL_RenderFillRect(renderer_, &d);
    ++drawCalls_;
}

void Painter::setClip(std::optional<FRect> clip) {
    std::optional<IntRect> whole;
    if (clip) {
        const int x0 = int(std::floor(clip->x)), y0 = int(std::floor(clip->y));
        // Rounded outwards: x 1.5 with w 2 starts at 1 and is 3 wide.
        whole = IntRect{x0, y0, std::max(0, int(std::ceil(clip->x + clip->w)) - x0),
                        std::max(0, int(std::ceil(clip->y + clip->h)) - y0)};
    }
    // A recording keeps the clip with each draw: what is drawn before the replay stays unclipped.
    clip_ = whole;
    if (!recording_) applyClip(clip_);
}

void Painter::applyClip(const std::optional<IntRect>& clip) {
    if (clip == applied_) return;
    applied_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::line(Vec2 a, Vec2 b, Color c) {
    if (recording_) {
        // Both ends are drawn; a pixel to spare on each side for the line's rounding.
        const int x0 = int(std::lround(std::min(a.x, b.x))), y0 = int(std::lround(std::min(a.y, b.y)));
        const int x1 = int(std::lround(std::max(a.x, b.x))), y1 = int(std::lround(std::max(a.y, b.y)));
        // The rectangle carries the two ends here: w and h are differences and may be negative,
        // and replay adds them back.
        return keep({nullptr, {}, {a.x, a.y, b.x - a.x, b.y - a.y}, c, false, false, 0, {}, true},
                    {x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3});
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    SDL_RenderDrawLine(renderer_, int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x)),
                       int(std::lround(b.y)));
    ++drawCalls_;
}

} // namespace engine
