/*
 * Runs the game frame by frame and turns requests such as a tap on a named widget into raw input.
 * Press, move and release are each followed by a step, since the game sees input only when a frame
 * runs. Step is where game time moves: it advances the calendar, the app and the frame count
 * together, and Elapsed is derived from that count. Widgets are looked up afresh by path for each
 * request, so no report is kept from one frame to a later one.
 */
#include "playtest/Playthrough.h"

#include <algorithm>

#include "app/Version.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "foundation/Catalogue.h"
#include "foundation/popups/PopupManager.h"

namespace game {
namespace {

constexpr int kDragFrames = 12;
constexpr int kRestFrames = 3;

Resources ResourcesBehind(const std::filesystem::path& fixtures) {
    const Resources shipped = Resources::BesideProgram(kProductName);
    return fixtures.empty() ? shipped : shipped.Behind(fixtures);
}

// The character before the match must be a slash: "btnClose" fits "Panel/btnClose" but not
// "Panel/xbtnClose". Equality is tested first, so in the second half the path is longer than a
// nonempty name and the index stays in range.
bool EndsWithName(std::string_view path, std::string_view name) {
    return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

// Scrolling moves the widget, so it has to be inspected again; the old report would still lack a
// tap point. The result may lack one too, for instance when the widget is disabled or covered.
WidgetReport BringIntoView(const WidgetReport& report) {
    if (report.tapPoint) return report;
    ScrollIntoView(*report.widget);
    return Inspect(*report.widget);
}

}  // namespace

// The members are built in the order of their declaration. WithProfile fills temporaryProfile_
// while app_ is being built, so that member has to come before app_; it also means the folder is
// removed only after the app is gone.
Playthrough::Playthrough(PlayOptions options)
    : resources_(ResourcesBehind(options.fixtures)),
      calendar_(options.date),
      app_(resources_, calendar_, WithProfile(options.app)) {}

// Defined here because the header only declares Display, and a unique_ptr needs the whole type to
// delete it.
Playthrough::~Playthrough() = default;

AppOptions Playthrough::WithProfile(AppOptions options) {
    if (options.profile.empty()) options.profile = temporaryProfile_.emplace().Path();
    return options;
}

void Playthrough::StartOnce() {
    if (!app_.HasStarted()) app_.Start();
}

void Playthrough::Step(int frames) {
    StartOnce();
    for (int i = 0; i < frames; ++i, ++frames_) {
        // The calendar moves first, so the frame already runs at its new time.
        calendar_.Advance(kFrameSeconds);
        app_.Step();
    }
}

void Playthrough::Wait(double seconds) {
    // Time is rounded to whole frames, so less than half a frame passes none.
    Step(RoundToInt(seconds / kFrameSeconds));
}

double Playthrough::Until(const std::function<bool()>& condition, std::string_view what, double limit) {
    StartOnce();
    const double start = Elapsed();
    // The condition is asked before the limit, so one that holds already gives 0 without a frame,
    // even with a limit of 0, and one that comes true on the last frame still counts.
    while (!condition()) {
        if (Elapsed() - start >= limit) {
            throw PlayError(fmt::format("no {} within {} s; on \"{}\" with popups [{}]", what, limit, Scene(),
                                        fmt::join(Popups(), ", ")));
        }
        Step();
    }
    return Elapsed() - start;
}

std::string Playthrough::Scene() const {
    return World::Current().Scene().name;
}

std::vector<std::string> Playthrough::Popups() const {
    std::vector<std::string> names;
    if (const PopupManager* root = PopupManager::Preload()) {
        for (const BasePopup* popup : root->Stack()) names.push_back(popup->GetNode().name);
    }
    return names;
}

bool Playthrough::HasPopup(std::string_view name) const {
    return std::ranges::count(Popups(), name) > 0;
}

std::vector<WidgetReport> Playthrough::Matches(std::string_view name) const {
    std::vector<WidgetReport> matches = InspectWidgets();
    std::erase_if(matches, [name](const WidgetReport& report) { return !EndsWithName(report.path, name); });
    // Untappable matches are dropped only if a tappable one remains. Otherwise all stay, so that
    // Widget can report the ambiguity instead of claiming that nothing is shown.
    if (matches.size() > 1 && std::ranges::any_of(matches, [](const auto& match) { return !!match.tapPoint; })) {
        std::erase_if(matches, [](const WidgetReport& match) { return !match.tapPoint; });
    }
    return matches;
}

WidgetReport Playthrough::Widget(std::string_view name) const {
    const std::vector<WidgetReport> matches = Matches(name);
    if (matches.empty()) throw PlayError(fmt::format("no widget \"{}\" is shown", name));
    if (matches.size() > 1) {
        throw PlayError(fmt::format("\"{}\" could be {} or {}", name, matches[0].path, matches[1].path));
    }
    return matches.front();
}

// Although const, this may scroll the screen: the matches are brought into view one after another
// until one can be tapped.
bool Playthrough::CanTap(std::string_view name) const {
    return std::ranges::any_of(Matches(name), [](const auto& match) { return !!BringIntoView(match).tapPoint; });
}

void Playthrough::Tap(std::string_view name) {
    const WidgetReport report = BringIntoView(Widget(name));
    if (!report.tapPoint) {
        throw PlayError(
            fmt::format("\"{}\" is {}", report.path, report.isControl ? "disabled or covered" : "no control"));
    }
    Tap(*report.tapPoint);
}

// Press and release fall in separate frames, so a tap takes two frames.
void Playthrough::Tap(Vec2 point) {
    The<Input>().Press(point);
    Step();
    The<Input>().Release(point);
    Step();
}

void Playthrough::Drag(Vec2 from, Vec2 to, bool rest) {
    The<Input>().Press(from);
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The last of the 12 moves lands exactly on the end point. A drag takes 14 frames with its
        // press and release, or 17 with the rest.
        The<Input>().Move(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    if (rest) Step(kRestFrames);
    The<Input>().Release(to);
    Step();
}

void Playthrough::Wheel(float notches) {
    The<Input>().Scroll(notches);
    Step();
}

void Playthrough::Type(std::string text) {
    The<Input>().Type(std::move(text));
    Step();
}

void Playthrough::Open(std::string_view name) {
    StartOnce();
    const Catalogue& catalogue = The<Catalogue>();
    // A scene wins over a popup of the same name.
    const auto& screens = catalogue.Scenes().contains(name) ? catalogue.Scenes() : catalogue.Popups();
    const auto screen = screens.find(name);
    if (screen == screens.end()) throw PlayError(fmt::format("there is no scene or popup \"{}\"", name));
    screen->second();
    Step();
}

Display& Playthrough::GetDisplay() {
    StartOnce();
    // Made on first use and then kept, so a run without pictures never creates a display. The game
    // is started first, because the size comes from its screen.
    if (!display_) display_ = std::make_unique<Display>(The<Screen>().size);
    return *display_;
}

void Playthrough::Shot(const std::filesystem::path& file) {
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    GetDisplay().SaveFrame(file);
}

}  // namespace game
