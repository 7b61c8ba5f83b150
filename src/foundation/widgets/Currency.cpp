/*
 * Shows the wallet's gold and gems and answers their changes with labels and sounds. PlayerData
 * holds the balances, and its two change events drive the updates; the handlers ignore the number
 * that comes with the event and, where they show an amount, read the balance afresh. TextCurrency
 * counts to the new balance, while HUDinPopup writes it at once. On a change HUDManager only plays
 * a sound and leaves the numbers alone.
 */
#include "foundation/widgets/Currency.h"

#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/PopupSettings.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/FunctionCommon.h"

namespace game {
namespace {

constexpr char goldClip[] = "ui/coins";
constexpr char gemClip[] = "ui/gems";

constexpr float kCountSeconds = 0.7f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 2;
constexpr float kShopAtGold = 1;
constexpr float kShopAtGems = 0.5f;

}  // namespace

void TextCurrency::Configure(const Config& fields) {
    fields.ReadOptional("currency", type);
    fields.ReadOptional("label", tvValue);
}

void TextCurrency::OnCreate() {
    PlayerData& wallet = PlayerData::Instance();
    Event<int>& changed = type == REWARDTYPE::GEM ? wallet.EvtGemChange : wallet.EvtGoldChange;
    changed.Subscribe(*this, [this](int) { CountTo(Balance()); });
}

void TextCurrency::OnEnable() {
    // A count still running would write its own amounts over the balance, so it ends before the
    // label jumps there.
    count_.Stop();
    Display(Balance());
}

int TextCurrency::Balance() const {
    return type == REWARDTYPE::GEM ? PlayerData::Instance().Gem() : PlayerData::Instance().Gold();
}

// The new count starts from the number on display: if the label has reached 140 on the way from
// 100 to 200, a new balance of 300 is counted to from 140.
void TextCurrency::CountTo(int balance) {
    count_.Stop();
    count_ = FunctionCommon::ChangeValueInt(*this, shown_, balance, kCountSeconds, [this](int now) { Display(now); });
}

void TextCurrency::Display(int amount) {
    shown_ = amount;
    SetText(tvValue, amount);
}

void IconGem::OnEnable() {
    scaleIconGem.Subscribe(*this, [this] { Scale(); });
}

void IconGem::Scale() {
    // Back to normal size first, so that a pulse asked for during another does not start from an
    // enlarged icon.
    GetNode().scale = Vec2{1};
    Tween(*this, kPulseSeconds).ScaleTo(GetNode(), kPulseScale).Yoyo(2);
}

void HUDManager::OnStart() {
    OnTap("btnSettings", [this] { OnSettingsClick(); });
    PlayerData::Instance().EvtGoldChange.Subscribe(*this, [this](int) { HandleGoldChange(); });
    PlayerData::Instance().EvtGemChange.Subscribe(*this, [this](int) { HandleGemChange(); });
}

void HUDManager::OnSettingsClick() const {
    PopupSettings::Instance().Show();
}

void HUDManager::HandleGoldChange() const {
    SoundManager::Instance().PlaySfxOverride(goldClip);
}

void HUDManager::HandleGemChange() const {
    SoundManager::Instance().PlaySfxOverride(gemClip);
}

void HUDinPopup::OnCreate() {
    const auto follow = [this](Event<int>& changed, const char* clip) {
        // The clip is captured by value, since the parameter is gone when the event fires; it
        // points to a constant that lives as long as the program.
        changed.Subscribe(*this, [this, clip](int) {
            SoundManager::Instance().PlaySfxOverride(clip);
            Refresh();
        });
    };
    follow(PlayerData::Instance().EvtGoldChange, goldClip);
    follow(PlayerData::Instance().EvtGemChange, gemClip);
    for (const char* button : {"btnAddCoin", "iconGold"}) OnTap(button, [this] { AddCoin(); });
    for (const char* button : {"btnAddGem", "iconGem"}) OnTap(button, [this] { AddGem(); });
    Refresh();
}

void HUDinPopup::Refresh() const {
    SetText("coinText", PlayerData::Instance().Gold());
    SetText("gemText", PlayerData::Instance().Gem());
}

void HUDinPopup::AddCoin() const {
    EffectUIManager::Instance().OpenShop(kShopAtGold);
}

void HUDinPopup::AddGem() const {
    EffectUIManager::Instance().OpenShop(kShopAtGems);
}

}  // namespace game
