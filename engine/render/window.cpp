#include "engine/render/window.h"

#include "engine/render/frame_pacing.h"
#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <stdexcept>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {

Window::Window(const WindowSettings& settings) : settings_(settings) {
    if (settings.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("video could not start: ") + SDL_GetError());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the window could not be made: " + why);
    }
    Uint32 rendererFlags = settings.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (settings.vsync && !settings.headless) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_ && !settings.headless) // no GPU: the software renderer draws the same picture
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the renderer could not be made: " + why);
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    if (settings.fullscreen) setFullscreen(true);
}

Window::~Window() {
    closing.raise();
    Texture::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setFullscreen(bool on) {
    if (settings_.headless) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

bool Window::handleEvent(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(window_)) {
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            minimized_ = !settings_.headless;
            break; // a headless window is never shown
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (focused_) {
                focused_ = false;
                focusLost.raise();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!focused_) {
                focused_ = true;
                focusGained.raise();
            }
            break;
        default:
            return false;
        }
        return true;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        const SDL_Keycode k = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
            toggleFullscreen();
            return true;
        }
    }
    return false;
}

void Window::drawableSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        SDL_GetWindowSize(window_, &width, &height);
}

float Window::displayDpi() const {
#ifdef __EMSCRIPTEN__
    // A browser's CSS pixel is one dp; the drawing surface has devicePixelRatio real pixels per dp.
    if (!settings_.headless) return float(160 * emscripten_get_device_pixel_ratio());
#endif
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
    return 160;
}

double Window::refreshSeconds() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : fallbackRefreshRate;
    return 1.0 / rate;
}

void Window::pace() {
    if (settings_.headless) return;
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    double budget = minimized_             ? 1.0 / settings_.minimizedFps
                    : settings_.maxFps > 0 ? 1.0 / settings_.maxFps
                                           : refreshSeconds();
    // Vsync paces a shown window; the beat runs a little faster, so it never holds a frame past its
    // refresh and only catches a vsync that does nothing.
    if (vsync_ && !minimized_) budget *= 0.95;
    const auto ticks = std::uint64_t(budget * double(freq));
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrameDue_ > now) {
        SDL_Delay(Uint32((nextFrameDue_ - now) * 1000 / freq));
        now = SDL_GetPerformanceCounter();
    }
    nextFrameDue_ = nextFrameDue(nextFrameDue_, now, ticks);
}

} // namespace engine
