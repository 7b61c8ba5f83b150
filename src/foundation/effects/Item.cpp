/*
 * Flies a coin from one widget to another and pays on landing. HandleAction starts Fly, which
 * reads the points, duration and lastItem as it goes, so they must be set beforehand.
 */
#include "foundation/effects/Item.h"

#include "battle/army/PlayerControl.h"
#include "engine/ui/Widget.h"
#include "foundation/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kShrinkSeconds = 3.5f;
constexpr float kShrunkScale = 0.5f;
constexpr float kTakeOffDelay = 0.25f;
constexpr float kLandingSeconds = 0.1f;

}  // namespace

void Item::SetThumbnail() {
    if (type == TypeItem::CoinInGametoTrainUnit) SetSprite("", "icons/gold");
}

void Item::HandleAction(int param) {
    StartRoutine(Fly(param));
}

void Item::SetGift(int param) {
    if (type == TypeItem::CoinInGametoTrainUnit) PlayerControl::Instance().AddGold(static_cast<float>(param));
}

Routine Item::Fly(int param) {
    Node& node = GetNode();
    auto& icon = node.Get<Widget>();
    Task shrinking = Tween(*this, kShrinkSeconds).ScaleTo(node, kShrunkScale);
    if (firstPoint) icon.SetCanvasPosition(firstPoint->Get<Widget>().CanvasPosition());
    co_await Seconds(kTakeOffDelay);

    const Vec2 start = node.position;
    // Puts the node on the target just to read that place as a node position; the exchange then
    // restores the start before any frame is drawn. Without a flag, both ends are the same.
    if (flag) icon.SetCanvasPosition(flag->Get<Widget>().CanvasPosition());
    const Vec2 end = std::exchange(node.position, start);
    co_await Tween(*this, duration).MoveTo(node, end).Eased(Ease::InBack);

    // Shrinking lasts 3.5 s, so it would otherwise still be running and work against the growth
    // back to full size.
    shrinking.Stop();
    SoundManager::Instance().PlaySfxOverride("ui/collect");
    co_await Tween(*this, kLandingSeconds).ScaleTo(node, 1);
    if (lastItem) SetGift(param);
    Destroy();
}

}  // namespace game
