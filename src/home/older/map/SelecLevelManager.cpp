/*
 * Builds the level map from configured flag positions and runs its input, buttons and freezing.
 * Creation makes the flags, the footprints between them and the button handlers; enabling gives
 * each flag its kind from the count of cleared levels, freezes the map, and lets it go after a
 * wait or a camera move to the current flag. Two things make up the freeze, the camera's block and
 * the canClick of won and playing flags, and popups switch both through the static methods. The
 * screen's pointer is handled here and passed on to the flag under it.
 */
#include "home/older/map/SelecLevelManager.h"

#include <cmath>

#include "battle_ui/backdrop/Background.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Ui.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "home/older/map/MapCamera.h"
#include "home/older/map/PopupLevelProgress.h"
#include "online/ads/AdsManager.h"
#include "shop/gifts/Popup7day.h"
#include "shop/gifts/PopupDailyGift.h"
#include "shop/gifts/PopupHourGifts.h"
#include "shop/packs/OfferPack.h"
#include "shop/packs/TimedPackPopups.h"
#include "shop/tasks/PopupDailyAchiments.h"
#include "shop/wheel/PopupLuckySpin.h"

namespace game {
namespace {

constexpr float kFootstepSpread = 0.16f;  // left and right feet, across the way
constexpr int kUpgradeHintFlag = 1;
constexpr int kSkinHintFlag = 2;

// Only these two kinds have their canClick switched by the freeze, its release and the tutorial;
// flags still ahead are skipped, so a release cannot open them.
bool IsFrozenWith(const ButtonSelectLevel& flag) {
    return flag.typeButton == TypeButton::Won || flag.typeButton == TypeButton::Playing;
}

void Track(std::string_view button) {
    GlobalEventManager::Instance().OnButtonClick(button);
}

}  // namespace

void SelecLevelManager::Configure(const Config& fields) {
    fields.Read("flagTemplate", flagTemplate);
    fields.Read("footprintTemplate", footprintTemplate);
    fields.Read("flags", flagPositions);
    fields.ReadOptional("statueFlags", statueFlags);
    fields.ReadOptional("footstepsPerWay", footstepsPerWay);
    fields.ReadOptional("backdrop", backdrop);
    // OnCreate takes back() of this list, which is undefined on an empty vector.
    if (flagPositions.empty()) fields.Fail("expected at least one flag");
}

void SelecLevelManager::OnCreate() {
    GlobalSetting::Instance().SetSCREEN(GAMESCREEN::LEVEL);
    // Camera() dereferences this pointer, so it is found before any method that freezes or moves
    // the map can run.
    scrollHoriizontal = &World::Current().Scene().Child<ScrollHoriizontal>("CameraRig");
    Background::Instance().ShowMap(backdrop);

    Node& flags = World::Current().Scene().AddChild("Flags");
    for (int index = 0; index < std::ssize(flagPositions); ++index) {
        Node& node = Instantiate(flagTemplate, &flags);
        node.name = fmt::format("flag{}", index);
        node.position = flagPositions[index];
        ButtonSelectLevel& flag = node.Get<ButtonSelectLevel>();
        flag.wasHasStatue = std::ranges::count(statueFlags, index) > 0;
        // The prints of a way belong to the flag it leads to, so the first flag has none.
        if (index > 0) AddFootsteps(flag, flagPositions[index - 1], flagPositions[index]);
        lsButtonSelecLevel.push_back(&flag);
    }
    scrollHoriizontal->lastFlagX = flagPositions.back().x;
    // The view opens at its left end: with a half width of 9.6 the camera starts at x = -0.4.
    scrollHoriizontal->SetPosition(scrollHoriizontal->MainCamera().HalfWidth() - ScrollHoriizontal::kLeftReach);

    OnTap("buttonHome", [this] { BackToHome(); });
    OnTap("btnShop", [this] { OnShopClick(1); });
    OnTap("btnProgress", [this] { OnProgressClick(); });
    OnTap("btnDailyGift", [this] { OnDailyClick(); });
    OnTap("btnHourGift", [this] { OpenHourGift(); });
    OnTap("btnWeekly", [this] { ShowPopup7day(); });
    OnTap("btnAchievement", [this] { ShowPopupAchivement(); });
    OnTap("btnLuckyWheel", [this] { ShowLuckySpin(); });
    OnTap("infinityPackButton", [] { OnlimitedPackClick(); });
    OnTap("starterPackButton", [] { OnlimitedStarterPackClick(); });
    // The offer buttons are redrawn from the saved pack flags whenever a popup closes, so a pack
    // taken in its window loses its button at once.
    PopupManager::Instance().EvtPopupClose.Subscribe(*this, [this](BasePopup*) { ResetOfferPack(); });  // a take
    OnTap("btnMoveCam/arr1", [this] { MoveToHighestLv(); });
    OnTap("btnMoveCam/arr2", [this] { MoveToHighestLv(); });
    OnTap("NewLevelButton", [this] { MoveToHighestLv(); });
    OnTap("mask", [this] { HideSpecial(); });
    OnTap("maskTutUpgrade", [this] { HideTutorialMask(); });
}

// The prints walk from just past one flag to just short of the next.
void SelecLevelManager::AddFootsteps(ButtonSelectLevel& flag, Vec2 from, Vec2 to) const {
    Node& steps = flag.stepParentTrans();
    const Vec2 way = to - from;
    // The way turned by a quarter and cut to a fixed length: a way of (4, 0) gives (0, 0.16), so
    // even steps fall above it and odd ones below. Neighbouring flags must stand apart, as a way
    // of zero length has no direction to normalize.
    const Vec2 across = glm::normalize(Vec2{-way.y, way.x}) * kFootstepSpread;
    // The angle is turned into degrees, less 90 because an unrotated print points up: a way to the
    // right gives -90, a way straight up gives 0.
    const float heading = std::atan2(way.y, way.x) / kRadiansPerDegree - 90;
    for (int step = 0; step < footstepsPerWay; ++step) {
        // Dividing by one more than the number of prints keeps both ends free: five prints stand
        // at 1/6 to 5/6 of the way.
        const float share = (static_cast<float>(step) + 1) / static_cast<float>(footstepsPerWay + 1);
        Node& print = Instantiate(footprintTemplate, &steps);
        print.SetWorldPosition(from + way * share + (step % 2 == 0 ? across : -across));
        print.rotation = heading;
    }
}

void SelecLevelManager::OnEnable() {
    scene = World::Current().Scene().name;
    LayOutFlags();
}

// Later tests overrule earlier ones. With 18 flags and 5 levels cleared, flags 0 to 4 are won, 5
// is playing, 6 to 16 have no kind and 17 is the end. With all 18 cleared no index equals the
// count, so the last flag becomes the playing one and highestBtn is still set.
void SelecLevelManager::LayOutFlags() {
    const int highestLevel = PlayerData::Instance().HighestLevel();
    highestBtn = nullptr;
    for (int index = 0; index < FlagCount(); ++index) {
        ButtonSelectLevel& flag = Flag(index);
        flag.id = index;
        if (index < highestLevel) flag.typeButton = TypeButton::Won;
        if (index > highestLevel) flag.typeButton = TypeButton::None;
        if (index == FlagCount() - 1) flag.typeButton = TypeButton::End;
        const bool isCurrent = index == highestLevel || (highestLevel >= FlagCount() && index == FlagCount() - 1);
        if (isCurrent) {
            flag.typeButton = TypeButton::Playing;
            highestBtn = &flag;
        }
        flag.CheckStatus(highestLevel);
    }
    // The freeze picks flags by kind, so it has to follow the loop that assigns the kinds.
    HandleNoClick();
    if (highestLevel == 0) {
        // With nothing cleared the camera stays at the left end, and the timer does the release
        // that otherwise follows the camera move.
        Delay(kHomeDelaySeconds, [this] { ReleaseAfterMove(); });
    } else {
        MoveToHighestLv();
    }
}

void SelecLevelManager::OnStart() {
    SetEnabled("buttonHome", false);
    const int highestLevel = PlayerData::Instance().HighestLevel();
    // The sign shows from 1 to 17 cleared levels; a new player has no newer level to be led to.
    SetVisible("NewLevelButton", highestLevel > 0 && highestLevel < kLastNewLevel);
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::NONE);
    GlobalSetting::Instance().SetMode(PLAY_MODE::NONE);
    AdsManager::Instance().ShowBanner(false);
    EffectUIManager& effects = EffectUIManager::Instance();
    effects.actionBar = 0;
    effects.hUDManager->SetActive(false);
    ResetOfferPack();
    effects.AnimIn();
    SetText("tvCampaign", Localize("new_story_title", highestLevel + 1));
}

void SelecLevelManager::OnUpdate() {
    HandlePointer();
}

// A flag answers the moment a finger comes down on it, unless the interface is in the way.
void SelecLevelManager::HandlePointer() {
    const Pointer* finger = The<Input>().Primary();
    if (!finger) return;
    if (finger->began && !The<Ui>().IsOverWidget(finger->position)) {
        const Collider* hit = ColliderAt(Camera().MainCamera().ScreenToWorld(finger->position));
        // The collider may sit on a node below the flag, so the search goes upwards. A press on
        // empty map clears pressed_.
        pressed_ = hit ? hit->GetNode().FindAbove<ButtonSelectLevel>() : nullptr;
        if (pressed_) pressed_->OnPointerDown();
    }
    // The release goes to the flag that took the press, wherever the finger has moved since. The
    // pointer is emptied before the call, so the flag gets one release for each press.
    if (finger->ended && pressed_) std::exchange(pressed_, nullptr)->OnPointerUp();
}

// The map offers the two packs as long as they are not taken, without the windows of the home and chapter screens.
void SelecLevelManager::ResetOfferPack() const {
    const Settings& saved = The<Settings>();
    SetVisible("infinityPackButton", saved.GetInt(PackFlag::STRENGTH) == 0);
    SetVisible("starterPackButton", saved.GetInt(PackFlag::STARTER) == 0);
}

void SelecLevelManager::OnlimitedPackClick() {
    Track("open_limited_pack");
    GlobalEventManager::Instance().OnClickTracking("pack_strength");
    PopupLimitedPack::Instance().Show();
}

void SelecLevelManager::OnlimitedStarterPackClick() {
    Track("open_starter_pack");
    GlobalEventManager::Instance().OnClickTracking("pack_starter");
    PopupLimitedStarterPack::Instance().Show();
}

void SelecLevelManager::OnShopClick(float valueIndex) {
    Track("open_shop");
    EffectUIManager::Instance().OpenShop(valueIndex);
}

void SelecLevelManager::OnDailyClick() {
    Track("open_daily_gifts");
    PopupDailyGift::Instance().Show();
}

void SelecLevelManager::OpenHourGift() {
    Track("open_hour_gifts");
    PopupHourGifts::Instance().Show();
}

void SelecLevelManager::ShowPopup7day() {
    Track("open_weekly_gifs");
    // Opening this window freezes the map whether or not IsOpen() holds.
    HandleNoClick();
    Popup7day::Instance().Show();
}

void SelecLevelManager::ShowPopupAchivement() {
    Track("open_achievements");
    HandleNoClick();
    PopupDailyAchiments::Instance().Show();
}

void SelecLevelManager::ShowLuckySpin() {
    Track("open_lucky_wheel");
    HandleNoClick();
    PopupLuckySpin::Instance().Show();
}

void SelecLevelManager::OnProgressClick() {
    Track("open_story_progress");
    // No freeze is needed here, since the popup's own Show() asks for it.
    PopupLevelProgress::Instance().Show();
}

void SelecLevelManager::BackToHome() {
    SoundManager::Instance().SwitchSceneSFX();
    EffectUIManager::Instance().FadeToScene(Const::SCENE_HOME);
}

// The mask names the level; the battle itself is chosen on the chapter screen.
void SelecLevelManager::ShowPopupConfirm(int param, [[maybe_unused]] int tut) {
    // param counts from 0, so flag 0 is shown as level 1.
    SetText("mask/tvLevel", Localize("level_title", param + 1));
    SetVisible("mask", true);
}

void SelecLevelManager::HideSpecial() {
    SetVisible("mask", false);
}

// The index does two jobs: it picks the flag to raise, 0 for upgrade and 1 for skin, and the one
// child of the mask left active. The children must therefore keep that order in the layout.
void SelecLevelManager::ShowTutorialMask(int child) {
    (child == 0 ? isShowTutUpgrade : isShowTutSkin) = true;
    GlobalSetting::Instance().isShowTutorial = true;
    Node& mask = Child("maskTutUpgrade");
    for (int index = 0; index < std::ssize(mask.Children()); ++index) mask.Children()[index]->SetActive(index == child);
    mask.SetActive(true);
    EffectUIManager::Instance().hUDManager->SetActive(false);
}

void SelecLevelManager::HideTutorialMask() {
    isShowTutUpgrade = isShowTutSkin = false;
    SetVisible("maskTutUpgrade", false);
}

bool SelecLevelManager::IsTutorialMaskForAnother(int id) const {
    // While the upgrade mask is up only flag 1 passes, and while the skin mask is up only flag 2.
    // With both raised no id passes.
    return (isShowTutUpgrade && id != kUpgradeHintFlag) || (isShowTutSkin && id != kSkinHintFlag);
}

void SelecLevelManager::HandleNoClick() {
    Camera().block = true;
    for (ButtonSelectLevel* flag : lsButtonSelecLevel)
        if (IsFrozenWith(*flag)) flag->canClick = false;
}

void SelecLevelManager::HandleCanClick() {
    Camera().block = false;
    for (ButtonSelectLevel* flag : lsButtonSelecLevel) {
        if (!IsFrozenWith(*flag)) continue;
        flag->canClick = true;
        flag->SetPoleColor(true);
    }
}

// This narrows canClick to a single flag and leaves the camera's block as it was. The match is by
// id, so once the count exceeds the last index no flag answers.
void SelecLevelManager::HandeTut() {
    const int highestLevel = PlayerData::Instance().HighestLevel();
    for (ButtonSelectLevel* flag : lsButtonSelecLevel)
        if (IsFrozenWith(*flag)) flag->canClick = flag->id == highestLevel;
}

void SelecLevelManager::MoveToHighestLv() {
    ScrollHoriizontal& camera = Camera();
    camera.block = true;
    SetVisible("blockMask", true);
    SoundManager::Instance().PlayUIButtonClick();
    // Without a current flag, or with the camera already on it, there is nothing to animate, but
    // the release must still run to take down the mask raised above.
    if (!highestBtn || camera.Position() == highestBtn->GetNode().position.x) return ReleaseAfterMove();

    // The camera's own bounds are off while it is blocked, so the move keeps to the map itself.
    const float target = camera.Clamped(highestBtn->GetNode().position.x);
    // An earlier move is stopped first, so that two tweens never steer the camera together.
    move_.Stop();
    move_ = Tween(*this, kMoveSeconds)
                .Value(camera.Position(), target, [&camera](float x) { camera.SetPosition(x); })
                .Then([this] { ReleaseAfterMove(); });
}

// Whether the map opened on a wait or on a move, it ends unlocked, with the way home open.
void SelecLevelManager::ReleaseAfterMove() {
    SetVisible("blockMask", false);
    SetEnabled("buttonHome", true);
    // If a popup or the level mask is up when the move ends, the flags and camera stay frozen;
    // only the block mask and the home button are released.
    if (!PopupManager::Instance().hasPopupShowing && !IsVisible("mask")) HandleCanClick();
}

void SelecLevelManager::CheckDailyGift() const {
    if (!PlayerData::Instance().CanTakeDailyGift()) Log::Info("NodailyGift");
}

void SelecLevelManager::FreezeIfOpen() {
    if (SelecLevelManager* map = Existing(); map && IsOpen()) map->HandleNoClick();
}

void SelecLevelManager::ReleaseIfOpen() {
    // The map may be gone or never made when a popup closes, so the pointer is tested before the
    // screen.
    if (SelecLevelManager* map = Existing(); map && IsOpen()) map->HandleCanClick();
}

void SelecLevelManager::ReturnFromConfirmIfOpen() {
    SelecLevelManager* map = Existing();
    if (!map || !IsOpen()) return;
    map->HandleCanClick();
    map->HideSpecial();
    map->SetVisible("btnMoveCam", true);
    const int highestLevel = PlayerData::Instance().HighestLevel();
    map->SetVisible("NewLevelButton", highestLevel > 0 && highestLevel < kLastNewLevel);
}

bool SelecLevelManager::IsOpen() {
    // Either sign is enough: the screen value set in OnCreate, or the name of the current scene.
    return GlobalSetting::Instance().SCREEN() == GAMESCREEN::LEVEL ||
           World::Current().Scene().name == Const::SCENE_SELECTLEVEL;
}

}  // namespace game
