#include "engine/platform/Display.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Events.h"
#include "engine/platform/FrameLog.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Device.h"
#include "engine/render/Owned.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr glm::ivec2 kSmallestWindow{640, 400};

// Where there is no graphics card, Mesa's software rasteriser draws, and for a frame of many small, turned and blended
// quads its 8-bit shortcut costs half as much processor time again as its general path. A setting of the player's
// own stands.
void TuneSoftwareRasteriser() {
    setenv("LP_PERF", "no_linear", 0);
}

// A window goes on showing frames while big pictures are drawn for it. A picture in memory waits for them instead.
constexpr bool kWindowDrawsAhead = true;

[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(fmt::format("{} ({})", problem, SDL_GetError()));
}

// SDL's video system, for as long as this lives. A null `driver` stands for the desktop's.
class VideoSystem {
public:
    explicit VideoSystem(const char* driver) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");

        // Left to choose, SDL would fall back on a driver that shows nothing, and the game would run unseen.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver ? driver : "x11,wayland",
                                driver ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        TuneSoftwareRasteriser();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

// An OpenGL driver that is unloaded loses what its globals point to, and a leak checker would blame the game for it.
void KeepLibrariesLoaded() {
    std::vector<std::string> files;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<decltype(files)*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &files);
    for (const std::string& file : files) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Since the process was started, as the kernel counts it, so that loading the program and its libraries is included.
std::optional<double> SecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    constexpr int kFieldsBeforeStart = 19;  // from the state to the start time
    std::string field;
    for (int i = 0; i < kFieldsBeforeStart; ++i) fields >> field;
    double ticks = 0;
    timespec now{};
    if (!(fields >> ticks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return {};
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The first frame of each scene, and a frame that stands out as a hitch, go to the log with the time since launch, so
// that a measurement can tell where they came.
void NoteFrame(double seconds, bool isHitch, const Node* sceneBefore) {
    const Node& scene = World::Current().Scene();
    const bool isFirst = &scene != sceneBefore;
    if (!isFirst && !isHitch) return;
    const double since = SecondsSinceLaunch().value_or(0);
    if (isFirst) {
        Log::Info("[DISPLAY] The first frame of {0} took {1:.0f} ms, {2:.2f} s after launch", scene.name,
                  seconds * 1000, since);
    } else {
        Log::Info("[DISPLAY] A hitch of {0:.0f} ms in {1}, {2:.2f} s after launch", seconds * 1000, scene.name, since);
    }
}

std::unique_ptr<Device> MakeDevice(SDL_Window* window) {
    try {
        return std::make_unique<Device>(window);
    } catch (const std::runtime_error&) {
        Fail("OpenGL is not available");
    }
}

}  // namespace

struct Display::Video {
    Video(const char* driver, const std::string& title, glm::ivec2 size, Uint32 flags)
        : system(driver),
          window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL)) {
        if (!window) Fail("The window cannot be opened");
    }

    VideoSystem system;
    Owned<SDL_Window, SDL_DestroyWindow> window;
};

Display::Display(const WindowOptions& options)
    : video_(std::make_unique<Video>(
          nullptr, options.title, options.size,
          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))),
      device_(MakeDevice(video_->window.get())),
      painter_(std::make_unique<Painter>(*device_, options.pictures, kWindowDrawsAhead)) {
    SDL_SetWindowMinimumSize(video_->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(options.icon.c_str())}) {
        SDL_SetWindowIcon(video_->window.get(), icon.get());
    }
}

Display::Display(Vec2 size)
    : video_(std::make_unique<Video>("offscreen", "", size, 0)),
      device_(MakeDevice(video_->window.get())),
      painter_(std::make_unique<Painter>(*device_)) {}

Display::~Display() {
    KeepLibrariesLoaded();
}

Vec2 Display::Size() const {
    return device_->Size();
}

void Display::DrawFrame() {
    Stage& stage = The<Stage>();
    stage.Draw(*painter_);
    stage.stats.drawCalls = device_->DrawCalls();
    stage.stats.triangles = device_->Triangles();
}

Bitmap Display::Capture() {
    const glm::ivec2 size = Size();
    return device_->ReadPixels(size.x, size.y);
}

void Display::SaveFrame(const std::filesystem::path& file) {
    DrawFrame();
    Capture().SavePng(file);
}

bool Display::PumpEvents() {
    glm::ivec2 points{1};
    SDL_GetWindowSize(video_->window.get(), &points.x, &points.y);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        FeedEvent(event, points, Size(), The<Input>());
    }
    The<Screen>().size = Size();
    return true;
}

void Display::Run(const std::function<bool()>& step) {
    FramePacer pacer;
    FrameLog frames;
    std::optional<Clock::time_point> lastShown;
    const Node* lastScene = nullptr;
    for (auto previous = Clock::now(); PumpEvents();) {
        const auto start = Clock::now();
        const int steps = pacer.StepsFor(Duration(start - std::exchange(previous, start)).count());
        if (steps == 0) {
            std::this_thread::sleep_for(Duration(pacer.SecondsToNextStep()));
            continue;
        }
        for (int i = 0; i < steps; ++i) {
            if (!step()) return;
        }
        if (SDL_GetWindowFlags(video_->window.get()) & SDL_WINDOW_MINIMIZED) continue;
        DrawFrame();
        FrameStats& stats = The<Stage>().stats;
        stats.steps = steps;
        stats.milliseconds = Duration(Clock::now() - start).count() * 1000;
        device_->Present();

        const auto shown = Clock::now();
        if (!lastShown) device_->WarmUp();  // once the first picture is up, so that it waits for nothing more
        if (lastShown) {
            const double seconds = Duration(shown - *lastShown).count();
            if (const auto report = frames.Shown(seconds)) Log::Info("[DISPLAY] {0}", *report);
            NoteFrame(seconds, frames.WasHitch(), std::exchange(lastScene, &World::Current().Scene()));
        } else if (const auto launch = SecondsSinceLaunch()) {
            Log::Info("[DISPLAY] First picture {0:.0f} ms after launch", *launch * 1000);
            lastScene = &World::Current().Scene();
        }
        lastShown = shown;
    }
}

}  // namespace engine
