/*
 * Shows the statue skins as a row of cards, with a larger card for the selected one and a button
 * that buys it. The panel keeps only the selected id, and what is bought or worn is asked of
 * SkinStatueManager at each redraw. A tap on a card goes through OnItemSelected, which wears a
 * bought skin and then refreshes everything. A purchase marks the skin as bought and takes the
 * same path, so buying also wears it.
 */
#include "progression/statues/SkinStatuePanel.h"

#include "battle/stats/CharacterData.h"
#include "engine/anim/Skeleton.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "foundation/sound/SoundManager.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/widgets/StatTexts.h"
#include "progression/widgets/UnitCard.h"

namespace game {
namespace {

constexpr char kCardLayout[] = "progression/skins/StatueCard";
// These are skeleton skin names, not ids: the cards made from them have no row in the table.
constexpr std::array kStatuesToCome{"Swordman3", "Spearman3", "Mage3"};

std::string PriceText(const SkinStatueBase& skin) {
    return fmt::format("{0} <sprite=0>\n{1}  <sprite=19>", skin.goldPrice, skin.shardPrice);
}

// The figures come from CharacterData and take no account of which skin is selected. What the
// selected skin adds is told by skinEffectText instead.
UnitCard::Lines GetStatueStat() {
    CharacterData& stats = CharacterData::Instance();
    return {
        StatText("unit_stats_hp", stats.Statue().HP()),
        StatText("unit_stats_statue_archer_atk_damage", RoundToInt(stats.GetData(UnitType::BASE_ARCHER).FINALDAMAGE())),
        IncomeText()};
}

}  // namespace

void SkinStatueItem::SetInfomation(const SkinStatueBase& skin) {
    id_ = skin.ID;
    GetNode().name = "statue" + skin.skinName;
    SetKey("name", skin.statueName);
    SetText("priceDisplay", PriceText(skin));
    ShowStatue(skin.skeletonSkinName);
}

// Leaves id_ at the plain statue's id, so such a card must stay out of skinStatueItems, or Refresh
// would mark it as if it were the plain one.
void SkinStatueItem::SetComingSoon(const std::string& skinName) {
    SetEnabled("", false);
    SetVisible("comingsoonMask", true);
    ShowStatue(skinName);
}

void SkinStatueItem::ShowStatue(const std::string& skinName) {
    PreviewStatue(Get<Skeleton>("preview"), skinName);
}

void SkinStatueItem::Refresh(bool selected) {
    SkinStatueManager& store = SkinStatueManager::Instance();
    const bool worn = store.CURRENTSKIN().ID == id_;
    SetSprite("", selected ? "ui/card_selected" : "ui/card");
    SetVisible("price", !store.HasBought(id_));
    // A worn skin shows the equip icon in place of the owned mark.
    SetVisible("owned", store.HasBought(id_) && !worn);
    SetVisible("equipIcon", worn);
}

void SkinStatuePanel::OnCreate() {
    for (const auto& skin : SkinStatueManager::Instance().GetAllSkinStatue()) {
        SkinStatueItem& item = AddRow<SkinStatueItem>("statueRect", kCardLayout);
        item.SetInfomation(*skin);
        item.OnTap("", [this, &item] { OnItemSelected(item.Id()); });
        skinStatueItems.push_back(&item);
    }
    for (const char* skinName : kStatuesToCome)
        AddRow<SkinStatueItem>("statueRect", kCardLayout).SetComingSoon(skinName);
    OnTap("buttonBuyStatueSkin", [this] { OnClickBuySkinStatue(); });
}

// Each opening of the tab starts from the worn skin, which drops a preview of an unbought one left
// from before.
void SkinStatuePanel::OnStatueTabSelected() {
    selected_ = SkinStatueManager::Instance().CURRENTSKIN().ID;
    Refresh();
}

const SkinStatueBase& SkinStatuePanel::Skin(int id) {
    return SkinStatueManager::Instance().GetSkinStatueByID(id);
}

void SkinStatuePanel::OnItemSelected(int id) {
    SkinStatueManager& store = SkinStatueManager::Instance();
    selected_ = id;
    // An unbought skin is only previewed. The second test spares a save and an upload when the
    // worn skin is tapped again.
    if (store.HasBought(id) && store.CURRENTSKIN().ID != id) store.Equip(id);
    Refresh();
}

void SkinStatuePanel::Refresh() {
    for (SkinStatueItem* item : skinStatueItems) item->Refresh(item->Id() == selected_);

    const SkinStatueBase& selected = Skin(selected_);
    UnitCard& card = Get<UnitCard>("card");
    card.ShowStatue(selected, GetStatueStat());
    card.SetHeading(ToUpper(Localize(selected.statueName)),
                    ToUpper(LevelText(UnitUpgrade::Instance().StatueLevels() + 1)));
    SetText("skinEffectText", Localize(selected.description, selected.stat1, selected.stat2));

    const bool bought = SkinStatueManager::Instance().HasBought(selected_);
    SetVisible("statueWorn", bought);
    SetVisible("buttonBuyStatueSkin", !bought);
    SetText("buttonBuyStatueSkin", PriceText(selected));
}

void SkinStatuePanel::OnClickBuySkinStatue() {
    const SkinStatueBase& selected = Skin(selected_);
    PlayerData& wallet = PlayerData::Instance();
    if (wallet.Gold() < selected.goldPrice) return ShowNotEnoughGold();
    // Both balances are checked before either is touched, so a player with enough gold but too few
    // shards loses nothing.
    if (wallet.Shard() < selected.shardPrice) return ShowNotice("notice_not_enough_shard");

    wallet.AddGold(-selected.goldPrice);
    wallet.SetShard(wallet.Shard() - selected.shardPrice);
    SkinStatueManager::Instance().Bought(selected_);
    // Bought must come before this call, since OnItemSelected wears only a skin that HasBought
    // confirms.
    OnItemSelected(selected_);
    Get<UnitCard>("card").Celebrate();
    SoundManager::Instance().PlaySfxRewind("ui/upgrade");
    GlobalEventManager::Instance().OnBuySkinComplete(UnitType::GOAL, Skin(selected_).skinName);
}

}  // namespace game
