// A RectMask clips what its children draw: a plain image reaching past the masked window is painted only
// inside it, and what follows the masked part draws unclipped again.
#include "engine/render/painter.h"
#include "ui_fixture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

struct Surface {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(pixels);
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(pixels);
    }
    // The pixel at canvas point (x, y), y up as in the canvas.
    std::uint32_t at(int x, int y) const {
        return static_cast<const std::uint32_t*>(pixels->pixels)[(719 - y) * (pixels->pitch / 4) + x];
    }
};

} // namespace

// Drawn at once, or kept and replayed later as a frame under a fade does: the same pixels.
class RectMask : public testing::TestWithParam<bool> {};

TEST_P(RectMask, ClipsWhatItsChildrenDrawToItsRectangle) {
    const bool recorded = GetParam();
    test::UiScene s;
    engine::RectTransform& window = s.element("Window", {100, 100}, {200, 200});
    window.gameObject().addComponent<engine::RectMask>();
    s.element("Map", {-50, -50}, {400, 400}, &window.gameObject()).gameObject().addComponent<engine::Image>();
    s.element("After", {600, 100}, {100, 100}).gameObject().addComponent<engine::Image>();

    Surface target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    engine::Painter painter(target.renderer);
    painter.beginFrame(0);
    if (recorded) painter.startRecording();
    s.ui.drawScreenUi(painter, 1280, 720);
    if (recorded) painter.replay();
    painter.endFrame();
    const std::uint32_t white = 0xffffffff, untouched = 0;
    EXPECT_EQ(target.at(150, 150), white);    // inside the window
    EXPECT_EQ(target.at(80, 150), untouched); // the map reaches here, outside the window
    EXPECT_EQ(target.at(320, 320), untouched);
    EXPECT_EQ(target.at(650, 150), white) << "an element after the mask is not clipped";
}

INSTANTIATE_TEST_SUITE_P(Drawn, RectMask, testing::Bool(), [](const testing::TestParamInfo<bool>& p) {
    return p.param ? "Replayed" : "AtOnce";
});
