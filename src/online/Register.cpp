#include "foundation/Catalogue.h"
#include "online/account/FacebookLoginManager.h"
#include "online/account/PopupFacebookProfile.h"
#include "online/ads/AdsManager.h"
#include "online/ads/MaxApplovin.h"
#include "online/dialogs/HousePresenter.h"
#include "online/dialogs/PopupLocalAccount.h"
#include "online/leaderboard/ItemRank.h"
#include "online/leaderboard/PopupPvpLeaderboard.h"
#include "online/older/PopupProfile.h"
#include "online/older/PopupTotalHornorRank.h"
#include "online/platform/FacebookManager.h"
#include "online/platform/FirebaseManager.h"
#include "online/platform/GooglePlayInAppManager.h"
#include "online/pvp/PvpLevelData.h"

namespace game {

void RegisterOnline(Catalogue& catalogue) {
    World::Current().Provide<services::Presenter>(std::make_shared<HousePresenter>());

    catalogue.AddComponents<AdsManager, FacebookLoginManager, FacebookManager, FirebaseManager, GooglePlayInAppManager,
                            ItemRank, MaxApplovin, PlayFapManager, PvpLevelData>();

    catalogue.AddPopup<PopupFacebookProfile>([] { PopupFacebookProfile::Instance().Show(); });
    catalogue.AddPopup<PopupLocalAccount>([] { PopupLocalAccount::Instance().Show({"Aldith", "Bram", "Corvin"}, {}); });
    catalogue.AddPopup<PopupPvpLeaderboard>([] { PopupPvpLeaderboard::Instance().Show(); });
    catalogue.AddPopup<PopupProfile>([] { PopupProfile::Instance().Show(); });
    catalogue.AddPopup<PopupChooseAvatar>([] { PopupChooseAvatar::Instance().Show(); });
    catalogue.AddPopup<PopupTotalHornorRank>([] { PopupTotalHornorRank::Instance().Show(); });
}

}  // namespace game
