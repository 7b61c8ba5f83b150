#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/ui/Inspect.h"

namespace engine {
class Display;
}

namespace game {

// The player could not do what was asked, or what was awaited did not come.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    AppOptions app;                  // without a profile, a temporary one is used
    std::filesystem::path fixtures;  // a folder whose files stand in front of the game's resources
    DateTime date = *ParseDateTime("2026-01-05T10:00:00");
};

// The real game without a window, played through the input that a player has. Time passes only inside its calls, as
// fast as the machine allows, and the calendar moves with it. Whatever cannot be done throws a PlayError.
class Playthrough {
public:
    static constexpr double kPatienceSeconds = 60;

    explicit Playthrough(PlayOptions options = {});
    ~Playthrough();

    App& GetApp() { return app_; }
    ManualCalendar& GetCalendar() { return calendar_; }
    const Resources& GetResources() const { return resources_; }

    // Until this is called, saved keys and remote values can be prepared.
    void StartOnce();

    void Step(int frames = 1);
    void Wait(double seconds);
    double Elapsed() const { return static_cast<double>(frames_) * kFrameSeconds; }

    // Lets time pass until `condition` holds, and gives the seconds that it took.
    double Until(const std::function<bool()>& condition, std::string_view what, double limit = kPatienceSeconds);

    std::string Scene() const;
    std::vector<std::string> Popups() const;  // class names, lowest first
    bool HasPopup(std::string_view name) const;

    // A widget's name is its path or any end of it. Of several matches, the one that can be tapped is meant.
    std::vector<WidgetReport> Matches(std::string_view name) const;
    WidgetReport Widget(std::string_view name) const;
    bool IsShown(std::string_view name) const { return !Matches(name).empty(); }

    // Scrolls the widget into view on the way.
    bool CanTap(std::string_view name) const;

    void Tap(std::string_view name);
    void Tap(Vec2 point);
    // A finger that comes to rest before it lifts leaves the battle camera standing where it was dragged to, instead
    // of gliding on.
    void Drag(Vec2 from, Vec2 to, bool rest = false);
    void Wheel(float notches);
    void Type(std::string text);

    // Loads a scene, or opens a popup with sample arguments.
    void Open(std::string_view name);

    Display& GetDisplay();
    void Shot(const std::filesystem::path& file);

private:
    AppOptions WithProfile(AppOptions options);

    std::optional<TemporaryFolder> temporaryProfile_;
    Resources resources_;
    ManualCalendar calendar_;
    std::unique_ptr<Display> display_;
    App app_;
    long frames_ = 0;
};

}  // namespace game
