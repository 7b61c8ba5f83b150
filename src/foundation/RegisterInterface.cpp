/*
 * Joins the engine's UI toolkit to the game's sound and language managers, then enters the shared
 * widgets, the loading scene and the common popups in the catalogue. The toolkit knows nothing of
 * those managers; it calls two functions that are set here. The popup entries are lambdas that run
 * when a sample is opened, so registering them shows nothing and needs no manager to exist.
 */
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layouts.h"
#include "foundation/Catalogue.h"
#include "foundation/Const.h"
#include "foundation/effects/CollectReward.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/effects/Item.h"
#include "foundation/effects/RewardsDue.h"
#include "foundation/effects/Toasts.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/loading/LoadingScreen.h"
#include "foundation/popups/Darkoverlay.h"
#include "foundation/popups/Notices.h"
#include "foundation/popups/PopupLanguage.h"
#include "foundation/popups/PopupReward.h"
#include "foundation/popups/PopupSettings.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/Currency.h"
#include "foundation/widgets/RewardTiles.h"

namespace game {
namespace {

void ConnectToolkit(Ui& ui) {
    // The manager is looked up at each sound and not captured, so the toolkit never holds on to
    // one that is gone.
    ui.playSound = [](const std::string& sound) { SoundManager::Instance().PlaySfxRewind(sound); };

    // The languages do not exist yet, so their event is joined when the first text is asked for.
    ui.translate = [&ui](const std::string& key) {
        // A change of font is passed on as the toolkit's own languageChanged, which lets widgets
        // refresh without knowing GameLanguage.
        GameLanguage::Instance().evtChangeFont.Subscribe(ui, [&ui] { ui.languageChanged.Raise(); });
        return GameLanguage::Get(key);
    };
}

}  // namespace

void RegisterInterface(Catalogue& catalogue) {
    // The reference is captured by the functions set inside, so it has to be the app's one Ui and
    // not a copy.
    ConnectToolkit(The<Ui>());
    catalogue.AddComponents<Layout, PopupManager, PopupSetup, Darkoverlay, LanguageItem, LoadingScreen>();
    catalogue.AddComponents<EffectUIManager, CollectReward, RewardsDueAtStart, Item, MessegerUI, MyToast>();
    catalogue.AddComponents<HUDManager, HUDinPopup, TextCurrency, IconGem, ConfirmReward, ButtonGiftPopupConfirm>();

    // No preparation is given, so opening this entry simply loads the scene.
    catalogue.AddScene(Const::SCENE_LOADING);
    // AddPopup registers the popup's class too, which is why these classes are absent from the
    // component lists above.
    catalogue.AddPopup<PopupNotification>([] { ShowNotEnoughGold(); });
    catalogue.AddPopup<PopupNotificationWarning>([] {
        // The texts are localized inside the lambda, when the sample opens; at registration the
        // languages are not there yet.
        PopupNotificationWarning::Instance().Show(Localize("warning_title"), Localize("warning_quit_game"), {}, {});
    });
    catalogue.AddPopup<PopupLoading>(
        [] { PopupLoading::Instance().Show(Localize("notice_title"), Localize("notice_please_wait")); });
    catalogue.AddPopup<PopupSettings>([] { PopupSettings::Instance().Show(); });
    catalogue.AddPopup<PopupLanguage>([] { PopupLanguage::Instance().Show(); });
    catalogue.AddPopup<PopupReward>([] { PopupReward::Instance().Show(GameReward::Gem(25)); });
}

}  // namespace game
