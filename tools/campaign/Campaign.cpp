#include "campaign/Campaign.h"

#include "battle/GameManager.h"
#include "battle/levels/StoryLevelData.h"
#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "home/chapters/ChapterManager.h"
#include "home/story/ChapterData.h"
#include "online/pvp/PvpLevelData.h"
#include "online/pvp/QuickMatch.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

using enum STORYMODE;

constexpr std::array kModes{NORMAL, HARD, INSANE};
constexpr int kLastTutorialLevel = 2;  // the map does not offer these on NORMAL again
constexpr int kLossesBeforeReplay = 2;
constexpr int kPricePerLevel = 500;     // the upgrade screen's price of a level, times the level shown
constexpr double kSettleSeconds = 0.5;  // for a popup to open or close
constexpr double kArrivalSeconds = 3;   // for a screen to take taps once it has come
constexpr double kMenuPatience = 120;   // for the menus to reach where they lead, past whatever greets the player
constexpr auto kMorning = std::chrono::hours(10);  // when a player whose matches ran out comes back

// What covers the screen at times, popup or not, and what closes it: an advertisement, and an offer to be rid of them.
constexpr std::array kOverlayWaysOut{"btnCloseAd", "btnKeepAds"};

// What closes the popups that stand between a battle and the chapter map, in the order in which they are tried:
// first what takes what is offered for free, then what turns down what would cost.
constexpr std::array kWaysOut{"btnJUSTCLAIM", "btnClaimRewardPvP", "btnClaim",       "buttonClaim", "btnCollect",
                              "btnContinue",  "btnBackToPvP",      "buttonNoThanks", "btnNoThanks", "btnUnderstood",
                              "btnOk",        "buttonComfirm",     "btnClose",       "buttonClose"};

int LevelCount(STORYMODE mode) {
    return static_cast<int>(StoryLevelData::Levels(mode).size());
}

bool IsWon(int level, STORYMODE mode) {
    return ChapterData::Instance().IsLevelUnlockedIn(ChapterData::ChapterOf(level), level, mode);
}

bool CanBeEntered(int level, STORYMODE mode) {
    return level >= 1 && !(mode == NORMAL && level <= kLastTutorialLevel);
}

int ShownLevel(UnitType kind) {
    return UnitUpgrade::Instance().GetLevel(kind) + 1;
}

ArmyLevels CurrentArmy() {
    ArmyLevels levels{};
    std::ranges::transform(kArmyKinds, levels.begin(), ShownLevel);
    return levels;
}

bool InBattle() {
    const GameManager* battle = GameManager::Existing();
    return battle && !battle->IsOver();
}

// For the reader of an error: what the player could tap.
std::vector<std::string> TappableControls() {
    std::vector<std::string> names;
    for (const WidgetReport& report : InspectWidgets()) {
        if (report.tapPoint) names.push_back(report.path);
    }
    return names;
}

std::string TabOf(UnitType kind) {
    return fmt::format("tab{}", EnumName(kind));
}

}  // namespace

int StoryLevelCount() {
    return LevelCount(NORMAL);
}

Campaign::Campaign(Playthrough& play, CampaignOptions options, Reporter report)
    : play_(play), options_(options), report_(std::move(report)) {}

std::vector<BattleRow> Campaign::Play() {
    options_.bot.idle ? PlayIdle() : PlayStory();
    return rows_;
}

void Campaign::PlayStory() {
    play_.StartOnce();
    while (std::ssize(rows_) < options_.mostBattles) {
        ReachChapters();
        if (InBattle()) {
            Fight();
            continue;
        }
        const std::optional<Target> next = NextToWin();
        if (!next) return;
        Spend();
        Enter(Choose(*next));
    }
}

void Campaign::PlayIdle() {
    play_.StartOnce();
    for (int level = 1; level <= LevelCount(NORMAL) && std::ssize(rows_) < options_.mostBattles; ++level) {
        OpenLevel(level);
        ReachChapters();
        Enter({level, NORMAL});
    }
}

// Starts the game again on a profile that has won every level before `level` on NORMAL, with the lessons of the
// first battles done, as a player who has come so far would have it.
void Campaign::OpenLevel(int level) {
    Json record = Json::object();
    for (int won = 1; won < level; ++won) {
        record[std::to_string(ChapterData::ChapterOf(won))].push_back({{"levelId", won}, {"star", 1}});
    }
    Json& chapter = record[std::to_string(ChapterData::ChapterOf(level))];  // a chapter opens with a list of its own
    if (chapter.is_null()) chapter = Json::array();
    Settings& saved = play_.GetApp().GetSettings();
    saved.SetString("CHAPTER_DATA", record.dump());
    saved.SetInt(PlayerData::KEY_HIGHEST_LEVEL, level - 1);
    for (const char* lesson : {"TUTORIAL_GAMEPLAY", "TUTORIAL_RETREAT", "FIRST_TIME_VISITING_HOME"}) {
        saved.SetInt(lesson, 1);
    }
    play_.GetApp().Start();
}

std::optional<Campaign::Target> Campaign::NextToWin() const {
    for (const STORYMODE mode : kModes) {
        for (int level = 1; level <= LevelCount(mode); ++level) {
            if (!IsWon(level, mode)) return Target{level, mode};
        }
    }
    return std::nullopt;
}

// After losses in a row, a level already won pays for the next upgrades: the nearest before the one to win whose
// latest battle was won.
Campaign::Target Campaign::Choose(const Target& next) const {
    if (lossesRunning_ < kLossesBeforeReplay) return next;
    for (Target before{next.level - 1, next.mode}; CanBeEntered(before.level, before.mode); --before.level) {
        const auto latest = std::ranges::find_if(rows_.rbegin(), rows_.rend(), [&](const BattleRow& row) {
            return row.level == before.level && row.mode == before.mode;
        });
        if (latest == rows_.rend() || latest->result == GameResult::WIN) return before;
    }
    return next;
}

void Campaign::Enter(const Target& target) {
    const int chapter = ChapterData::ChapterOf(target.level);
    while (ChapterManager::Instance().ChapterIndex() + 1 < chapter) Press("btnNext");
    while (ChapterManager::Instance().ChapterIndex() + 1 > chapter) Press("btnPrevious");
    Press(fmt::format("level{}/button", target.level));
    play_.Until([&] { return play_.HasPopup("PopupConfirmChapter"); }, "the level's confirm popup");
    ConfirmLevel(target.mode);
    play_.Until([] { return GameManager::Existing() != nullptr; }, "the battle", kMenuPatience);
    Fight();
}

// Chooses the difficulty and starts the battle, after the lesson that the popup may point to first.
void Campaign::ConfirmLevel(STORYMODE mode) {
    const std::string bar = fmt::format("bar{}", EnumName(mode));
    play_.Until([&] { return play_.CanTap(bar) || play_.CanTap("buttonPlayObj") || play_.CanTap("buttonSkinObj"); },
                "the popup to open");
    TapIfShown(bar);  // where a lesson points at the play button, the tab is already the one
    if (!play_.CanTap("buttonPlayObj") && play_.CanTap("buttonSkinObj")) {
        Press("buttonSkinObj");
        Press("tutorialItem");
        Press("buttonBuySkinTutorial");
        Press("PopupBuySkin/btnClose");
        play_.Until([&] { return !play_.HasPopup("PopupBuySkin"); }, "the skins to close");
    }
    Press("buttonPlayObj");
}

void Campaign::Fight() {
    const GameManager& battle = GameManager::Instance();
    const Level& level = *battle.level;
    const PlayerBot::Outcome outcome = PlayerBot(play_, options_.bot).PlayBattle();

    BattleRow row{.level = level.id, .mode = level.mode, .result = outcome.result, .seconds = outcome.seconds};
    row.attempt = 1 + static_cast<int>(std::ranges::count_if(rows_, [&](const BattleRow& done) {
                      return done.level == row.level && done.mode == row.mode;
                  }));
    row.army = CurrentArmy();
    const std::optional<Target> next = NextToWin();
    if (next == Target{row.level, row.mode}) {
        lossesRunning_ = row.result == GameResult::WIN ? 0 : lossesRunning_ + 1;
    } else {
        lossesRunning_ = 0;  // a replay buys the next level fresh tries
    }
    rows_.push_back(row);
    report_(row);
    LeaveBattle(outcome.result != GameResult::NONE);
}

void Campaign::LeaveBattle(bool finished) {
    if (finished) {
        play_.Until([&] { return play_.HasPopup("PopupEndgameLandscape"); }, "the result", kMenuPatience);
        return;
    }
    Press("buttonPause");
    Press("btnQuit");
    const double start = play_.Elapsed();
    while (play_.Scene() == Const::SCENE_GAME) {
        if (play_.Elapsed() - start > kMenuPatience) throw PlayError("the battle could not be left");
        if (!DismissOverlay()) play_.Wait(kSettleSeconds);
    }
}

// Closes whatever greets the player on the way, and comes to the chapter map from wherever the menus are, unless a
// battle begins by itself.
void Campaign::ReachChapters() {
    const double start = play_.Elapsed();
    while (play_.Scene() != Const::SCENE_SELECT_CHAPTER || !play_.Popups().empty()) {
        if (InBattle()) return;
        if (play_.Elapsed() - start > kMenuPatience) {
            throw PlayError(fmt::format("stuck on \"{}\" with popups [{}] and controls [{}]", play_.Scene(),
                                        fmt::join(play_.Popups(), ", "), fmt::join(TappableControls(), ", ")));
        }
        if (DismissPopup()) continue;
        if (play_.Scene() == Const::SCENE_HOME && play_.Popups().empty() && TapIfShown("btnPlay")) continue;
        play_.Wait(kSettleSeconds);
    }
}

std::vector<MatchRow> Campaign::PlayQuickMatches(int count, const MatchReporter& report) {
    play_.StartOnce();
    std::vector<MatchRow> rows;
    while (std::ssize(rows) < count) {
        ReachHome();
        if (QuickMatchQuota::pvpDailyTime() >= QuickMatchQuota::kMatchesPerDay) ComeBackTomorrow();
        rows.push_back(FightQuickMatch(std::ssize(rows) + 1));
        report(rows.back());
    }
    return rows;
}

MatchRow Campaign::FightQuickMatch(int match) {
    Press("btnPvp");
    play_.Until([&] { return play_.CanTap("playPvpButton") || play_.HasPopup("PopupNotification"); }, "the match popup",
                kMenuPatience);
    if (play_.HasPopup("PopupNotification")) {  // the matches are not open yet, or the network is away
        throw PlayError(fmt::format("no quick match: \"{}\"", play_.Widget("PopupNotification/content").text));
    }
    const PvpLevelData& pvp = PvpLevelData::Instance();
    MatchRow row{.match = match,
                 .power = static_cast<int>(PlayerData::Instance().POWER()),
                 .opponentPower = pvp.pvpOpponentData ? PvpLevelData::GetPowerScore(*pvp.pvpOpponentData) : 0};
    Press("playPvpButton");
    play_.Until([] { return GameManager::Existing() != nullptr; }, "the match", kMenuPatience);

    const PlayerBot::Outcome outcome = PlayerBot(play_, options_.bot).PlayBattle();
    row.result = outcome.result;
    row.seconds = outcome.seconds;
    LeaveBattle(outcome.result != GameResult::NONE);
    return row;
}

void Campaign::ComeBackTomorrow() {
    ManualCalendar& calendar = play_.GetCalendar();
    calendar.Set(StartOfDay(calendar.Now()) + std::chrono::days(1) + kMorning);
    ReachHome();
}

// Closes whatever greets the player on the way, and comes home from wherever the menus are.
void Campaign::ReachHome() {
    const double start = play_.Elapsed();
    while (play_.Scene() != Const::SCENE_HOME || !play_.Popups().empty()) {
        if (play_.Elapsed() - start > kMenuPatience) {
            throw PlayError(fmt::format("stuck on \"{}\" with popups [{}] and controls [{}]", play_.Scene(),
                                        fmt::join(play_.Popups(), ", "), fmt::join(TappableControls(), ", ")));
        }
        if (DismissPopup()) continue;
        if (play_.Scene() == Const::SCENE_SELECT_CHAPTER && play_.Popups().empty() && TapIfShown("btnBack")) continue;
        play_.Wait(kSettleSeconds);
    }
}

// Buys levels at home while the gold lasts, the cheapest first, so that the kinds rise together.
void Campaign::Spend() {
    const auto kinds = KindsToRaise();
    const auto cheapest = std::ranges::min(kinds, {}, ShownLevel);
    if (PlayerData::Instance().Gold() < kPricePerLevel * ShownLevel(cheapest)) return;
    if (!CanTapWithin("btnBack", kArrivalSeconds)) return;  // a lesson leads the way to the next level

    Press("btnBack");
    play_.Until([&] { return play_.Scene() == Const::SCENE_HOME; }, "home");
    while (!play_.CanTap("btnUpgrade")) {
        if (!DismissPopup()) play_.Wait(kSettleSeconds);
    }
    Press("btnUpgrade");
    play_.Until([&] { return play_.HasPopup("UpgradeUIManager"); }, "the upgrade screen");
    while (BuyCheapestLevel()) {
    }
    Press("UpgradeUIManager/btnClose");
    play_.Until([&] { return !play_.HasPopup("UpgradeUIManager"); }, "the upgrade screen to close");
    ReachChapters();
}

bool Campaign::BuyCheapestLevel() {
    std::vector<UnitType> open = KindsToRaise();
    std::erase_if(open, [&](UnitType kind) { return !play_.CanTap(TabOf(kind)); });
    if (open.empty()) return false;
    const UnitType kind = std::ranges::min(open, {}, ShownLevel);
    const int level = ShownLevel(kind);
    if (PlayerData::Instance().Gold() < kPricePerLevel * level) return false;
    Press(TabOf(kind));
    Press("btnUpgrade");
    if (ShownLevel(kind) == level) throw PlayError(fmt::format("the {} did not rise", EnumName(kind)));
    return true;
}

// The statue, the miners and every kind that fights, whatever the army trains, so that armies of one kind and the mixed
// one are raised with the same gold.
std::vector<UnitType> Campaign::KindsToRaise() {
    using enum UnitType;
    return {GOAL, MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT};
}

bool Campaign::DismissOverlay() {
    return std::ranges::any_of(kOverlayWaysOut, [this](const char* way) { return TapIfShown(way); });
}

bool Campaign::DismissPopup() {
    if (DismissOverlay()) return true;
    if (play_.Popups().empty()) return false;
    for (const char* way : kWaysOut) {
        if (TapIfShown(way)) return true;
    }
    return false;
}

void Campaign::Press(std::string_view name, double patience) {
    play_.Until([&] { return play_.CanTap(name); }, fmt::format("\"{}\" to tap", name), patience);
    play_.Tap(name);
    play_.Wait(kSettleSeconds);
}

bool Campaign::CanTapWithin(std::string_view name, double seconds) {
    for (const double end = play_.Elapsed() + seconds; !play_.CanTap(name); play_.Step()) {
        if (play_.Elapsed() >= end) return false;
    }
    return true;
}

bool Campaign::TapIfShown(std::string_view name) {
    if (!play_.CanTap(name)) return false;
    play_.Tap(name);
    play_.Wait(kSettleSeconds);
    return true;
}

}  // namespace game
