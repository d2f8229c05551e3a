/*
 * Opens an SDL window and draws each picture into it through one streaming texture, which is kept
 * until the picture's size changes. The constructor brings up video first and ends the program if
 * any part of that fails. handleEvents drains SDL's queue, keeps quitting and Alt+Enter for itself
 * and passes the rest to `input`. show scales to a fixed logical screen, which SDL then fits to
 * the window.
 */
#include "platform/host/window.h"

#include "platform/kernel/log.h"

namespace platform {

namespace {

// The picture is scaled to this, and this to the window, with black bars.
constexpr SDL_Point kScreen{640, 480};
constexpr SDL_Point kFirstSize{960, 720};

[[noreturn]] void failToOpen(const char* reason) {
    fatal("cannot open a window: %s (use --headless to run without one)", reason);
}

// SDL falls back on drivers that show nothing, and the player would wait for a window in vain.
void startVideo() {
    // A driver that the user chose is left alone, and its own error is shown if it fails.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    }
    // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads this when a texture is created, so it must be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        failToOpen(driverChosen ? SDL_GetError() : "no display");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // the keyboard is enough if this fails
}

bool isFullscreenKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

Window::Window(bool fullscreen) {
    startVideo();
    window_ = SDL_CreateWindow("Velnori", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x, kFirstSize.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    if (!renderer_) {
        failToOpen(SDL_GetError());
    }
    SDL_RenderSetLogicalSize(renderer_, kScreen.x, kScreen.y);
    SDL_StopTextInput();
    setFullscreen(fullscreen);
}

Window::~Window() {
    // Stops the motors while SDL still runs; after SDL_Quit no controller could be reached.
    input.rumble({});
    // Destroying the renderer frees its textures too, so texture_ needs no call of its own.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
}

bool Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (!isFullscreenKey(event)) {
            input.handle(event);
        } else if (!event.key.repeat) {
            // The desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test
            // sees it. Key repeats are swallowed, or holding Alt+Enter would flip the mode back
            // and forth.
            setFullscreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0);
        }
    }
    return true;
}

void Window::fitTexture(const gfx::Picture& picture) {
    if (texture_ && textureSize_.x == picture.width && textureSize_.y == picture.height) {
        return;
    }
    if (texture_) {
        SDL_DestroyTexture(texture_);
    }
    textureSize_ = {picture.width, picture.height};
    // Red is the lowest byte of each u32. If creation fails, texture_ is null and the next call
    // tries again.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                 picture.height);
}

void Window::show(const gfx::Picture& picture) {
    fitTexture(picture);
    SDL_RenderClear(renderer_);
    // Without a texture the window is just cleared. SDL refuses a texture of zero width or height,
    // so the divisions below never see one.
    if (texture_) {
        // Shifts are in picture pixels: 8 in a picture 512 wide moves it 8 * 640 / 512 = 10 on the
        // logical screen.
        const SDL_Rect place{picture.shiftX * kScreen.x / picture.width, picture.shiftY * kScreen.y / picture.height,
                             kScreen.x, kScreen.y};
        SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width * static_cast<int>(sizeof(u32)));
        SDL_RenderCopy(renderer_, texture_, nullptr, &place);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
