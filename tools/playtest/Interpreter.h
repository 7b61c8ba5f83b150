#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "playtest/Playthrough.h"
#include "playtest/Words.h"

namespace game {

// Runs the playtest commands (docs/playtest.md) on a playthrough.
class Interpreter {
public:
    // A command gives the fields of its answer, or null for none.
    using Command = std::function<Json(Words&)>;

    explicit Interpreter(Playthrough& play);

    // The answer to one line: {"ok": true, ...} or {"ok": false, "error": ...}; null for a blank line or a comment.
    Json Run(std::string_view line);

    Playthrough& GetPlaythrough() { return play_; }

    // The latest answer that carried any fields.
    const Json& LastAnswer() const { return lastAnswer_; }

    // A name may have two words: "until scene".
    void Add(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

private:
    Json Execute(Words& words);

    Playthrough& play_;
    std::map<std::string, Command, std::less<>> commands_;
    Json lastAnswer_;
};

// The commands, by subject.
void AddProfileCommands(Interpreter& interpreter);
void AddScreenCommands(Interpreter& interpreter);
void AddBattleCommands(Interpreter& interpreter);
void AddBotCommands(Interpreter& interpreter);
void AddExpectations(Interpreter& interpreter);

}  // namespace game
