/*
 * Fills one card from a unit or a statue and plays short effects over it. ShowUnit and ShowStatue
 * switch the figures, hide the page buttons, store their lines and end in ShowPage(false), so both
 * start on the main page. OfferMinionPage has to come after ShowUnit, which would hide its buttons
 * again. Pulses and floating texts are kept as tasks, so that a new one can stop the one before
 * it.
 */
#include "progression/widgets/UnitCard.h"

#include "engine/anim/Skeleton.h"
#include "engine/ui/Widgets.h"
#include "progression/skins/SkeletonSkinDatabase.h"
#include "progression/statues/SkinStatueBase.h"

namespace game {
namespace {

constexpr char kIdleClip[] = "Chung/idle";
constexpr char kCheerClip[] = "Chung/Win";
constexpr float kPulseScale = 1.18f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kFloatSeconds = 1;
constexpr float kSecondsBetweenFloats = 1.1f;
constexpr float kFloatRise = 90;

// Indexed by UnitCard::Line and by position in Lines, so the order must stay health, attack,
// third.
constexpr std::array kLineNames{"hpStat", "atkStat", "priceStat"};

}  // namespace

void PreviewUnit(Skeleton& figure, UnitType type, UnitSkin skin, bool isEnemy) {
    SkeletonSkinDatabase(nullptr, skin).Dress(figure, type);
    figure.teamColor = ThemeColor(isEnemy ? "enemy" : "player");
    figure.Loop(kIdleClip);
}

void PreviewStatue(Skeleton& figure, const std::string& skeletonSkinName) {
    figure.SetRig("statue");
    figure.SetSkins({skeletonSkinName});
    figure.teamColor = ThemeColor("player");
    figure.GetNode().scale = Vec2{-1, 1};  // to face the way that the units do
    figure.Loop("idle");
}

void UnitCard::OnCreate() {
    OnTap("btnViewLeftMage", [this] { ShowPage(false); });
    OnTap("btnViewRightMage", [this] { ShowPage(true); });
}

void UnitCard::ShowUnit(UnitType type, UnitSkin skin, Lines lines, bool isEnemy) {
    SetVisible("animStatue", false);
    SetVisible("animUnit", true);
    SetVisible("mageSwitch", false);
    PreviewUnit(Get<Skeleton>("animUnit"), type, skin, isEnemy);
    SetSprite("atkStat/icon", type == UnitType::MINER ? "icons/gold" : "icons/damage");
    SetSprite("priceStat/icon", "icons/shop");
    lines_ = std::move(lines);
    ShowPage(false);
}

void UnitCard::ShowStatue(const SkinStatueBase& skin, Lines lines) {
    SetVisible("animUnit", false);
    SetVisible("animStatue", true);
    SetVisible("mageSwitch", false);
    PreviewStatue(Get<Skeleton>("animStatue"), skin.skeletonSkinName);
    SetSprite("atkStat/icon", "icons/range");
    SetSprite("priceStat/icon", "icons/gold");
    lines_ = std::move(lines);
    ShowPage(false);
}

void UnitCard::SetHeading(std::string name, std::string level) {
    SetText("tvUnitName", std::move(name));
    SetVisible("levelTag", !level.empty());
    SetText("levelTag", std::move(level));
}

void UnitCard::OfferMinionPage(Lines lines) {
    minionLines_ = std::move(lines);
    SetVisible("mageSwitch", true);
}

// The highlight is on the button that leads to the other page.
void UnitCard::ShowPage(bool ofMinions) {
    SetVisible("btnViewLeftMage/highlight", ofMinions);
    SetVisible("btnViewRightMage/highlight", !ofMinions);
    SetVisible("animMinion", ofMinions);
    if (ofMinions) PreviewUnit(Get<Skeleton>("animMinion"), UnitType::MINION, UnitSkin::NONE);
    ShowLines(ofMinions ? minionLines_ : lines_);
}

void UnitCard::ShowLines(const Lines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SetVisible(kLineNames[i], !lines[i].empty());
        SetText(kLineNames[i], lines[i]);
    }
}

void UnitCard::Pulse(Line line) {
    Node& label = At(kLineNames[line]).Child("value");
    // A pulse that is stopped midway leaves the label enlarged. Without the reset to 1, quick
    // repeats would start from that larger size.
    pulses_[line].Stop();
    label.scale = Vec2{1};
    pulses_[line] = Tween(label, kPulseSeconds, Timing::Real).ScaleTo(label, kPulseScale).Eased(Ease::OutCirc).Yoyo(2);
}

void UnitCard::Celebrate() {
    PlayEffect("aura", "layer3");
    PlayEffect("burst", "layer1");
    // A card that shows a statue has this figure hidden, so it gets the two effects but no cheer.
    if (!IsVisible("animUnit")) return;
    Skeleton& unit = Get<Skeleton>("animUnit");
    unit.PlayOnce(kCheerClip, [&unit] { unit.Loop(kIdleClip); });
}

void UnitCard::PlayEffect(const char* name, std::string_view clip) {
    SetVisible(name, true);
    Get<Skeleton>(name).Clear();
    // The callback keeps the bare pointer, so name must outlive the effect; Celebrate passes
    // literals.
    Get<Skeleton>(name).PlayOnce(clip, [this, name] { SetVisible(name, false); });
}

void UnitCard::Float(std::vector<std::string> texts) {
    // The old routine is stopped before the rows are cleared, or it could still add a text to the
    // emptied list.
    floating_.Stop();
    ClearRows("floatingTexts");
    floating_ = StartRoutine(FloatInTurn(std::move(texts)));
}

// The texts are taken by value because the coroutine goes on after Float has returned; a reference
// would dangle at the first co_await.
Routine UnitCard::FloatInTurn(std::vector<std::string> texts) {
    for (const std::string& text : texts) {
        if (!text.empty()) {
            View& note = AddRow("floatingTexts", "progression/FloatingText");
            note.SetText("", text);
            Tween(note, kFloatSeconds, Timing::Real).MoveYTo(note.GetNode(), kFloatRise).Then([&note] {
                note.Destroy();
            });
        }
        // The wait also follows an empty text: {"", "+5"} shows "+5" after about 1.1 seconds. As a
        // rise takes 1 second, one text is gone before the next appears.
        co_await RealSeconds(kSecondsBetweenFloats);
    }
}

}  // namespace game
