/*
 * Enters the online part of the game in the catalogue: its components by type, and its popups each
 * with a function that opens it. It also provides the presenter service to the current world. Most
 * openers just show their popup, but some prepare data or pass arguments first, so that the popup
 * has something to display.
 */
#include "foundation/Catalogue.h"
#include "online/account/FacebookLoginManager.h"
#include "online/account/PopupFacebookProfile.h"
#include "online/ads/AdsManager.h"
#include "online/ads/MaxApplovin.h"
#include "online/challenger/ChallengeAndroidNotification.h"
#include "online/challenger/PopupChallenges.h"
#include "online/conquer/PlayerItemPvP.h"
#include "online/conquer/PopupPvPLobby.h"
#include "online/dialogs/HousePresenter.h"
#include "online/dialogs/PopupLocalAccount.h"
#include "online/leaderboard/ItemRank.h"
#include "online/leaderboard/PopupPvpLeaderboard.h"
#include "online/older/PopupProfile.h"
#include "online/older/PopupTotalHornorRank.h"
#include "online/platform/FacebookManager.h"
#include "online/platform/FirebaseManager.h"
#include "online/platform/GooglePlayInAppManager.h"
#include "online/pvp/PopupConfirm.h"
#include "online/pvp/PvpLevelData.h"
#include "online/pvp/QuickMatch.h"
#include "online/tournament/ItemPlayer.h"
#include "online/tournament/PopupTournament.h"

namespace game {
namespace {

// A match against an opponent who fields neither mages nor giants, so that their places read "not allowed".
void OpenMatchWithLockedKinds() {
    // The order matters: the match must be prepared before its enemy units can be thinned out, and
    // the popup is shown last so that it finds the shortened list.
    PrepareQuickMatch();
    std::erase_if(PvpLevelData::Instance().pvpLevelData->enemyUnits, [](const ReinforceUnit& unit) {
        return unit.type == UnitType::MAGE || unit.type == UnitType::GIANT;
    });
    ShowQuickMatch();
}

}  // namespace

void RegisterOnline(Catalogue& catalogue) {
    // The world is given a shared pointer under the interface type, so users ask for
    // services::Presenter and need not know HousePresenter.
    World::Current().Provide<services::Presenter>(std::make_shared<HousePresenter>());

    catalogue.AddComponents<AdsManager, FacebookLoginManager, FacebookManager, FirebaseManager, GooglePlayInAppManager,
                            ItemRank, MaxApplovin, PlayFapManager, PvpLevelData>();
    catalogue.AddComponents<ChallengeAndroidNotification, ItemPlayer, PlayerItemPvP>();

    catalogue.AddPopup<PopupFacebookProfile>([] { PopupFacebookProfile::Instance().Show(); });
    // This popup needs accounts to list, so the opener passes three fixed names.
    catalogue.AddPopup<PopupLocalAccount>([] { PopupLocalAccount::Instance().Show({"Aldith", "Bram", "Corvin"}, {}); });
    catalogue.AddPopup<PopupPvpLeaderboard>([] { PopupPvpLeaderboard::Instance().Show(); });
    catalogue.AddPopup<PopupProfile>([] { PopupProfile::Instance().Show(); });
    catalogue.AddPopup<PopupChooseAvatar>([] { PopupChooseAvatar::Instance().Show(); });
    catalogue.AddPopup<PopupTotalHornorRank>([] { PopupTotalHornorRank::Instance().Show(); });
    catalogue.AddPopup<PopupConfirm>(OpenMatchWithLockedKinds);
    catalogue.AddPopup<PopupPvPLobby>([] { PopupPvPLobby::Instance().Show(true); });
    catalogue.AddPopup<PopupTournament>([] { PopupTournament::Instance().Show(); });
    catalogue.AddPopup<PopupChallenges>([] {
        // The notification gets the first chance to open the popup. Only when it returns false
        // does the opener show the popup itself, with a random name as the challenger.
        if (ChallengeAndroidNotification::ShowPopupChallenges(false)) return;
        PopupChallenges::Instance().Show(PvpLevelData::Instance().nameData.GetRandomName(), {});
    });
}

}  // namespace game
