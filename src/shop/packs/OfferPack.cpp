/*
 * Reads packs from the shop/OfferPacks table, tells from the saved flags which are taken, and
 * builds the text keys of pack names.
 */
#include "shop/packs/OfferPack.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/Settings.h"

namespace game {

bool IsPackTaken(std::string_view flag) {
    return The<Settings>().GetInt(flag) == 1;
}

OfferPack OfferPack::FromConfig(const Config& fields) {
    OfferPack pack;
    fields.Read("packID", pack.packID);
    fields.Read("packName", pack.packName);
    fields.ReadOptional("eventName", pack.eventName);
    fields.ReadOptional("picture", pack.picture);
    fields.ReadOptional("details", pack.details);
    if (fields.Has("listReward")) {
        for (const Config& reward : fields["listReward"].Items())
            pack.listReward.push_back(GameReward::FromConfig(reward));
    }
    return pack;
}

// Turns just the first row with this id into a pack; an unknown id throws ResourceError rather
// than returning an empty pack.
OfferPack FindPack(std::string_view packID) {
    for (const Config& row : LoadTuning("shop/OfferPacks").Items()) {
        if (row.Get<std::string>("packID") == packID) return OfferPack::FromConfig(row);
    }
    throw ResourceError("shop/OfferPacks", "no pack " + std::string(packID));
}

std::string PackNameKey(PackName name) {
    std::string key = "home_shop_" + std::string(EnumName(name));
    // tolower needs a value in the unsigned char range, which a plain char may fall outside of.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

}  // namespace game
