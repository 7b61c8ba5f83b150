#include "battle_ui/hud/LevelNotice.h"

#include "battle/GameManager.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "battle_ui/hud/GameUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/util/Durations.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.75f;
constexpr float kShownX = 150;
constexpr float kHiddenX = -300;

bool HasTimeLimit(std::string_view levelType) {
    using namespace LevelType;
    constexpr std::array<std::string_view, 6> kTimed{kSurvival1, kSurvival2, kRushHour, kRushHour2, kBoss, kPvP};
    return std::ranges::count(kTimed, levelType) > 0;
}

void ShowWaves() {
    if (!InEndless() && GameManager::Instance().Level_Type() == LevelType::kSurvival2)
        GameUIManager::Instance().ShowWave();
}

}  // namespace

void LevelNotice::OnCreate() {
    // The battle's seconds, not the app's: the battle core also sets the strip on some of them, after this count.
    if (GameManager* battle = GameManager::Existing()) {
        battle->EvtPlaySecond.Subscribe(*this, [this] { HandleChangeTime(); });
    }
}

void LevelNotice::SetNotice(NOTICE_TYPE noticeType, int time) {
    // On a timed level the strip never leaves: it goes on from the peace to the time that is left.
    if (isShow && type != noticeType) ShowWaves();
    type = noticeType;
    remainTime = time;
    SetText("tvNotice", "");
    SetSprite("icon", type == NOTICE_TYPE::TIME_ATTACK ? "icons/horn" : "icons/hourglass");
    if (!isShow && !slideIn_.IsRunning()) {
        slideOut_.Stop();
        GetNode().SetActive(true);
        slideIn_ = Tween(*this, kSlideSeconds).MoveXTo(GetNode(), kShownX).Then([this] { isShow = true; });
    }
    InfoUpdate();
}

void LevelNotice::HandleChangeTime() {
    if (!isShow && !slideIn_.IsRunning()) return;  // a second that passes while it slides in counts too
    if (remainTime <= 0) return Hide();
    --remainTime;
    InfoUpdate();
}

void LevelNotice::InfoUpdate() const {
    const bool peace = type == NOTICE_TYPE::TIME_ATTACK;
    if (!peace && !HasTimeLimit(GameManager::Instance().Level_Type())) return;
    SetText("tvNotice", fmt::format("<size=30><color=#F9FAFA>{}</color>\n<color={}>{}</color></size>",
                                    Localize(peace ? "attack_in" : "end_in"), peace ? "#F5AB00" : "#00E5E5",
                                    remainTime < 0 ? "" : FormatMinutes(std::chrono::seconds(remainTime))));
}

void LevelNotice::Hide() {
    isShow = false;
    slideOut_ = Tween(*this, kSlideSeconds).MoveXTo(GetNode(), kHiddenX).Then([this] {
        GetNode().SetActive(false);
        ShowWaves();
    });
}

}  // namespace game
