/*
 * Opens the house ad card, the banner and the local account dialog when the embedded services ask
 * for them. Card and banner both go through OpenWithTip, which makes the layout, keeps it across
 * scenes and puts a random fitting tip on it. The card's view polls the AdCard and goes when that
 * is gone, while the banner stays until HideBanner.
 */
#include "online/dialogs/HousePresenter.h"

#include "battle/flow/KindsInBattle.h"
#include "engine/ui/View.h"
#include "engine/ui/layout/Layouts.h"
#include "foundation/language/GameLanguage.h"
#include "online/dialogs/PopupLocalAccount.h"

namespace game {
namespace {

// Follows a card's wait, and goes when the card is closed.
class AdCardView final : public View {
public:
    explicit AdCardView(services::AdCard& card) : card_(card) {}

    void OnCreate() override {
        const auto close = Guarded(*card_, [this] { card_->Close(); });
        OnTap("btnCloseAd", close);
        OnTap("btnContinue", close);
        SetKey("btnContinue", card_->IsRewarded() ? "house_collect" : "house_continue");
        // Sets the buttons and the wait at once, so the layout's own state is not seen before the
        // first update.
        OnUpdate();
    }

    void OnUpdate() override {
        // Has to come first, as everything below dereferences the card.
        if (!card_) return Destroy();
        const int seconds = card_->SecondsLeft();
        SetVisible("btnCloseAd", card_->CanClose());
        SetVisible("btnContinue", seconds == 0);
        SetVisible("wait", seconds > 0);
        SetFill("wait", card_->Progress());
        SetText("wait", Localize(card_->IsRewarded() ? "house_reward_in" : "house_continue_in", seconds));
    }

private:
    Handle<services::AdCard> card_;
};

// During a battle a tip speaks only of kinds that the battle fields; one that names no kind fits every battle. Should
// none fit, any tip does rather than none.
std::vector<Config> TipsThatFit(std::vector<Config> tips) {
    const std::set<UnitType> present = KindsInBattle();
    if (present.empty()) return tips;
    std::vector<Config> fitting;
    for (const Config& tip : tips) {
        const auto kinds = tip.Get<std::vector<UnitType>>("kinds", {});
        // Each kind the tip names must be present: with kinds A and B in battle, a tip on A fits,
        // and one on A and C does not.
        if (std::ranges::all_of(kinds, [&present](UnitType kind) { return present.contains(kind); })) {
            fitting.push_back(tip);
        }
    }
    return fitting.empty() ? tips : fitting;
}

}  // namespace

void HousePresenter::ShowAdCard(services::AdCard& card) {
    OpenWithTip("online/AdCard").Add<AdCardView>(card);
}

void HousePresenter::ShowBanner(const services::BannerStyle& /*style*/) {
    // A second call keeps the open banner and its tip. HideBanner does not reset the handle, which
    // turns empty by itself when the node goes, so a new banner can open.
    if (!banner_) banner_ = OpenWithTip("online/AdBanner");
}

void HousePresenter::HideBanner() {
    if (banner_) banner_->Destroy();
}

void HousePresenter::AskForAccount(const std::vector<std::string>& knownNames, AccountChoice choose) {
    PopupLocalAccount::Instance().Show(knownNames, std::move(choose));
}

Node& HousePresenter::OpenWithTip(std::string_view layout) {
    const std::vector<Config> tips = TipsThatFit(LoadTuning("PlayTips").Items());
    // The upper bound is exclusive. PlayTips must hold at least one tip, since at() throws on an
    // empty list.
    const Config& tip = tips.at(World::Current().cosmetic.Int(0, static_cast<int>(tips.size())));

    Node& node = InstantiateLayout(layout);
    node.KeepAcrossScenes();
    const View& view = node.Add<View>();
    view.SetKey("tip", tip.Get<std::string>("key"));
    view.SetSprite("picture", tip.Get<std::string>("picture"));
    return node;
}

}  // namespace game
