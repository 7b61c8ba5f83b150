#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Device;
class Painter;

// There is nothing to draw on. The message is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    Vec2 size{1280, 720};
    bool fullscreen = false;
    std::filesystem::path icon;      // an SVG file
    std::filesystem::path pictures;  // where big pictures are kept between runs; none when empty
};

// Something to draw on: a window, or a picture in memory. It may outlive worlds. There is one at a time.
class Display {
public:
    // A resizable window. Both constructors throw a DisplayError.
    explicit Display(const WindowOptions& options);

    // Needs no display server. Making one takes a tenth of a second, so wait until a picture is wanted.
    explicit Display(Vec2 size);
    ~Display();

    Vec2 Size() const;
    Painter& GetPainter() { return *painter_; }
    Device& GetDevice() { return *device_; }

    // Draws the current world's stage, and notes in it what that took.
    void DrawFrame();

    // What has been drawn since the painter's frame began.
    Bitmap Capture();

    // Draws a frame and writes it as a PNG file.
    void SaveFrame(const std::filesystem::path& file);

    // Hands the window's events and size to the current world. False once the player has closed the window.
    bool PumpEvents();

    // Until the window is closed or `step` returns false: calls `step` sixty times in a second of real time, with
    // bounded catch-up, and shows the frames. `step` advances the current world, and may replace it by another.
    void Run(const std::function<bool()>& step);

private:
    struct Video;

    std::unique_ptr<Video> video_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
