// The window, which shows the display at 4:3 and gathers the player's input. The host owns it; headless there is none.
#pragma once

#include "platform/gfx/display.h"
#include "platform/host/input_devices.h"

namespace platform {

class Window {
public:
    // Without a display the program ends with a message.
    explicit Window(bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // False once the player has closed it.
    bool handleEvents();

    void show(const gfx::Picture& picture);

    InputDevices input;

private:
    void setFullscreen(bool on);
    void fitTexture(const gfx::Picture& picture);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Point textureSize_{};
};

}  // namespace platform
