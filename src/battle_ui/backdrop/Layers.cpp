/*
 * Draws and moves the layers of the scenery: strips fill the visible width, scrollers follow the
 * camera's changes, and details are dealt out at random.
 */
#include "battle_ui/backdrop/Layers.h"

#include "battle/camera/ScreenMngr.h"
#include "engine/render/Camera.h"

namespace game {

void Strip::Draw(Painter& painter, const Transform& place, Color tint) {
    if (!sprite) return;
    const Transform pixels = place * kFromPixels;
    // The screen's rectangle is taken back into the picture's own pixels, where copies can be
    // counted.
    const Rect seen = (FieldView() * pixels).Inverse().Bounds({Vec2{0}, painter.ScreenSize()});
    const Rect area = sprite->Area();
    if (stretched_)
        return painter.DrawStretched(*sprite, pixels, {{seen.min.x, area.min.y}, {seen.max.x, area.max.y}}, tint);

    const float step = period > 0 ? period * kPixelsPerUnit : sprite->size.x;
    // Starts at the first copy that reaches into view. For a picture from 0 to 100, a step of 100
    // and a view from 250 to 420, that is ceil(1.5) = 2, and copies 2, 3 and 4 are drawn.
    for (float copy = std::ceil((seen.min.x - area.max.x) / step); area.min.x + copy * step < seen.max.x; ++copy) {
        const Vec2 shift{copy * step, 0};
        if (period > 0) {
            painter.Draw(*sprite, pixels * Transform::Of(shift), tint);  // too slow to move by whole pixels
        } else {
            painter.DrawStretched(*sprite, pixels, {area.min + shift, area.max + shift}, tint);
        }
    }
}

void BackgroundScroller::OnStart() {
    ScreenMngr* camera = ScreenMngr::Existing();
    if (!camera) return;
    // The event brings only changes, so the camera's present position is applied once first.
    HandleChangeAmount(camera->CameraX());
    camera->changeAmount.Subscribe(*this, [this](float value) { HandleChangeAmount(value); });
}

void Parallax::OnStart() {
    if (const ScreenMngr* camera = ScreenMngr::Existing()) maxX = camera->cameraLimit();
}

void Parallax::OnUpdate() {
    float& x = GetNode().position.x;
    x += speed * DeltaTime() / static_cast<float>(kFrameSeconds);
    if (x >= maxX + 1.5f * length) x = maxX - 1.5f * length;
}

void MapDetail::OnStart() {
    Random& dice = World::Current().cosmetic;
    const std::vector<SpriteRenderer*> detailLst = GetNode().FindAll<SpriteRenderer>();
    const int count = static_cast<int>(spritesLst.size());
    for (int i = 0; i < count; ++i) {
        // Swapping only with places from i on means no list entry is dealt twice. There must be a
        // renderer for each sprite.
        std::swap(spritesLst[i], spritesLst[dice.Int(i, count)]);
        detailLst.at(i)->SetSprite(spritesLst[i]);
        if (dice.Int(0, 2) == 1) detailLst[i]->GetNode().scale.x *= -1;
    }
}

}  // namespace game
