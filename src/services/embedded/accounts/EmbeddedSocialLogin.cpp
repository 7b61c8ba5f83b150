/*
 * Serves the social login from a local accounts database instead of a remote network. LogIn
 * fetches the known names, lets the presenter ask for one, and Enrol then stores the person, opens
 * a session and writes the name to the memory file. The constructor reads that same file to take
 * up the login again. Name and picture queries both go through NameOfUser, so they need an open
 * session.
 */
#include "services/embedded/accounts/EmbeddedSocialLogin.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"
#include "services/embedded/JsonFile.h"
#include "services/embedded/Presenter.h"
#include "services/embedded/accounts/CoatOfArms.h"
#include "services/embedded/accounts/Fingerprint.h"

namespace services {
namespace {

using Needs = Switchboard::Needs;

constexpr const char* kService = "login";

// Lower-casing first gives "Anna" and "ANNA" one id. The id is also the conflict key in the people
// table, so a change to the folding or the hash would part stored rows from their owners.
std::string UserIdOf(const std::string& name) {
    return std::to_string(Fingerprint(engine::ToLower(name)));
}

// The zero padding keeps the length fixed: a draw of 0x1f becomes "0000001f", not "1f".
std::string NewToken() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

EmbeddedSocialLogin::EmbeddedSocialLogin(Switchboard& switchboard, BackendFile& accounts,
                                         std::filesystem::path memoryFile)
    : switchboard_(switchboard), accounts_(accounts), memoryFile_(std::move(memoryFile)) {
    try {
        // A missing name counts as logged out, which is the state LogOut leaves with its empty
        // object. Resuming calls StartSession rather than Enrol, so last_login does not move.
        const auto name = ReadJsonFile(memoryFile_).Get<std::string>("name", "");
        if (!name.empty()) StartSession(name);
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("[SERVICES] The remembered login is unreadable: {}", error.what());
    }
}

void EmbeddedSocialLogin::Initialise(Reply<> reply) {
    const Reply<> onAnswer = [this, reply = std::move(reply)](const Result<>& result) {
        // One success is enough: a later failed call does not take it back.
        initialised_ = initialised_ || !result.Failed();
        engine::Call(reply, result);
    };
    switchboard_.Serve({kService, "Initialise"}, Needs::Nothing, onAnswer, [] {});
}

void EmbeddedSocialLogin::LogIn(const std::string& permission, Reply<> reply) {
    const auto choose = [this, reply](const std::optional<std::string>& choice) {
        const std::string name(engine::Trim(choice.value_or("")));
        switchboard_.Serve({kService, "ChooseAccount", {{"name", name}}}, Needs::Network, reply, [&] {
            // Thrown before Enrol, so a dismissed dialog or a blank name leaves the earlier
            // session and the remembered name untouched.
            if (name.empty()) throw std::runtime_error("The login was cancelled");
            Enrol(name);
        });
    };
    const Reply<std::vector<std::string>> ask = [reply, choose](const auto& names) {
        if (names.Failed()) return engine::Call(reply, Result<>{.error = names.error});
        engine::The<Presenter>().AskForAccount(names.value, choose);
    };
    switchboard_.Serve({kService, "LogIn", {{"permission", permission}}}, Needs::Network, ask,
                       [this] { return KnownNames(); });
}

void EmbeddedSocialLogin::LogOut() {
    switchboard_.journal.Add({kService, "LogOut"});
    session_.reset();
    WriteJsonFile(memoryFile_, Json::object());
}

void EmbeddedSocialLogin::QueryName(const std::string& query, Reply<std::string> reply) {
    switchboard_.Serve({kService, "QueryName", {{"query", query}}}, Needs::Network, std::move(reply),
                       [this] { return NameOfUser(); });
}

void EmbeddedSocialLogin::QueryPicture(const std::string& query, Reply<std::string> reply) {
    switchboard_.Serve({kService, "QueryPicture", {{"query", query}}}, Needs::Network, std::move(reply),
                       [this] { return DrawCoatOfArms(NameOfUser()); });
}

std::vector<std::string> EmbeddedSocialLogin::KnownNames() {
    std::vector<std::string> names;
    for (const engine::SqlRow& row : accounts_.Open().Run("SELECT name FROM people ORDER BY last_login DESC")) {
        names.push_back(row.Text(0));
    }
    return names;
}

// last_login is a running number, not a time: the first person gets 1, and with 3 as the highest
// the next login gets 4, whether the row is new or known.
void EmbeddedSocialLogin::Enrol(const std::string& name) {
    // A name that differs only in its case is the same person, who keeps the first spelling.
    const auto rows = accounts_.Open().Run(
        "INSERT INTO people VALUES (?, ?, (SELECT coalesce(max(last_login), 0) + 1 FROM people))"
        " ON CONFLICT (id) DO UPDATE SET last_login = excluded.last_login RETURNING name",
        {UserIdOf(name), name});
    StartSession(rows.at(0).Text(0));
    // StartSession has just set name_ to the spelling the database returned, so the file remembers
    // that one and not what was typed.
    WriteJsonFile(memoryFile_, {{"name", name_}});
}

void EmbeddedSocialLogin::StartSession(std::string name) {
    // The id is taken before the next statement moves the name away.
    session_ = SocialSession{UserIdOf(name), NewToken()};
    name_ = std::move(name);
}

const std::string& EmbeddedSocialLogin::NameOfUser() const {
    if (!session_) throw std::runtime_error("Nobody is logged in");
    return name_;
}

}  // namespace services
