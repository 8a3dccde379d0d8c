/*
 * Tells the type registry which render components, records and enumerations scene data may name,
 * and which of their fields it may set. Sprite fields go through the Sprite codec, which looks an
 * art name up in the library and copies the sprite it finds. Texture fields reuse that codec and
 * keep just the sprite's texture. Problems in the data are reported through the LoadContext.
 */
#include "engine/render/register_render.h"

#include "engine/content/content.h"
#include "engine/render/art_library.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen.h"
#include "engine/render/lights.h"
#include "engine/render/particles.h"
#include "engine/render/render_codecs.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// A missing Content and a Content without the library are treated alike. The error is reported
// here, so a caller that gets null just returns.
ArtLibrary* library(LoadContext& ctx) {
    ArtLibrary* art = ctx.content() ? ctx.content()->service<ArtLibrary>() : nullptr;
    if (!art) ctx.error("art can only be named with the art library loaded");
    return art;
}
} // namespace

void FieldCodec<Sprite>::read(const Json& j, Sprite& out, LoadContext& ctx) {
    // A JSON null is a valid value that clears the sprite, not an error.
    if (j.is_null()) {
        out = {};
        return;
    }
    // Tested before the name is taken below, which needs a string.
    if (!j.is_string()) {
        ctx.error("expected an art name, got " + LoadContext::describe(j));
        return;
    }
    ArtLibrary* art = library(ctx);
    if (!art) return;
    // On success the sprite is copied; after a failed lookup the target keeps its old value.
    if (const Sprite* s = art->find(j.get<std::string>()))
        out = *s;
    else
        ctx.error("no art named '" + j.get<std::string>() + "' in content/art");
}

void FieldCodec<std::shared_ptr<Texture>>::read(const Json& j, std::shared_ptr<Texture>& out,
                                                LoadContext& ctx) {
    // Read into a local sprite, so null, names and errors follow the same rules as a sprite field.
    // The texture is assigned even after an error, and then comes from the sprite as it was first
    // made.
    Sprite s;
    FieldCodec<Sprite>::read(j, s, ctx);
    out = s.texture;
}

// The quoted strings are what scene data writes, so changing one breaks scenes that use it, while
// a C++ member can be renamed freely. A member that is not listed cannot be set through this
// table.
void registerRender(TypeRegistry& r) {
    r.component<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor);
    r.component<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("visible", &SpriteRenderer::visible)
        .field("sortingLayer", &SpriteRenderer::sortingLayer)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
    r.component<Backdrop>("Backdrop")
        .field("sprite", &Backdrop::sprite)
        .field("color", &Backdrop::color)
        .field("parallax", &Backdrop::parallax)
        .field("origin", &Backdrop::origin)
        .field("below", &Backdrop::below)
        .field("above", &Backdrop::above)
        .field("left", &Backdrop::left)
        .field("right", &Backdrop::right)
        .field("sortingLayer", &Backdrop::sortingLayer)
        .field("sortingOrder", &Backdrop::sortingOrder)
        .check([](const Backdrop& b, LoadContext& ctx) {
            // Equal edges are refused too: left 4 and right 4 leave no column to cover.
            if (b.left >= b.right)
                ctx.error("left must be below right: they are the columns the backdrop covers");
        });
    r.component<GlobalLight2D>("GlobalLight2D")
        .field("intensity", &GlobalLight2D::intensity)
        .field("color", &GlobalLight2D::color);
    r.component<PointLight2D>("PointLight2D")
        .field("radius", &PointLight2D::radius)
        .field("intensity", &PointLight2D::intensity)
        .field("color", &PointLight2D::color);
    // The amount is not listed, as it lives in the material; the constructor sets it to 2, so a
    // loaded fade starts clear.
    r.component<FullScreenFade>("FullScreenFade").field("color", &FullScreenFade::color);
    // Without fields it starts as a "tint" with no "_Color", which is drawn as white and changes
    // no pixel.
    r.component<ScreenEffect>("ScreenEffect");

    // Used by ParticleSystem's own fields: lifetime, speed and size are ranges, and bursts is a
    // list of ParticleBurst.
    r.record<ParticleRange>("ParticleRange")
        .field("min", &ParticleRange::min)
        .field("max", &ParticleRange::max);
    r.record<ParticleBurst>("ParticleBurst")
        .field("time", &ParticleBurst::time)
        .field("count", &ParticleBurst::count);
    r.enumeration<ParticleRenderMode>("ParticleRenderMode", {{"Billboard", ParticleRenderMode::Billboard},
                                                             {"None", ParticleRenderMode::None}});
    // Besides its fields this component exposes play, under the name "Play".
    r.component<ParticleSystem>("ParticleSystem")
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnEnable", &ParticleSystem::playOnEnable)
        .field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("direction", &ParticleSystem::direction)
        .field("spread", &ParticleSystem::spread)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("bursts", &ParticleSystem::bursts)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("forceOverLifetime", &ParticleSystem::forceOverLifetime)
        .field("renderMode", &ParticleSystem::renderMode)
        .field("sprite", &ParticleSystem::sprite)
        .field("flipX", &ParticleSystem::flipX)
        .field("sortingLayer", &ParticleSystem::sortingLayer)
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("seed", &ParticleSystem::seed)
        .method("Play", &ParticleSystem::play);
}

} // namespace engine
