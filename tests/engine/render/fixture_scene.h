#pragma once
// A tiny scene that uses every drawing feature, for the screenshot golden and the repeatability test:
// tiled ground, a flipped sprite in front of a tile, a dark scene lit by a point light, a particle burst,
// a label, a pressed button and a partial fade. 64 x 36 pixels, one world pixel per screen pixel; or
// `scale` times that, the world scaled up as the game's is, seen from a camera off the pixel grid.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen.h"
#include "engine/render/lights.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <memory>

namespace test {

struct FixtureRun {
    engine::Engine engine;
    engine::Window window;
    engine::RenderSystem& render;
    engine::UiSystem& ui = engine.addSystem(std::make_unique<engine::UiSystem>(engine, &render));
    engine::ArtLibrary art;

    explicit FixtureRun(int scale = 1, engine::Vec2 cameraAt = {0, 0})
        : window({.title = "fixture", .width = 64 * scale, .height = 36 * scale, .headless = true}),
          render(engine.addSystem(std::make_unique<engine::RenderSystem>(
              engine, window,
              engine::RenderSettings{.referenceWidth = 64 * scale, .referenceHeight = 36 * scale}))) {
        using namespace engine;
        art.loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
        engine.beginBatch();
        auto& cam = engine.createObject("Camera").addComponent<Camera>();
        cam.orthographicSize = 1.125f;
        cam.backgroundColor = {0.55f, 0.7f, 0.9f, 1};
        cam.transform().setPosition({cameraAt.x, cameraAt.y, -10});

        for (int i = 0; i < 4; ++i) {
            auto& tile = engine.createObject("Tile").addComponent<SpriteRenderer>();
            tile.sprite = art.sprite("demo/ground/top");
            tile.transform().setPosition({-1.5f + float(i), -0.625f, 0});
        }
        auto& hero = engine.createObject("Hero").addComponent<SpriteRenderer>();
        hero.sprite = art.sprite("demo/hero/idle");
        hero.flipX = true;
        hero.sortingOrder = 1;
        hero.transform().setPosition({0.25f, -0.5f, 0});

        auto& night = engine.createObject("Night").addComponent<GlobalLight2D>();
        night.intensity = 0.3f;
        night.color = {0.6f, 0.7f, 1, 1};
        auto& lamp = engine.createObject("Lamp").addComponent<PointLight2D>();
        lamp.radius = 1.25f;
        lamp.color = {1, 0.9f, 0.6f, 1};
        lamp.transform().setPosition({0.25f, 0, 0});

        auto& sparks = engine.createObject("Sparks").addComponent<ParticleSystem>();
        sparks.bursts = {{0, 6}};
        sparks.rateOverTime = 0;
        sparks.startColor = {1, 0.8f, 0.2f, 1};
        sparks.startSize = {0.0625f, 0.125f};
        sparks.transform().setPosition({-1, 0.25f, 0});
        sparks.sortingOrder = 2;

        GameObject& canvasObject = engine.createObject("Canvas");
        canvasObject.addComponent<Canvas>().referenceResolution = {64, 36};
        GameObject& label = engine.createObject("Label", &canvasObject);
        auto& labelRect = label.addComponent<RectTransform>();
        labelRect.anchorMin = {0, 1};
        labelRect.anchorMax = {0, 1};
        labelRect.offsetMin = {2, -14};
        labelRect.offsetMax = {40, -1};
        auto& text = label.addComponent<Text>();
        text.text = "Hi";
        text.fontSize = 10;
        GameObject& button = engine.createObject("Button", &canvasObject);
        auto& buttonRect = button.addComponent<RectTransform>();
        buttonRect.anchorMin = {1, 1};
        buttonRect.anchorMax = {1, 1};
        buttonRect.offsetMin = {-18, -18};
        buttonRect.offsetMax = {-2, -2};
        button.addComponent<Image>().sprite = art.sprite("demo/button/up");
        auto& b = button.addComponent<Button>();
        b.pressedSprite = art.sprite("demo/button/down");

        engine.createObject("Fade").addComponent<FullScreenFade>().setAmount(1.6f);
        engine.endBatch();

        // A finger holds the button, so it shows its pressed art.
        ui.handlePointer({0, {(64 - 10) / 64.f, 10 / 36.f}, PointerPhase::Down});
        for (int i = 0; i < 3; ++i)
            engine.frame(1 / 60.f);
    }
};

} // namespace test
