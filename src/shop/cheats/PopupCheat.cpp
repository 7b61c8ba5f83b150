/*
 * Rewrites saved progress, currency, speed and language from a panel of buttons. The buttons that
 * need a number share one text field and read it through Input, which checks the range and gives
 * nothing when it refuses. Values go through PlayerData where it has a setter and straight into
 * the settings by key otherwise. Changing the day or the language also loads the home scene again.
 */
#include "shop/cheats/PopupCheat.h"

#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "foundation/Const.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"
#include "home/story/ChapterData.h"

namespace game {
namespace {

constexpr int kStoryDifficulties = 3;
constexpr int kLevelBonus = 100'000;  // gold and gems that a level jump brings along, to try the later levels with
// Filled with a level index counted from 0 and a difficulty from 0 to 2, as in PASS_LEVEL_3_2.
constexpr char kPassLevelKey[] = "PASS_LEVEL_{}_{}";
constexpr char kPvpDailyTimeKey[] = "pvp_daily_time";
constexpr char kBadInput[] = "Integer pls!";
constexpr const char* kLessonKeys[] = {"unlockTut1", "unlockTut2", "unlockTut3", "FIRST_TIME_OPEN"};

}  // namespace

void PopupCheat::OnCreate() {
    OnTap("btnDay", [this] { CheatDay(); });
    OnTap("btnSpeed", [this] { CheatSpeed(); });
    OnTap("btnEnglish", [this] { LangEng(); });
    OnTap("btnVietnamese", [this] { LangVi(); });
    OnTap("btnResetPvp", [this] { ResetPvpPlaytime(); });
    OnTap("btnLevel", [this] { CheatLevel(); });
    OnTap("btnEndlessLevel", [this] { CheatCampaignLevel(); });
    OnTap("btnGem", [this] { CheatGem(); });
    OnTap("btnGold", [this] { CheatGold(); });
}

void PopupCheat::Show() {
    SetPlainText("btnDay/label", fmt::format("Day {}", The<Settings>().GetInt(Const::DAILY_GIFT)));
    // The label names what the button switches to.
    SetPlainText("btnSpeed/label", PlayerData::Instance().x2Speed ? "NormalSpeed" : "X2Speed");
    BasePopup::Show();
}

void PopupCheat::CheatDay() {
    Settings& saved = The<Settings>();
    AddToSaved(Const::DAILY_GIFT);
    saved.SetInt(Const::TAKE_DAILY, 1);
    PlayerData& player = PlayerData::Instance();
    player.SetDay7(player.Day7() - 1);
    player.CheckDailyGift();
    // The scene is loaded from Hide's callback, after the records above have been written.
    Hide([] { LoadScene(Const::SCENE_HOME); });
}

void PopupCheat::CheatSpeed() {
    PlayerData::Instance().x2Speed = !PlayerData::Instance().x2Speed;
    // The button's label is set in Show, so hiding the panel keeps it from naming the wrong speed.
    Hide();
}

void PopupCheat::SetLanguageAndReload(const std::string& code) {
    GameLanguage::Instance().SetLanguage(code);
    LoadScene(Const::SCENE_HOME);
}

void PopupCheat::ResetPvpPlaytime() {
    The<Settings>().SetInt(kPvpDailyTimeKey, 0);
}

// Both limits are allowed values. Text that is no number and a number out of range are refused
// alike, and the refused text is logged before the field is overwritten.
std::optional<int> PopupCheat::Input(int least, int most) {
    TextField& field = Get<TextField>("inputField");
    const std::optional<int> number = ParseInt(Trim(field.Text()));
    if (number && *number >= least && *number <= most) return number;
    Log::Info("test \"{}\" is not a whole number from {} to {}", field.Text(), least, most);
    field.SetText(kBadInput);
    return {};
}

void PopupCheat::CheatLevel() {
    if (const std::optional<int> level = Input(1)) {
        // The field takes the level to play next, so the highest one passed is one less. Entering
        // 5 stores 4 and marks indexes 0 to 3 in three difficulties, 12 keys; entering 1 marks
        // none.
        PlayerData::Instance().SetHighestLevel(*level - 1);
        ChapterData::Instance().Load();  // the story's record catches up with the highest level only as it is read
        Settings& saved = The<Settings>();
        for (int index = 0; index < *level - 1; ++index) {
            for (int difficulty = 0; difficulty < kStoryDifficulties; ++difficulty) {
                const std::string key = fmt::format(kPassLevelKey, index, difficulty);
                // A result that is already saved is kept.
                if (!saved.HasKey(key)) saved.SetInt(key, 1);
            }
        }
        Hide();
    }
    // The lessons and the funds come along even when the number was refused.
    for (const char* key : kLessonKeys) The<Settings>().SetInt(key, 1);
    PlayerData::Instance().AddGold(kLevelBonus);
    PlayerData::Instance().AddGem(kLevelBonus);
}

void PopupCheat::CheatCampaignLevel() {
    if (const std::optional<int> level = Input(1)) {
        // This sets the endless ladder, not the story: entering 1 stores 0.
        PlayerData::Instance().SetHighestEndlessLevel(*level - 1);
        Hide();
    }
}

void PopupCheat::CheatGem() {
    PlayerData& player = PlayerData::Instance();
    // Negative amounts take gems away. With 300 gems the field accepts -300 up to the maximum less
    // 300, so the balance stays between 0 and kMaxCurrency.
    if (const std::optional<int> amount = Input(-player.Gem(), PlayerData::kMaxCurrency - player.Gem())) {
        player.AddGem(*amount);
        Hide();
    }
}

void PopupCheat::CheatGold() {
    PlayerData& player = PlayerData::Instance();
    // One amount goes to both gold and shards, so the smaller balance sets the lower limit and the
    // larger one the upper. With 500 gold and 200 shards the least amount is -200 and the most is
    // the maximum less 500.
    if (const std::optional<int> amount = Input(-std::min(player.Gold(), player.Shard()),
                                                PlayerData::kMaxCurrency - std::max(player.Gold(), player.Shard()))) {
        player.AddGold(*amount);
        player.SetShard(player.Shard() + *amount);
        Hide();
    }
}

}  // namespace game
