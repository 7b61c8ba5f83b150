/*
 * Records where the node has been and draws it as a strip of triangles that narrows with age.
 * OnLateUpdate drops points older than seconds_ and appends new ones, so points_ stays in time
 * order for Draw, which only reads it.
 */
#include "engine/render/Trail.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kShortestStep = 0.02f;

}  // namespace

void Trail::Configure(const Config& fields) {
    Renderer::Configure(fields);
    sprite_ = FindSprite(fields.Get<std::string>("sprite"));
    fields.ReadOptional("width", width_);
    fields.ReadOptional("seconds", seconds_);
    fields.ReadOptional("blend", blend_);
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateUpdate() {
    const double now = World::Current().time.game;
    while (!points_.empty() && now - points_.front().time > seconds_) points_.pop_front();
    if (!emitting) return;
    const Vec2 position = GetNode().WorldPosition();
    // A node that stands still adds nothing, so its ribbon shrinks away as its points expire.
    if (points_.empty() || glm::distance(points_.back().position, position) > kShortestStep) {
        points_.push_back({position, now});
    }
}

void Trail::Draw(Painter& painter, const Transform& /*place*/, Color tint) {
    if (!sprite_ || points_.size() < 2) return;
    const std::size_t last = points_.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        const Vec2 way = points_[std::min(i + 1, last)].position - points_[i == 0 ? 0 : i - 1].position;
        // The lower bound avoids a division by zero when the two neighbours coincide.
        const Vec2 across = Vec2{-way.y, way.x} / std::max(glm::length(way), kShortestStep);
        // With seconds_ at 0.2, a point 0.05 s old has youth 0.75: three quarters of the width.
        const float youth = 1 - static_cast<float>(World::Current().time.game - points_[i].time) / seconds_;
        return MeshVertex{points_[i].position + across * (side - 0.5f) * width_ * youth, {youth, side}, tint};
    };

    std::vector<MeshVertex> ribbon;
    for (std::size_t i = 0; i < last; ++i) {
        ribbon.insert(ribbon.end(),
                      {edge(i, 0), edge(i, 1), edge(i + 1, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
    }
    painter.DrawTriangles(*sprite_, {}, ribbon, blend_);
}

}  // namespace engine
