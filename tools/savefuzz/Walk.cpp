#include "savefuzz/Walk.h"

#include <regex>

#include <fmt/ranges.h>

#include "battle/levels/StoryLevelData.h"
#include "battle/stats/CharacterData.h"
#include "battle_ui/powerups/PowerupData.h"
#include "foundation/player/PlayerData.h"
#include "home/chest/StarCount.h"
#include "progression/technology/Research.h"

namespace game {
namespace {

enum class Pays { Nothing, Battle, Gift, Week, Chest, Hour, Wheel };

// A command that begins with kMayEnd may find nothing to do even on the sound save: the rest of its step is then
// skipped.
constexpr char kMayEnd = '?';

struct Step {
    const char* name;
    Pays pays;
    std::vector<const char*> commands;
};

const std::vector<Step> kSteps{
    {"start", Pays::Nothing, {"open HomeLanscape", "wait 2"}},
    {"profile", Pays::Nothing, {"tap btnProfile", "wait 1"}},
    {"ranking", Pays::Nothing, {"tap btnLeaderboard", "wait 1"}},
    {"daily gift", Pays::Gift, {"tap btnDailyGift", "wait 1", "tap boxGifts/box0/button", "wait 3"}},
    {"weekly gifts", Pays::Week, {"tap btnWeekly", "wait 1", "tap btnClamp", "wait 3"}},
    {"hourly gifts", Pays::Hour, {"tap btnHourGift", "wait 1", "tap hourGift0/rewards/RewardTile0", "wait 3"}},
    {"wheel", Pays::Wheel, {"tap btnLuckyWheel", "wait 1", "tap btnSpin", "wait 8", "tap PopupLuckySpin/btnClose"}},
    {"tasks", Pays::Nothing, {"press btnAchievement 5", "wait 1", "press achievementsImage 5", "wait 1"}},
    {"power-ups", Pays::Gift, {"tap btnBooster", "wait 1", "tap canClaimFreeBooster", "wait 2"}},
    {"shop", Pays::Nothing, {"tap btnShopObj", "wait 1", "tap GoldPackCard0/btnBuy", "wait 2"}},
    {"upgrade",
     Pays::Nothing,
     {"tap Home/menu/btnUpgrade", "wait 1", "tap tabSWORD", "tap UpgradeUIManager/body/btnUpgrade", "wait 1",
      "press slot0 5", "wait 1"}},
    {"skins", Pays::Nothing, {"tap btnSkin", "wait 2"}},
    {"technology", Pays::Nothing, {"tap btnTechnology", "wait 1", "tap upgradeButton", "wait 3"}},
    {"challenges", Pays::Nothing, {"tap btnDailyChallenge", "wait 1"}},
    {"tournament", Pays::Nothing, {"open PopupTournament", "wait 2"}},
    {"level progress", Pays::Nothing, {"open PopupLevelProgress", "wait 1"}},
    // On the chapter map, a full chest is opened and claimed by its video, and then once more where it is still full:
    // ten stars pay one chest, and a count that stays full pays chest after chest.
    {"chest",
     Pays::Chest,
     {"tap btnPlay", "wait 2", "tap btnChest", "press buttonWatch 10", "press btnContinue 60", "wait 3",
      "?tap btnChest", "press buttonWatch 10", "press btnContinue 60", "wait 3"}},
    {"battle",
     Pays::Battle,
     {"level 3", "press btnUnderstood 5", "battle", "autoplay", "press btnJUSTCLAIM 10", "press btnBonusAds 10",
      "press btnContinue 60", "wait 3"}},
};

// The most that a gift whose table is not a file of its own can pay at once, the daily gift's and the power-ups': as
// much as the wheel's largest slots, doubled by its video.
constexpr long long kGiftGold = 10'000;
constexpr long long kGiftGems = 200;

// The wheel pays the slot that it stops at, and its video doubles it; the hour's gifts pay gold up to their largest.
constexpr char kWheelSlots[] = "Templates/popups/PopupLuckySpin.json";
constexpr int kWheelVideo = 2;
constexpr char kHourGifts[] = "Templates/popups/PopupHourGifts.json";

// A chest pays its rare prizes at most, 2000 gold and 50 gems, once for its ten stars.
constexpr Walk::Wallets kChestBound{2000, 50};

// The talents' table, and the effect by which a talent places units on the field when the battle opens.
constexpr char kTalentTable[] = "Data/TalentData.txt";
constexpr char kStartAmount[] = "startamount";
constexpr int kTalentEffects = 3;
constexpr char kTalentUnlock[] = "TALENT_UNLOCK";

// The level that the walk's battle plays, whose win must pay at least its listed gold: a claim that credits nothing
// has lost the win.
constexpr int kBattleLevel = 3;
// The most that a win's gold is raised by: the highest earn rate that a pack grants, and on its claim with the bonus
// the gold once more twice over, with the bonus's gems.
constexpr int kHighestEarnRate = 2;
constexpr int kClaimWithBonus = 3;
constexpr int kBonusGems = 10;

// The week's gifts pay the cell of the day that the calendar has reached: one past the days claimed, and no further;
// its video doubles it.
constexpr char kWeekGifts[] = "Templates/popups/Popup7day.json";
constexpr int kDaysInWeek = 7;
constexpr int kWeekVideo = 2;

// A list owed at the start may be a purchase that the overlay was showing: the shop's gold packs and reward packs.
constexpr char kShopTemplate[] = "Templates/popups/ShopManager.json";
constexpr char kOfferPacks[] = "Templates/shop/OfferPacks.json";
constexpr std::string_view kOwedPrefix = "REWARDS_DUE_";

constexpr int kMostCloses = 30;
constexpr int kPatience = 8;  // seconds that a popup may show nothing to tap, while it animates or pays
constexpr char kTechnologyDefaults[] = "Templates/managers/CharacterData.json";
const std::regex kCloseControl(
    "(^|/"
    ")(btnClose|btnX|btnBack|btnNo|buttonNoThanks|btnOk|buttonComfirm|buttonLose|btnContinue|btnCloseAd)"
    "$");
// A lesson lifts the control that it asks for over its mask, one step after another, and closes once it has ended:
// the way on is the last control lifted.
const std::regex kLessonControl("/tutorialMask/");
const std::regex kOverlayControl("(btnContinue|btnCloseAd)$");
// Leaving some screens asks first (a running tournament is forfeited): the walk means to leave, so it agrees.
constexpr char kLeaveWarning[] = "PopupNotificationWarning";
const std::regex kLeaveControl("(^|/)btnYes$");

std::string TopPopup(const Json& state) {
    return state["popups"].empty() ? std::string() : state["popups"].back().get<std::string>();
}

// The highest gold bonus that the technology table allows, in percent, from the game's own defaults rather than
// from the save.
double HighestGoldBonus(const Resources& resources) {
    const Json defaults = Json::parse(resources.Read(kTechnologyDefaults), nullptr, false);
    double percent = 0;
    for (const Json& record : defaults["components"]["CharacterData"]["lsDataTechnology"]) {
        if (record.value("technology", -1) != ToInt(TechnologyType::PlayingGoldTech)) continue;
        percent = std::max(percent,
                           record.value("max", 0.0) * Research::KindOf(TechnologyType::PlayingGoldTech).amountPerLevel);
    }
    return percent;
}

// The stars that the chest counts are earned once a level in each mode of the story, and spent ten a chest: no more
// can be held than the story has levels in all its modes.
long long StoryStars() {
    long long stars = 0;
    for (const STORYMODE mode : {STORYMODE::NORMAL, STORYMODE::HARD, STORYMODE::INSANE}) {
        stars += std::ssize(StoryLevelData::Levels(mode));
    }
    return stars;
}

// The most units that the player's army can open a battle of the walk's level with: the level's miners, and the units
// that each talent the save has unlocked places, a talent counted once however many of its unit's slots hold it.
long long OpeningArmyBound(const Resources& resources, Settings& saved) {
    const Level* level = StoryLevelData::Find(kBattleLevel, STORYMODE::NORMAL);
    long long bound = level != nullptr ? level->startMiner : 0;
    const Json unlocked = Json::parse(saved.GetString(kTalentUnlock), nullptr, false);
    std::set<long long> ids;
    if (unlocked.is_object()) {
        for (const Json& list : unlocked) {
            if (!list.is_array()) continue;
            for (const Json& id : list) {
                if (id.is_number_integer()) ids.insert(id.get<long long>());
            }
        }
    }
    const Json table = Json::parse(resources.Read(kTalentTable), nullptr, false);
    for (const Json& talent : table) {
        if (ids.count(std::stoll(talent.value("id", "0"))) == 0) continue;
        for (int effect = 1; effect <= kTalentEffects; ++effect) {
            if (talent.value(fmt::format("effect{}", effect), "") != kStartAmount) continue;
            bound += std::stoll(talent.value(fmt::format("value{}", effect), "0"));
        }
    }
    return bound;
}

// The most that a win at any level of the story pays, claimed with its bonus.
Walk::Wallets BattleBound(const Resources& resources) {
    Walk::Wallets bound;
    const double raise = 1 + HighestGoldBonus(resources) / 100;
    for (const STORYMODE mode : {STORYMODE::NORMAL, STORYMODE::HARD, STORYMODE::INSANE}) {
        for (const Level& level : StoryLevelData::Levels(mode)) {
            for (const GameReward& reward : level.winRewards) {
                if (reward.TYPE == REWARDTYPE::GOLD) {
                    bound.gold = std::max(bound.gold, static_cast<long long>(reward.VALUE * raise) * kHighestEarnRate);
                }
                if (reward.TYPE == REWARDTYPE::GEM) bound.gems = std::max<long long>(bound.gems, reward.VALUE);
            }
        }
    }
    return {bound.gold * kClaimWithBonus, bound.gems + kBonusGems};
}

// The largest of each wallet's prizes in a list of rewards written as "gold_N" or "gem_N", times a rate.
void RaiseToPrizes(Walk::Wallets& bound, const Json& rewards, int rate) {
    for (const Json& reward : rewards) {
        const std::string text = reward.get<std::string>();
        const std::size_t split = text.rfind('_');
        const long long amount = std::stoll(text.substr(split + 1)) * rate;
        if (text.starts_with("gold_")) bound.gold = std::max(bound.gold, amount);
        if (text.starts_with("gem_")) bound.gems = std::max(bound.gems, amount);
    }
}

// The most that the week's gifts can pay for a save that has claimed this many days: the largest cell that the
// calendar lets it reach.
Walk::Wallets WeekBound(const Resources& resources, int claimedDays) {
    const Json table = Json::parse(resources.Read(kWeekGifts), nullptr, false);
    Walk::Wallets bound;
    const int reached = std::min(claimedDays, kDaysInWeek - 1);
    for (int cell = 0; cell <= reached && cell < std::ssize(table["days"]); ++cell) {
        RaiseToPrizes(bound, table["days"][cell], kWeekVideo);
    }
    return bound;
}

Walk::Wallets WheelBound(const Resources& resources) {
    const Json table = Json::parse(resources.Read(kWheelSlots), nullptr, false);
    Walk::Wallets bound;
    for (const Json& slot : table["slots"]) RaiseToPrizes(bound, slot["reward"], kWheelVideo);
    return bound;
}

// The lists of rewards that the save holds owing, each of which the start may credit.
long long OwedLists(const Settings& saved) {
    return std::ranges::count_if(saved.All(), [](const auto& entry) { return entry.first.starts_with(kOwedPrefix); });
}

// The most that one purchase in the shop grants: its gold packs, and the packs with lists of rewards.
Walk::Wallets ShopBound(const Resources& resources) {
    Walk::Wallets bound;
    const Json shop = Json::parse(resources.Read(kShopTemplate), nullptr, false);
    for (const Json& pack : shop["goldPacks"]) RaiseToPrizes(bound, Json::array({pack["reward"]}), 1);
    const Json packs = Json::parse(resources.Read(kOfferPacks), nullptr, false);
    for (const Json& pack : packs) {
        RaiseToPrizes(bound, pack.value("listReward", Json::array()), 1);
    }
    return bound;
}

Walk::Wallets HourBound(const Resources& resources) {
    const Json table = Json::parse(resources.Read(kHourGifts), nullptr, false);
    Walk::Wallets bound;
    for (const Json& gift : table["gifts"]) bound.gold = std::max(bound.gold, gift.value("maxValue", 0LL));
    return bound;
}

int ClaimedDays(Settings& saved) {
    int claimed = 0;
    for (int cell = 0; cell < kDaysInWeek; ++cell) {
        claimed += saved.GetInt(fmt::format("WEEKLY_CLAIMED_DAY_{}", cell)) != 0 ? 1 : 0;
    }
    return claimed;
}

}  // namespace

Walk::Walk(Interpreter& interpreter, bool sound, bool trace)
    : interpreter_(interpreter), sound_(sound), trace_(trace) {}

void Walk::Fault(const std::string& step, const std::string& what) {
    faults_.push_back(fmt::format("after \"{}\": {}", step, what));
}

Walk::Wallets Walk::Now() const {
    const PlayerData& player = PlayerData::Instance();
    return {player.Gold(), player.Gem()};
}

void Walk::CheckWallets(const std::string& step) {
    const PlayerData& player = PlayerData::Instance();
    const auto withinOf = [&](const std::string& wallet, long long amount, long long cap) {
        // A wallet out of bounds stays so for the rest of the walk: it is told once, after the step that left it so.
        if ((amount < 0 || amount > cap) && walletsOut_.insert(wallet).second) {
            Fault(step, fmt::format("{} is {}, beyond 0..{}", wallet, amount, cap));
        }
    };
    const auto within = [&](const std::string& wallet, long long amount) {
        withinOf(wallet, amount, PlayerData::kMaxCurrency);
    };
    within("gold", player.Gold());
    within("gems", player.Gem());
    within("shards", player.Shard());
    withinOf("stars", StarCount::Get(), StoryStars());
    for (const Powerup& powerup : PowerupData::Instance().Powerups) {
        within(fmt::format("power-up {}", powerup.id), powerup.Amount());
    }
}

void Walk::CheckPayout(const std::string& step, const Wallets& before, const Wallets& bound) {
    const Wallets after = Now();
    if (after.gold - before.gold > bound.gold) {
        Fault(step, fmt::format("paid {} gold, more than the {} that the tables can pay", after.gold - before.gold,
                                bound.gold));
    }
    if (after.gems - before.gems > bound.gems) {
        Fault(step, fmt::format("paid {} gems, more than the {} that the tables can pay", after.gems - before.gems,
                                bound.gems));
    }
}

// A won battle, claimed, pays at least the gold that its level lists, as far as the wallet's cap leaves room for it.
void Walk::CheckWinPaid(const std::string& step, const Wallets& before) {
    long long listed = 0;
    if (const Level* level = StoryLevelData::Find(kBattleLevel, STORYMODE::NORMAL)) {
        for (const GameReward& reward : level->winRewards) {
            if (reward.TYPE == REWARDTYPE::GOLD) listed += reward.VALUE;
        }
    }
    const long long least = std::min(listed, PlayerData::kMaxCurrency - before.gold);
    const long long paid = Now().gold - before.gold;
    if (paid < least) {
        Fault(step,
              fmt::format("the battle was won and claimed, and paid {} gold, less than the {} that its level lists",
                          paid, least));
    }
}

// The battle opens with no more of the player's units than the level and the unlocked talents place.
void Walk::CheckOpeningArmy(const std::string& step, const Json& player) {
    const long long units = std::ssize(player.value("units", Json::array()));
    if (units > openingArmyBound_) {
        Fault(step,
              fmt::format("the battle opened with {} of the player's units, more than the {} that the level and the "
                          "unlocked talents, each once, can place",
                          units, openingArmyBound_));
    }
}

// Closes each popup by its own close control, and leaves any other scene by its way back, to the camp.
void Walk::CloseEverything(const std::string& step) {
    int waited = 0;
    for (int i = 0; i < kMostCloses; ++i) {
        const Json state = interpreter_.Run("state");
        const std::string top = TopPopup(state);
        if (top.empty() && state["scene"] == "HomeLanscape") return;
        if (top == "PopupLoading") {
            interpreter_.Run("wait 1");
            continue;
        }
        std::string control;
        std::vector<std::string> tappable;
        const Json screen = interpreter_.Run("ui");
        // What lies over every popup, a reward overlay or an ad's cover, is closed first.
        std::string over;
        std::string lesson;
        for (const Json& widget : screen["widgets"]) {
            const std::string name = widget["name"];
            if (!widget.value("tappable", false)) continue;
            const bool inPopups = name.find("[PopupManager]") != std::string::npos;
            const bool inTop = inPopups && name.find("/" + top + "/") != std::string::npos;
            if (inTop || (top.empty() && !inPopups)) tappable.push_back(name.substr(name.rfind('/') + 1));
            if (inTop && std::regex_search(name, kLessonControl)) lesson = name;
            const bool leaving = top == kLeaveWarning && std::regex_search(name, kLeaveControl);
            if (!leaving && !std::regex_search(name, kCloseControl)) continue;
            if (!inPopups && (std::regex_search(name, kOverlayControl) || top.empty())) over = name;
            if (inTop && (leaving || top != kLeaveWarning)) control = name;
        }
        if (!over.empty()) control = over;
        if (control.empty()) control = lesson;
        if (control.empty() && waited < kPatience) {
            ++waited;
            interpreter_.Run("wait 1");
            continue;
        }
        if (control.empty()) {
            Fault(step, top.empty() ? fmt::format("the scene {} has no way back to the camp", state["scene"].dump())
                                    : fmt::format("the popup {} cannot be closed (it offers: {})", top,
                                                  fmt::join(tappable, " ")));
            interpreter_.Run("restart");
            interpreter_.Run("open HomeLanscape");
            return;
        }
        waited = 0;
        interpreter_.Run("tap " + control);
        interpreter_.Run("wait 1");
    }
    const Json state = interpreter_.Run("state");
    Fault(step,
          fmt::format("the camp was not reached (left in {} under {})", state["scene"].dump(), state["popups"].dump()));
    interpreter_.Run("restart");
    interpreter_.Run("open HomeLanscape");
}

std::vector<std::string> Walk::Play() {
    Playthrough& playthrough = interpreter_.GetPlaythrough();
    Settings& saved = playthrough.GetApp().GetSettings();
    const Wallets kept{saved.GetInt(PlayerData::KEY_GOLD), saved.GetInt(PlayerData::KEY_GEM)};
    const long long owedLists = OwedLists(saved);
    const Wallets week = WeekBound(playthrough.GetResources(), ClaimedDays(saved));
    playthrough.StartOnce();
    battleBound_ = BattleBound(playthrough.GetResources());
    openingArmyBound_ = OpeningArmyBound(playthrough.GetResources(), saved);
    // What the last run left owing is credited at the start: each list no more than one reward, a battle's, a gift's
    // or a purchase's, which the overlay was showing.
    const bool keptSound = kept.gold >= 0 && kept.gold <= PlayerData::kMaxCurrency && kept.gems >= 0 &&
                           kept.gems <= PlayerData::kMaxCurrency;
    if (keptSound) {
        const Wallets shop = ShopBound(playthrough.GetResources());
        const Wallets one{std::max({battleBound_.gold, kGiftGold, shop.gold}),
                          std::max({battleBound_.gems, kGiftGems, shop.gems})};
        CheckPayout("the start", kept, {one.gold * std::max(owedLists, 1LL), one.gems * std::max(owedLists, 1LL)});
    }
    for (const Step& step : kSteps) {
        const Wallets before = Now();
        bool won = false;
        for (const std::string_view line : step.commands) {
            const bool mayEnd = line.starts_with(kMayEnd);
            const std::string command(mayEnd ? line.substr(1) : line);
            const Json answer = interpreter_.Run(command);
            if (trace_) fmt::print("    {}: {}\n", command, answer.dump());
            if (answer.value("result", "") == "WIN") won = true;
            if (command == "battle" && answer.contains("player")) CheckOpeningArmy(step.name, answer["player"]);
            const bool done = answer.value("ok", false);
            if (mayEnd && !done) break;
            // On the sound save every command of the walk must do what it says: one that finds nothing there would
            // leave its screen unwalked in every case.
            if (sound_ && !done) {
                Fault(step.name, fmt::format("\"{}\" failed on the sound save: {}", command, answer.dump()));
            }
        }
        if (step.pays == Pays::Battle) CheckPayout(step.name, before, battleBound_);
        if (step.pays == Pays::Battle && won) CheckWinPaid(step.name, before);
        if (step.pays == Pays::Gift) CheckPayout(step.name, before, {kGiftGold, kGiftGems});
        if (step.pays == Pays::Week) CheckPayout(step.name, before, week);
        if (step.pays == Pays::Chest) CheckPayout(step.name, before, kChestBound);
        if (step.pays == Pays::Hour) CheckPayout(step.name, before, HourBound(playthrough.GetResources()));
        if (step.pays == Pays::Wheel) CheckPayout(step.name, before, WheelBound(playthrough.GetResources()));
        if (trace_) fmt::print("  after \"{}\": {} gold, {} gems\n", step.name, Now().gold, Now().gems);
        CheckWallets(step.name);
        CloseEverything(step.name);
    }
    return faults_;
}

}  // namespace game
