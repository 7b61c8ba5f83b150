/*
 * Builds the list of skins from the table, then reads the saved record of bought and worn skins
 * over the defaults. Equip and Bought change one value and write the whole record again. The worn
 * skin is kept as an id and looked up in the list at each use.
 */
#include "progression/statues/SkinStatueManager.h"

#include <nlohmann/json.hpp>

#include "foundation/data/Table.h"
#include "foundation/saving/Saved.h"
#include "online/backend/Sync.h"

namespace game {
namespace {

constexpr SavedJson kRecord{Sync::SKINSTATUE, Sync::SKINSTATUE};
constexpr char EQUIP[] = "Equip";
constexpr char BOUGHT[] = "Bought";

}  // namespace

void SkinStatueManager::OnCreate() {
    ForEachRow("SkinStatueData", [this](const Row& row) {
        if (auto skin = SkinStatueBase::FromRow(row)) skinStatueDataList.push_back(std::move(skin));
    });
    Load();
}

// Where two rows share an id, the earlier one is found.
SkinStatueBase& SkinStatueManager::GetSkinStatueByID(int id) {
    for (const auto& skin : skinStatueDataList) {
        if (skin->ID == id) return *skin;
    }
    return skinStatueDataList.empty() ? plain_ : *skinStatueDataList.front();
}

void SkinStatueManager::Equip(int id) {
    equipped_ = id;
    Save();
}

void SkinStatueManager::Bought(int id) {
    bought_.push_back(id);
    Save();
}

void SkinStatueManager::Load() {
    const auto read = [this](const Config& saved) {
        // The worn id is stored as an array of one, as Save writes it: skin 3 is saved as [3].
        const auto worn = saved.Get<std::vector<int>>(EQUIP);
        if (worn.empty()) saved.Fail("no skin is worn");
        saved.Read(BOUGHT, bought_);
        // The plain statue counts as bought whatever the record says, so the fallback below is
        // itself a bought skin.
        if (!HasBought(SkinStatueBase::kPlainId)) bought_.push_back(SkinStatueBase::kPlainId);
        equipped_ = worn.front();
        // A skin is worn only once bought; the rest of the record stands.
        if (HasBought(equipped_)) return;
        Log::Warning("[SAVE] The statue wears the skin {}, which was never bought, and wears the plain one", equipped_);
        equipped_ = SkinStatueBase::kPlainId;
    };
    // When Read gives false, the values now held are written as the record.
    if (!kRecord.Read(read)) Save();
}

void SkinStatueManager::Save() const {
    kRecord.Save({{EQUIP, Json::array({equipped_})}, {BOUGHT, bought_}});
    kRecord.Upload();
}

}  // namespace game
