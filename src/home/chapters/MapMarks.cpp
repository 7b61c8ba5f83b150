/*
 * Runs the map's small marks from their own nodes. The dots and the campaign button are set when
 * something happens, at creation or on a page change, while the boss icon moves on every update.
 */
#include "home/chapters/MapMarks.h"

#include <numbers>

#include "engine/ui/Widget.h"
#include "foundation/player/PlayerData.h"

namespace game {

void ChapterPosition::Configure(const Config& fields) {
    fields.Read("pointSprite", pointSprite);
    // SelectChapter reads entries 0 and 1 without a check of its own.
    if (pointSprite.size() != 2) fields["pointSprite"].Fail("expected the normal and the current dot");
}

void ChapterPosition::OnCreate() {
    for (const auto& child : GetNode().Children()) points.push_back(child.get());
}

// An index that matches no dot leaves them all normal.
void ChapterPosition::SelectChapter(int index) const {
    for (int i = 0; i < std::ssize(points); ++i) {
        SetSprite(points[i]->name, pointSprite[i == index ? 1 : 0]);
    }
}

void ButtonCampaign::OnCreate() {
    const PlayerData& player = PlayerData::Instance();
    GetNode().SetActive(player.HighestLevel() > 1 && player.HighestEndlessLevel() > 0);
}

void BossIconAnimation::OnCreate() {
    constexpr float kShortest = 1;
    constexpr float kLongest = 2;
    seconds_ = World::Current().cosmetic.Float(kShortest, kLongest);
    restHeight_ = GetNode().position.y;
}

void BossIconAnimation::OnUpdate() {
    // With seconds_ = 1.5 the lift is 0 at the start, 0.5 after 0.75 s, 1 after 1.5 s and 0 again
    // after 3 s.
    clock_ += DeltaTime();
    // Up and back with an in-out sine ease is half a cosine wave a way.
    const float lift = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * clock_ / seconds_);
    Node& node = GetNode();
    node.position.y = restHeight_ + kRise * lift;
    node.scale.y = 1 + kStretch * lift;
}

}  // namespace game
