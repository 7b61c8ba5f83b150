/*
 * Turns SDL events into calls on Input, one at a time and without keeping any state. FeedEvent
 * picks the handler by the event's type and drops the types it has no case for. Positions reach
 * Input in picture pixels: a mouse reports window points, which are scaled by the density, while a
 * finger reports shares of the window, which are scaled by the whole picture.
 */
#include "engine/platform/Events.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 density, Input& input) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = Vec2{event.x, event.y} * density;
    if (event.state == SDL_PRESSED) return input.Press(position);
    input.Release(position);
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 pixels, Input& input) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    const Vec2 position = Vec2{event.x, event.y} * pixels;
    // Ids start one above the mouse's, so that finger 0 is not taken for it. The 64-bit finger id
    // is cut to its low 24 bits before it is narrowed to an int.
    const int id = Input::kMouse + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    switch (event.type) {
        case SDL_FINGERDOWN: return input.Press(position, id);
        case SDL_FINGERUP: return input.Release(position, id);
        default: return input.Move(position, id);
    }
}

void FeedKey(SDL_Keycode key, Input& input) {
    switch (key) {
        case SDLK_BACKSPACE: return input.Strike(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return input.Strike(Key::Enter);
        case SDLK_ESCAPE: return input.Strike(Key::Escape);
        default: return;
    }
}

}  // namespace

void FeedEvent(const SDL_Event& event, Vec2 points, Vec2 pixels, Input& input) {
    // A window of 800 points with a picture of 1600 pixels has a density of 2, so a click at 100
    // lands on 200. Neither side of `points` may be 0.
    const Vec2 density = pixels / points;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, density, input);
        case SDL_MOUSEMOTION: return input.Move(Vec2{event.motion.x, event.motion.y} * density);
        case SDL_MOUSEWHEEL: return input.Scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger, pixels, input);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) input.resumed.Raise();
            return;
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        // Characters come in through the text event above, so a key press counts only for the few
        // keys that edit or confirm.
        case SDL_KEYDOWN: return FeedKey(event.key.keysym.sym, input);
        default: return;
    }
}

}  // namespace engine
