// The commands that look at the screen, wait for it and touch it.

#include <algorithm>

#include "foundation/Catalogue.h"
#include "foundation/GlobalSetting.h"
#include "foundation/popups/PopupManager.h"
#include "playtest/Interpreter.h"
#include "playtest/Monkey.h"

namespace game {
namespace {

Json State(const Playthrough& play) {
    return {{"scene", play.Scene()},
            {"status", EnumName(GlobalSetting::Instance().STATUS)},
            {"mode", EnumName(GlobalSetting::Instance().MODE)},
            {"popups", play.Popups()},
            {"timeScale", TimeScale()},
            {"now", FormatDateTime(Now())}};
}

// Gives left, top edge by minimum, width and height. The size is rounded by itself and not from
// rounded corners: from 0.4 to 10.6 gives 0 and a width of 10, not 11.
Json Box(const Rect& rect) {
    const Vec2 size = rect.Size();
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(size.x), RoundToInt(size.y)};
}

Json Describe(const WidgetReport& report, const std::vector<CoveringReport>& coverings) {
    Json described = {{"name", report.path},
                      {"text", report.text},
                      {"rect", Box(report.rect)},
                      {"tappable", report.tapPoint.has_value()},
                      {"clipped", report.clipped}};
    // This key and the two below are present only when they apply, so their absence means that
    // nothing was found.
    if (!report.missingGlyphs.empty()) described["missingGlyphs"] = report.missingGlyphs;
    if (report.dimmed) described["dimmed"] = true;
    // Matches by the address of the node, not by its path, so widgets that share a path are kept
    // apart. Only the first covering found is named.
    const auto covering = std::ranges::find(coverings, &report.widget->GetNode(), &CoveringReport::shown);
    if (covering != coverings.end()) described["covered"] = covering->over;
    return described;
}

// The widgets, what the field shows to be read, and every covered reading, the field's among them.
Json LookAtScreen(const std::string& filter) {
    // Taken once and shared, so that the widgets and the list of covered readings describe the
    // same moment.
    const std::vector<CoveringReport> coverings = InspectCoverings();
    Json widgets = Json::array();
    for (const WidgetReport& report : InspectWidgets()) {
        // The filter may stand anywhere in the path, unlike the names for tapping, which must
        // match its end. An empty filter is found in any path and keeps everything.
        if (report.path.find(filter) != std::string::npos) widgets.push_back(Describe(report, coverings));
    }
    Json field = Json::array();
    for (const FieldReport& reading : InspectField()) {
        if (reading.path.find(filter) != std::string::npos)
            field.push_back({{"name", reading.path}, {"rect", Box(reading.rect)}});
    }
    Json covered = Json::array();
    for (const CoveringReport& covering : coverings) {
        if (covering.path.find(filter) == std::string::npos) continue;
        covered.push_back({{"name", covering.path}, {"by", covering.over}, {"rect", Box(covering.overlap)}});
    }
    return Json{{"widgets", widgets}, {"field", field}, {"covered", covered}};
}

Json Names(const Catalogue::Screens& screens) {
    Json names = Json::array();
    for (const auto& [name, open] : screens) names.push_back(name);
    return names;
}

// Every open popup has come in and ended its own sequences, so that a picture shows it as a player sees it settled.
bool PopupsAtRest() {
    const PopupManager* root = PopupManager::Preload();
    // Without a popup manager there is nothing to wait for.
    return !root || root->IsAtRest();
}

// A control counts as there only once a tap would reach it.
bool IsReady(const Playthrough& play, const std::string& name) {
    const auto matches = play.Matches(name);
    // If no match is a control, as with a plain label, being shown is enough; no match at all
    // gives false. As soon as one is a control, CanTap decides, which may scroll it into view.
    if (std::ranges::none_of(matches, &WidgetReport::isControl)) return !matches.empty();
    return play.CanTap(name);
}

void AddLooking(Interpreter& interpreter, Playthrough& play) {
    interpreter.Add("state", [&](Words&) { return State(play); });
    // Takes the rest of the line, so a filter may contain spaces.
    interpreter.Add("ui", [](Words& words) { return LookAtScreen(words.Rest()); });
    interpreter.Add("screens", [](Words&) {
        return Json{{"scenes", Names(The<Catalogue>().Scenes())}, {"popups", Names(The<Catalogue>().Popups())}};
    });
    interpreter.Add("open", [&](Words& words) {
        play.Open(words.Word());
        return Json();
    });
    interpreter.Add("shot", [&](Words& words) {
        play.Shot(words.Rest());
        return Json();
    });
}

void AddWaiting(Interpreter& interpreter, Playthrough& play) {
    interpreter.Add("wait", [&](Words& words) {
        play.Wait(words.Number());
        return Json();
    });

    // Registers one "until" command that reads a name and then an optional limit in seconds, as in
    // "until scene Home 20". The kind and the test are copied into the command, because both are
    // gone when this function returns.
    const auto addUntil = [&](const std::string& kind, std::function<bool(const std::string&)> holds) {
        interpreter.Add("until " + kind, [&play, kind, holds](Words& words) {
            const std::string name = words.Word();
            const double limit = words.NumberOr(Playthrough::kPatienceSeconds);
            // The kind and name also become the text of the error when the limit runs out, as in
            // "no scene Home within 20 s".
            return Json{{"seconds", play.Until([&] { return holds(name); }, kind + ' ' + name, limit)}};
        });
    };
    addUntil("scene", [&](const std::string& name) { return play.Scene() == name; });
    addUntil("popup", [&](const std::string& name) { return play.HasPopup(name); });
    addUntil("widget", [&](const std::string& name) { return IsReady(play, name); });
    // The name must be gone both as a popup and as a widget. One that was never there passes at
    // once with 0 seconds.
    addUntil("gone", [&](const std::string& name) { return !play.HasPopup(name) && !play.IsShown(name); });
    // A popup that closes on its own before it rests would leave nothing of it to be seen, so that is a failure too.
    interpreter.Add("until rest", [&](Words& words) {
        const double limit = words.NumberOr(Playthrough::kPatienceSeconds);
        // The popups open at the start are remembered by name. One that opens later must come to
        // rest as well, but may close without an error.
        const std::vector<std::string> open = play.Popups();
        const auto atRest = [&] {
            for (const std::string& name : open) {
                // Thrown from inside the condition, so it ends the wait at once instead of letting
                // it run to the limit. Asked before the rest, since a closed popup would otherwise
                // pass for a settled one.
                if (!play.HasPopup(name)) throw PlayError(fmt::format("{} closed before it came to rest", name));
            }
            return PopupsAtRest();
        };
        return Json{{"seconds", play.Until(atRest, "rest of the popups", limit)}};
    });
}

void AddTouching(Interpreter& interpreter, Playthrough& play) {
    interpreter.Add("tap", [&](Words& words) {
        // A leading number means a point, as in "tap 100 200", so a widget whose first word reads
        // as a number cannot be tapped by name here.
        words.NextIsNumber() ? play.Tap(words.Point()) : play.Tap(words.Word());
        return Json();
    });
    interpreter.Add("press", [&](Words& words) {
        const std::string name = words.Word();
        // Waits until some match can be tapped, and taps it by name afterwards. If several can be
        // tapped by then, the tap still throws, because the name is ambiguous.
        play.Until([&] { return play.CanTap(name); }, "tappable " + name,
                   words.NumberOr(Playthrough::kPatienceSeconds));
        play.Tap(name);
        return Json();
    });
    interpreter.Add("drag", [&](Words& words) {
        // Read in a statement of its own, because C++ does not fix the order in which the
        // arguments of one call are evaluated.
        const Vec2 from = words.Point();
        play.Drag(from, words.Point());
        return Json();
    });
    interpreter.Add("wheel", [&](Words& words) {
        play.Wheel(words.Number());
        return Json();
    });
    interpreter.Add("type", [&](Words& words) {
        // Spaces inside the text are kept, while those at its ends were trimmed with the line.
        play.Type(words.Rest());
        return Json();
    });
    interpreter.Add("monkey", [&](Words& words) {
        const MonkeyReport report = RunMonkey(play, words.Number());
        // Being stuck is a field of a successful answer, not an error, so a script has to look at
        // it.
        return Json{{"taps", report.taps}, {"seen", report.seen}, {"stuck", report.stuck}};
    });
}

}  // namespace

void AddScreenCommands(Interpreter& interpreter) {
    AddLooking(interpreter, interpreter.GetPlaythrough());
    AddWaiting(interpreter, interpreter.GetPlaythrough());
    AddTouching(interpreter, interpreter.GetPlaythrough());
}

}  // namespace game
