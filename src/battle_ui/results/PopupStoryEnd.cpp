/*
 * Opens the story's closing popup with an effect and a sound, and leads home from its button.
 */
#include "battle_ui/results/PopupStoryEnd.h"

#include "foundation/Const.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/sound/SoundManager.h"

namespace game {
namespace {

constexpr char congratClip[] = "ui/congratulations";

}  // namespace

void PopupStoryEnd::OnCreate() {
    OnTap("btnHome", [this] { Close(); });
}

void PopupStoryEnd::Show() {
    EffectUIManager::Instance().AnimIn();
    SoundManager::Instance().PlaySfxNoRewind(congratClip);
    BasePopup::Show();
}

void PopupStoryEnd::Close() {
    // Hiding and loading are left to the callback of AnimOut, so the closing effect comes before
    // the change of scene.
    EffectUIManager::Instance().AnimOut(Guarded(*this, [this] {
        Hide();
        LoadScene(Const::SCENE_HOME);
    }));
}

}  // namespace game
