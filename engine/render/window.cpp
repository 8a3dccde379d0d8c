#include "engine/render/window.h"

#include "engine/core/log.h"
#include "engine/render/frame_pacing.h"
#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#if !defined(__EMSCRIPTEN__)
#include <SDL2/SDL_opengl.h>
#endif
#include <SDL2/SDL_syswm.h>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {
namespace {

// What the renderer's OpenGL driver calls itself, or "" for a renderer not on OpenGL. Its context is
// the current one right after the renderer is made.
std::string openGlRenderer(SDL_Renderer* renderer) {
#if defined(__EMSCRIPTEN__)
    (void)renderer; // a browser's WebGL is the GPU's
    return "";
#else
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
#endif
}

// OpenGL drivers that rasterise on the CPU: a frame sent through them costs more than the software
// renderer writing into the window's own pixels, for the same picture.
bool rasterisesOnTheCpu(std::string_view glRenderer) {
    constexpr std::array names{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
    for (const char* n : names)
        if (glRenderer.find(n) != std::string_view::npos) return true;
    return false;
}

// An X display without direct rendering (no DRI3 or DRI2, as on a virtual framebuffer): OpenGL there
// runs on the CPU, and even trying it loads a rasteriser that costs tens of megabytes.
bool x11WithoutDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
    void* x11 = SDL_LoadObject("libX11.so.6"); // already loaded by SDL's X11 driver
    if (!x11) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    bool direct = true;
    if (query) {
        int opcode = 0, event = 0, error = 0;
        direct = query(wm.info.x11.display, "DRI3", &opcode, &event, &error) ||
                 query(wm.info.x11.display, "DRI2", &opcode, &event, &error);
    }
    SDL_UnloadObject(x11);
    return !direct;
#else
    (void)window;
    return false;
#endif
}

SDL_Renderer* softwareIntoTheWindow(SDL_Window* window) {
    // Without this SDL may hand the window's pixels to OpenGL as a texture on every present.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

} // namespace

Window::Window(const WindowSettings& settings) : settings_(settings) {
    if (settings.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    // The game reads keys, never typed text, yet opening X's input method reads and compiles the locale's
    // whole compose table: the longest part of opening the display. A table the player chose is kept.
    if (!settings.headless) setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("video could not start: ") + SDL_GetError());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.headless || settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the window could not be made: " + why);
    }
    renderer_ = settings.headless
                    ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)
                    : chooseRenderer();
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

SDL_Renderer* Window::chooseRenderer() {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (settings_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    const bool cpuDisplay = x11WithoutDirectRendering(window_);
    SDL_Renderer* gpu = cpuDisplay ? nullptr : SDL_CreateRenderer(window_, -1, flags);
    std::string why = cpuDisplay ? "the X display has no direct rendering" : "no GPU renderer";
    if (gpu) {
        const std::string gl = openGlRenderer(gpu);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(gpu, &info);
        if (!rasterisesOnTheCpu(gl)) {
            log::message(std::string("Renderer: ") + info.name + (gl.empty() ? "" : " on " + gl));
            return gpu;
        }
        SDL_DestroyRenderer(gpu);
        why = "OpenGL is " + gl + ", on the CPU";
    }
    // No GPU: the software renderer draws the same picture.
    SDL_Renderer* software = softwareIntoTheWindow(window_);
    if (software) log::message("Renderer: software, straight into the window (" + why + ")");
    return software;
}

Window::~Window() {
    closing.raise();
    Texture::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::show() {
    if (!settings_.headless) SDL_ShowWindow(window_);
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
