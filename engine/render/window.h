#pragma once
// The game's window and its renderer. Resizable, landscape, high-DPI aware; F11 and Alt+Enter toggle
// fullscreen. Headless: SDL's dummy video driver with the software renderer, nothing shown, the same
// pixels on every run. The frame pacer keeps an idle menu from spinning a phone's CPU (frame_pacing.h).
#include "engine/core/event.h"

#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Umbral";
    int width = 1280; // initial size in window points
    int height = 720;
    bool headless = false;
    bool hidden = false; // until show(): the window is made while the game still checks its content
    bool fullscreen = false;
    bool vsync = true;
    int maxFps = 0;        // frame cap (0: the display's refresh rate, so a 120 Hz screen shows 120)
    int minimizedFps = 10; // how often a minimized window wakes up
};

class Window {
  public:
    // Throws std::runtime_error with SDL's reason when no window or renderer can be made.
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool headless() const { return settings_.headless; }

    // Window events (the input module forwards every SDL event here). True when it was used.
    bool handleEvent(const SDL_Event& event);
    void show();
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    bool minimized() const { return minimized_; }
    bool focused() const { return focused_; }
    // Size of the drawing surface in real pixels (larger than the window's points on high-DPI screens).
    void drawableSize(int& width, int& height) const;
    // Screen dots per inch (160 when the system does not say), for touch target sizes.
    float displayDpi() const;

    // Raised when the window loses or regains the keyboard/touch focus (the game pauses on loss).
    Event<> focusLost;
    Event<> focusGained;
    // Raised as the window (and its renderer) is destroyed, so users of the renderer let go of it.
    Event<> closing;

    // Seconds between two refreshes of the display the window is on.
    double refreshSeconds() const;
    // Sleeps until the next frame is due (less often while minimized); nothing when headless.
    void pace();

  private:
    // A GPU renderer where there is a real GPU; otherwise the software renderer, drawing into the
    // window's own pixels. Says which, once, in the verbose log.
    SDL_Renderer* chooseRenderer();

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    bool minimized_ = false;
    bool focused_ = true;
    bool vsync_ = false;             // the renderer presents on the display's refresh
    std::uint64_t nextFrameDue_ = 0; // performance-counter time
};

} // namespace engine
