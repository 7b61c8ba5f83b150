/*
 * Turns one line of text into one call of a registered command and a JSON answer. The constructor
 * fills the command table, and the commands keep references to the playthrough, which must
 * therefore outlive the interpreter. Run converts exceptions into an error answer, while Execute
 * finds the command, starts the game if need be and rejects leftover words.
 */
#include "playtest/Interpreter.h"

namespace game {

Interpreter::Interpreter(Playthrough& play) : play_(play) {
    AddProfileCommands(*this);
    AddScreenCommands(*this);
    AddBattleCommands(*this);
    AddBotCommands(*this);
    AddExpectations(*this);
}

Json Interpreter::Run(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return nullptr;
    try {
        Json answer{{"ok", true}};
        if (const Json fields = Execute(words); !fields.is_null()) {
            answer.update(fields);
            // A failed command, or one without fields, leaves the previous answer in place.
            lastAnswer_ = answer;
        }
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Interpreter::Execute(Words& words) {
    std::string name = words.Word();
    // Peeks at the second word through a copy, so nothing is consumed unless the pair is a
    // command: "until scene Home 5" leaves "Home 5", and "open Home" keeps "Home" as its argument.
    if (!words.AtEnd() && commands_.contains(name + ' ' + Words(words).Word())) name += ' ' + words.Word();
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw PlayError(fmt::format("there is no command \"{}\" of that form", name));

    // These two must not start the game, or it would be too late to prepare what the first start
    // reads.
    if (name != "set" && name != "remote") play_.StartOnce();
    Json fields = command->second(words);
    words.ExpectEnd();
    return fields;
}

}  // namespace game
