/*
 * Draws small scenes into a headless window and checks the resulting pixels. Most tests build a
 * Scene, change its components, and ask for a pixel, which runs one engine frame and then reads
 * the frame back. The larger fixture scene is compared as a whole picture: with a stored golden,
 * with a second run, and with a twin that draws its fade another way. The window tests feed SDL
 * events straight to the window and check what is drawn while it is minimized or after it has been
 * closed.
 */
#include "engine/core/debug_draw.h"
#include "engine/core/log.h"
#include "fixture_scene.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace engine;

namespace {

std::shared_ptr<Texture> solid(int w, int h, std::uint32_t argb) {
    return std::make_shared<Texture>(w, h, std::vector<std::uint32_t>(std::size_t(w * h), argb), "solid");
}

// The sprite covers the whole texture, pivots about its centre and shows 16 texture pixels per
// world unit, the same scale as Scene's camera, so a texture pixel fills one frame pixel.
Sprite spriteOf(std::shared_ptr<Texture> t) {
    return {t, {0, 0, t->width(), t->height()}, {0.5f, 0.5f}, 16, "s"};
}

// A 32 x 18 frame showing a 2 x 1.125 unit view at 16 pixels per unit: one world pixel per frame pixel.
struct Scene {
    // The order of these members matters: the render system is built from the engine and the
    // window, so both come first. The engine owns the system, and as members die in reverse order,
    // the window closes before the engine lets go of it.
    Engine engine;
    Window window{{.width = 32, .height = 18, .headless = true}};
    RenderSystem& render = engine.addSystem(std::make_unique<RenderSystem>(
        engine, window, RenderSettings{.referenceWidth = 32, .referenceHeight = 18}));
    Camera& camera = engine.createObject("Camera").addComponent<Camera>();

    Scene() {
        // 18 pixels / (2 * 0.5625) = 16 pixels per unit. The blue background is what the tests
        // read as 0x0000ff where nothing is drawn.
        camera.orthographicSize = 0.5625f;
        camera.backgroundColor = {0, 0, 1, 1};
    }
    SpriteRenderer& sprite(std::uint32_t argb, Vec3 at, int order = 0, int w = 8, int h = 8) {
        auto& s = engine.createObject("S").addComponent<SpriteRenderer>();
        s.sprite = spriteOf(solid(w, h, argb));
        s.sortingOrder = order;
        s.transform().setPosition(at);
        return s;
    }
    // Each call advances the engine by a sixtieth of a second, so two calls in a row read two
    // different frames. Pixels lie row by row, 32 to a row, and the alpha byte is masked off.
    std::uint32_t pixelAfterFrame(int x, int y) {
        engine.frame(1 / 60.f);
        return render.readFrame()[std::size_t(y * 32 + x)] & 0xffffff;
    }
};

// Gives an empty list if the image can't be loaded, which the caller sees as a size mismatch.
// Alpha is forced to opaque so that only colours are compared.
std::vector<std::uint32_t> loadPixels(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return {};
    auto t = Texture::fromSurface(s, path);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            out.push_back(t->pixel(x, y) | 0xff000000u);
    return out;
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(Render, BackgroundAndSpritesLandWherePlaced) {
    Scene s;
    s.sprite(0xffff0000, {0.5f, 0, 0}); // 8 px square centred 8 px right of the centre
    EXPECT_EQ(s.pixelAfterFrame(24, 9), 0xff0000u);
    // The square covers columns 20 to 27, so 20 is its first column and 19 must still show the
    // background.
    EXPECT_EQ(s.pixelAfterFrame(20, 9), 0xff0000u);
    EXPECT_EQ(s.pixelAfterFrame(19, 9), 0x0000ffu);
    EXPECT_EQ(s.pixelAfterFrame(2, 2), 0x0000ffu);
    EXPECT_EQ(s.render.stats().sprites, 1);
}

TEST(Render, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    Scene s;
    auto& red = s.sprite(0xffff0000, {0, 0, 0}, 1);
    auto& green = s.sprite(0xff00ff00, {0, 0, 0}, 0);
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0xff0000u);
    // Each step changes only what it names and builds on the state before it, so the order of the
    // steps matters.
    green.sortingOrder = 2;
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0x00ff00u);
    red.sortingLayer = 1; // a higher layer wins over any order
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0xff0000u);
    // With layer and order now equal, only the depth is left to decide.
    green.sortingLayer = 1;
    green.sortingOrder = red.sortingOrder;
    red.transform().setPosition({0, 0, 1}); // farther away: drawn first
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0x00ff00u);
    // Two ways to hide a sprite: its own flag and disabling the component. With both gone the
    // background shows.
    red.visible = false;
    green.setEnabled(false);
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0x0000ffu);
}

TEST(Render, FlipMirrorsAboutThePivotAndTintMultiplies) {
    Scene s;
    // Left half red, right half green, pivot at the left edge.
    std::vector<std::uint32_t> px(64);
    // i % 8 is the column, so in each row the first four pixels are red and the last four green.
    for (int i = 0; i < 64; ++i)
        px[std::size_t(i)] = i % 8 < 4 ? 0xffff0000u : 0xff00ff00u;
    auto& r = s.engine.createObject("S").addComponent<SpriteRenderer>();
    r.sprite = {std::make_shared<Texture>(8, 8, px, "halves"), {0, 0, 8, 8}, {0, 0.5f}, 16, "halves"};
    // The pivot lies at column 16, so the sprite covers 16 to 23: red up to 19, green from 20.
    EXPECT_EQ(s.pixelAfterFrame(17, 9), 0xff0000u);
    EXPECT_EQ(s.pixelAfterFrame(22, 9), 0x00ff00u);
    r.flipX = true; // now extends to the left of the pivot, mirrored
    // Mirrored, it covers 8 to 15 with red still next to the pivot: 12 to 15 red, 8 to 11 green.
    // Column 17 is free again.
    EXPECT_EQ(s.pixelAfterFrame(14, 9), 0xff0000u);
    EXPECT_EQ(s.pixelAfterFrame(9, 9), 0x00ff00u);
    EXPECT_EQ(s.pixelAfterFrame(17, 9), 0x0000ffu);
    r.color = {0.5f, 1, 1, 1};
    // 0.5 * 255 = 127.5, rounded up to 0x80.
    EXPECT_EQ(s.pixelAfterFrame(14, 9), 0x800000u);
}

TEST(Render, LightsDarkenTheWorldExceptNearAPointLight) {
    Scene s;
    s.camera.backgroundColor = {1, 1, 1, 1};
    EXPECT_EQ(s.pixelAfterFrame(2, 9), 0xffffffu); // no light in the scene: fully lit
    auto& night = s.engine.createObject("Night").addComponent<GlobalLight2D>();
    // A light of zero intensity still counts as a light: with it in the scene, whatever no lamp
    // reaches goes black, where a scene without lights is fully lit.
    night.intensity = 0;
    auto& lamp = s.engine.createObject("Lamp").addComponent<PointLight2D>();
    // 0.5 units is 8 pixels. Column 22 lies about 6 pixels from the lamp and gets some light,
    // column 2 about 14 away and gets none.
    lamp.radius = 0.5f;
    lamp.transform().setPosition({0, 0, 0});
    EXPECT_EQ(s.pixelAfterFrame(2, 9), 0x000000u);
    const std::uint32_t centre = s.pixelAfterFrame(16, 9);
    const std::uint32_t edge = s.pixelAfterFrame(22, 9);
    EXPECT_GT(centre & 0xff, 0xe0u);
    EXPECT_GT(centre & 0xff, edge & 0xff);
    EXPECT_GT(edge & 0xff, 0u);
    // Only the point light is counted, not the global one.
    EXPECT_EQ(s.render.stats().lights, 1);
    night.intensity = 0.5f;
    EXPECT_EQ(s.pixelAfterFrame(2, 9), 0x808080u);
}

TEST(Render, FadeAmountGoesFromDarkToClear) {
    Scene s;
    s.camera.backgroundColor = {1, 1, 1, 1};
    auto& fade = s.engine.createObject("Fade").addComponent<FullScreenFade>();
    // A new fade starts at 2, fully clear, so adding one does not change the picture.
    EXPECT_FLOAT_EQ(fade.material.getFloat(FullScreenFade::amountProperty), 2);
    EXPECT_EQ(s.pixelAfterFrame(5, 5), 0xffffffu);
    // Setting the material property by name and calling setAmount reach the same value: 0 is
    // black, and 1 is halfway.
    fade.material.setFloat("_Amount", 0);
    EXPECT_EQ(s.pixelAfterFrame(5, 5), 0x000000u);
    fade.setAmount(1);
    EXPECT_EQ(s.pixelAfterFrame(5, 5), 0x7f7f7fu);
}

TEST(Render, ParticlesDrawUnlessTheirRenderModeHidesThem) {
    Scene s;
    auto& ps = s.engine.createObject("Dust").addComponent<ParticleSystem>();
    ps.bursts = {{0, 5}};
    ps.rateOverTime = 0;
    ps.startSpeed = {0, 0};
    // The same colour at both ends keeps the particles from fading with age, so the pixel stays
    // pure red. With no speed they also stay where they were emitted.
    ps.startColor = ps.endColor = {1, 0, 0, 1};
    ps.play();
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0xff0000u);
    EXPECT_EQ(s.render.stats().particles, 5);
    ps.renderMode = ParticleRenderMode::None;
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0x0000ffu);
    // Hidden particles are left out of the count too, so they are skipped and not merely drawn
    // unseen.
    EXPECT_EQ(s.render.stats().particles, 0);
}

TEST(Render, DebugOverlayDrawsLinesOnlyWhileOnAndClearsThem) {
    Scene s;
    s.render.setDebugOverlay(true);
    auto* debug = s.engine.system<DebugDraw>();
    ASSERT_NE(debug, nullptr);
    // World y = 0 is the middle of the 18 rows, and the view is 2 units wide, so the line crosses
    // the whole frame.
    debug->line({-1, 0}, {1, 0}, {1, 1, 0, 1}); // across the middle row
    EXPECT_EQ(s.pixelAfterFrame(5, 9), 0xffff00u);
    // Drawing a frame uses the lines up, so a line that should stay visible has to be added again
    // for each frame.
    EXPECT_TRUE(debug->lines().empty());
    EXPECT_EQ(s.pixelAfterFrame(5, 9), 0x0000ffu); // not drawn again
    s.render.toggleDebugOverlay();
    debug->line({-1, 0}, {1, 0}, {1, 1, 0, 1});
    // No frame has run since the line was added, so with the overlay off it was never stored.
    // Lines therefore don't pile up while nobody draws them.
    EXPECT_TRUE(debug->lines().empty());
}

TEST(Render, FixtureSceneMatchesItsGolden) {
    // To accept a change of the picture: UMBRAL_UPDATE_GOLDENS=1 ctest --preset debug -R Golden
    test::FixtureRun run;
    const std::string golden = std::string(UMBRAL_TEST_DATA) + "/golden/fixture.png";
    // Being set is enough, whatever the value. The new picture is written first and then goes
    // through the same comparison below.
    if (std::getenv("UMBRAL_UPDATE_GOLDENS")) {
        ASSERT_TRUE(run.render.saveScreenshot(golden));
    }
    const std::vector<std::uint32_t> expected = loadPixels(golden);
    const std::vector<std::uint32_t> actual = run.render.readFrame();
    // Stops here on a mismatch, since the loop below indexes both lists by the size of one.
    ASSERT_EQ(expected.size(), actual.size()) << "golden missing or of another size: " << golden;
    int differing = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        differing += (actual[i] | 0xff000000u) != expected[i];
    // Written only on a difference, so that the picture can be held against the golden.
    if (differing > 0) run.render.saveScreenshot("fixture_actual.png");
    EXPECT_EQ(differing, 0) << "see fixture_actual.png in the test's working folder";
}

// A lone fade to black is laid on the world buffer before it is scaled into the window, and the window
// pixels under the UI are darkened after it; a second fade (here one that covers nothing) makes both
// blend over the finished frame as before. The pictures must not differ by a bit, at the frame's own
// scale and scaled up from a camera off the pixel grid. A screen effect over the whole frame keeps the
// fade off the world buffer: it then goes over the finished window in one pass.
struct FadedView {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int scale;
    Vec2 cameraAt;
    bool vignette = false;
};

class FadeOnTheWorld : public testing::TestWithParam<FadedView> {};

TEST_P(FadeOnTheWorld, MatchesOneBlendedOverTheFrame) {
    test::FixtureRun onWorld(GetParam().scale, GetParam().cameraAt),
        blended(GetParam().scale, GetParam().cameraAt);
    auto& extra = blended.engine.createObject("Nothing").addComponent<FullScreenFade>();
    // At this alpha even a full fade adds only 0.255 of a colour step, which rounds away to
    // nothing. Amount 0 is full strength, so the fade still counts as one in use.
    extra.color = {0, 0, 0, 0.001f};
    extra.setAmount(0);
    if (GetParam().vignette)
        for (auto* run : {&onWorld, &blended})
            run->engine.createObject("Vignette").addComponent<ScreenEffect>().material.shader = "vignette";
    // From nearly black to nearly clear, as 0 is dark and 2 is clear.
    for (float amount : {0.05f, 0.7f, 1.6f, 1.99f}) {
        for (auto* run : {&onWorld, &blended}) {
            run->engine.findObject("Fade")->getComponent<FullScreenFade>()->setAmount(amount);
            // Both runs take one frame of the same length for each amount, so their particles stay
            // in step and only the way of fading differs.
            run->engine.frame(1 / 60.f);
        }
        // Shows that the two runs really took different paths. If both faded the same way, equal
        // pictures would prove nothing. Under the vignette neither fades in the world.
        EXPECT_EQ(onWorld.render.stats().fadeInWorld, !GetParam().vignette);
        EXPECT_FALSE(blended.render.stats().fadeInWorld);
        const auto a = onWorld.render.readFrame(), b = blended.render.readFrame();
        ASSERT_EQ(a.size(), b.size());
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            differing += (a[i] & 0xffffff) != (b[i] & 0xffffff);
        EXPECT_EQ(differing, 0) << "fade amount " << amount;
    }
}

// The fixture's view is 2.25 units tall. At scale 4 that is 144 pixels, 64 a unit, so a camera at
// x = 0.37 sits at 23.68 pixels, between two whole ones.
INSTANTIATE_TEST_SUITE_P(Render, FadeOnTheWorld,
                         testing::Values(FadedView{"FrameScale", 1, {0, 0}},
                                         FadedView{"ScaledFourTimes", 4, {0.37f, -0.21f}},
                                         FadedView{"ScaledThreeTimes", 3, {-0.52f, 0.13f}},
                                         FadedView{"UnderAVignette", 4, {0.37f, -0.21f}, true}),
                         [](const testing::TestParamInfo<FadedView>& view) { return view.param.name; });

TEST(Render, TwoIdenticalRunsWriteByteIdenticalScreenshots) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string a = (dir / "umbral_fixture_a.png").string(),
                      b = (dir / "umbral_fixture_b.png").string();
    {
        test::FixtureRun run;
        ASSERT_TRUE(run.render.saveScreenshot(a));
    }
    {
        test::FixtureRun run;
        ASSERT_TRUE(run.render.saveScreenshot(b));
    }
    const std::string first = readBytes(a);
    // Two unreadable files would compare equal as empty strings; the size check rules that out.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, readBytes(b));
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(Render, ScreenEffectsTintOrDarkenTheEdges) {
    Scene s;
    s.camera.backgroundColor = {1, 1, 1, 1};
    auto& effect = s.engine.createObject("Effect").addComponent<ScreenEffect>();
    effect.material.setColor("_Color", {0.5f, 1, 0, 1});
    // Without another shader the effect multiplies the frame by its colour: white times (0.5, 1,
    // 0).
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0x80ff00u);
    effect.material.shader = "vignette";
    effect.material.setFloat("_Amount", 1);
    // The vignette leaves the middle untouched and takes a corner below half brightness.
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0xffffffu);
    EXPECT_LT(s.pixelAfterFrame(0, 0) & 0xff, 0x80u);
}

TEST(Render, WorldSpaceUiIsDrawnWhereItStandsInTheWorld) {
    Scene s;
    s.engine.addSystem(std::make_unique<UiSystem>(s.engine, &s.render));
    GameObject& bubble = s.engine.createObject("Bubble");
    auto& canvas = bubble.addComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    // 50 canvas units at 100 to a world unit make a square of half a unit.
    canvas.worldCanvasSize = {50, 50};
    canvas.unitsPerWorldUnit = 100; // half a unit square: 8 pixels
    bubble.transform().setPosition({-0.5f, 0, 0});
    GameObject& panel = s.engine.createObject("Panel", &bubble);
    auto& r = panel.addComponent<RectTransform>();
    // Anchored to opposite corners with no offsets, the panel fills its canvas whatever size that
    // has.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.offsetMin = r.offsetMax = {0, 0};
    panel.addComponent<Image>().color = {1, 1, 0, 1};
    // The centre is at 16 - 0.5 * 16 = column 8, so the bubble covers 4 to 11 and column 12 is
    // background.
    EXPECT_EQ(s.pixelAfterFrame(8, 9), 0xffff00u);
    EXPECT_EQ(s.pixelAfterFrame(4, 9), 0xffff00u);
    EXPECT_EQ(s.pixelAfterFrame(12, 9), 0x0000ffu);
    s.camera.transform().setPosition({-0.5f, 0, -10}); // the bubble stays in the world, not on the screen
    // With the camera over it, the bubble moves to the middle, columns 12 to 19, and leaves column
    // 8.
    EXPECT_EQ(s.pixelAfterFrame(16, 9), 0xffff00u);
    EXPECT_EQ(s.pixelAfterFrame(8, 9), 0x0000ffu);
}

TEST(Window, MinimizedWindowsDrawNothingAndFocusLossIsAnnouncedOnce) {
    Scene s;
    int lost = 0, gained = 0;
    s.window.focusLost.add([&] { ++lost; });
    s.window.focusGained.add([&] { ++gained; });
    // Builds the event by hand and gives it to the window without SDL's queue. It carries the
    // window's own id, and the result says whether the window took it.
    auto windowEvent = [&](std::uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(s.window.sdlWindow());
        e.window.event = what;
        return s.window.handleEvent(e);
    };
    s.engine.frame(1 / 60.f);
    EXPECT_EQ(s.render.framesDrawn(), 1);
    EXPECT_TRUE(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    s.engine.frame(1 / 60.f);
    // The engine still runs its frame while minimized; only the drawing is left out, and it
    // resumes after the restore.
    EXPECT_EQ(s.render.framesDrawn(), 1);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    s.engine.frame(1 / 60.f);
    EXPECT_EQ(s.render.framesDrawn(), 2);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The repeated loss must not be announced again, since listeners expect one loss for one gain.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gained, 1);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    EXPECT_TRUE(s.window.handleEvent(key)); // taken as the fullscreen toggle
    key.key.keysym.sym = SDLK_a;
    // A key the window has no use for is handed back as not taken, so the caller can pass it on.
    EXPECT_FALSE(s.window.handleEvent(key));
}

TEST(Window, ClosingTheWindowFirstLeavesTexturesAndTheRendererSafe) {
    // Declared before the engine and the window, so it outlives both and is released after the
    // window it was drawn in.
    auto texture = solid(4, 4, 0xffff0000);
    Engine e;
    RenderSystem* render = nullptr;
    {
        Window window({.width = 32, .height = 18, .headless = true});
        render = &e.addSystem(std::make_unique<RenderSystem>(e, window));
        auto& s = e.createObject("S").addComponent<SpriteRenderer>();
        s.sprite = spriteOf(texture);
        e.createObject("Camera").addComponent<Camera>();
        // One frame is drawn first, so that the texture and the renderer have been in use when the
        // window closes.
        e.frame(1 / 60.f);
        EXPECT_EQ(render->framesDrawn(), 1);
    }
    e.frame(1 / 60.f); // nothing is drawn with a closed window
    EXPECT_EQ(render->framesDrawn(), 1);
    // Must be in place before the call, as it captures what is logged from here on.
    LogCapture log;
    EXPECT_FALSE(render->saveScreenshot("never.png"));
    EXPECT_TRUE(log.contains("screenshot 'never.png' could not be written: the window is closed"));
}
