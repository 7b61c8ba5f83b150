// The commands that reach behind the screen: saved keys, the calendar, the outside services.

#include "playtest/Interpreter.h"

namespace game {
namespace {

// The JSON type decides how the key is stored: 5 becomes an integer, 5.0 a float and "5" a string.
// Null deletes the key, and what remains, such as true or a list, is stored as its JSON text.
void SaveKey(Settings& settings, const std::string& key, const Json& value) {
    if (value.is_number_integer()) {
        settings.SetInt(key, Config(value, key).As<int>());
    } else if (value.is_number()) {
        settings.SetFloat(key, value.get<float>());
    } else if (value.is_null()) {
        settings.DeleteKey(key);
    } else {
        settings.SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

// Gives null for a key that is not saved, so the get command answers instead of failing.
Json SavedKey(const Settings& settings, const std::string& key) {
    const auto saved = settings.All().find(key);
    if (saved == settings.All().end()) return nullptr;
    return std::visit([](const auto& value) { return Json(value); }, saved->second);
}

}  // namespace

void AddProfileCommands(Interpreter& interpreter) {
    Playthrough& play = interpreter.GetPlaythrough();
    App& app = play.GetApp();

    // The lambdas outlive this function, which is sound because they refer to the playthrough and
    // its app and not to locals. The key must be read first, since Value takes the whole rest of
    // the line.
    interpreter.Add("set", [&](Words& words) {
        const std::string key = words.Word();
        SaveKey(app.GetSettings(), key, words.Value());
        return Json();
    });
    interpreter.Add("get", [&](Words& words) { return Json{{"value", SavedKey(app.GetSettings(), words.Word())}}; });
    interpreter.Add("remote", [&](Words& words) {
        const std::string key = words.Word();
        app.GetServices().SetRemoteValue(key, words.Value());
        return Json();
    });
    interpreter.Add("journal", [&](Words&) {
        Json entries = Json::array();
        for (const auto& [service, name, data] : app.GetServices().TakeJournal()) {
            entries.push_back({{"service", service}, {"name", name}, {"data", data}});
        }
        return Json{{"entries", entries}};
    });
    interpreter.Add("clock", [&](Words& words) {
        const auto time = ParseDateTime(words.Word());
        if (!time) throw PlayError("expected a time such as 2026-01-05T10:00:00");
        // Later frames count on from the new time. Elapsed is unaffected, as it counts frames, so
        // running waits keep their length.
        play.GetCalendar().Set(*time);
        return Json();
    });
    for (const bool reachable : {true, false}) {
        // The loop variable is captured by value, because it is gone by the time the command runs.
        interpreter.Add(reachable ? "network on" : "network off", [&app, reachable](Words&) {
            app.GetServices().SetReachable(reachable);
            return Json();
        });
    }
    interpreter.Add("restart", [&](Words&) {
        // Execute has already made sure of a first start, so this starts the same app again, with
        // the same calendar and frame count.
        app.Start();
        return Json();
    });
}

}  // namespace game
