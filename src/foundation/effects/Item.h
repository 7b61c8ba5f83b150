#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// A coin that flies to the battle's gold counter; the last of a burst pays for them all. Its layout is "effects/Item".
class Item : public View {
public:
    enum class TypeItem { CoinInGametoTrainUnit, Coin, Gem, Booster };

    TypeItem type = TypeItem::CoinInGametoTrainUnit;
    float duration = 1;
    Handle<Node> firstPoint;  // both are widgets
    Handle<Node> flag;
    bool lastItem = false;

    void SetThumbnail();
    void HandleAction(int param);
    void SetGift(int param);

private:
    Routine Fly(int param);
};

}  // namespace game
