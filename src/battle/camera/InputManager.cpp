/*
 * Follows one press from FREE through TOUCHING to FREE again, by way of DRAG if it moves beyond
 * the threshold. A popup or another screen suspends the steps and their events, but the loss of
 * the pointer still resets the state.
 */
#include "battle/camera/InputManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "foundation/GlobalSetting.h"
#include "foundation/popups/PopupManager.h"

namespace game {

void InputManager::Configure(const Config& fields) {
    fields.Read("dragThreshold", dragThreshold);
}

void InputManager::OnUpdate() {
    const Pointer* pointer = The<Input>().Primary();
    if (!pointer) {
        inputState = INPUT_STATE::FREE;  // the finger may have lifted while a popup was open
        return;
    }
    if (PopupManager::Instance().hasPopupShowing || GlobalSetting::Instance().SCREEN() != GAMESCREEN::GAME) return;

    const Vec2 point = FieldView().Inverse() * pointer->position;
    if (inputState == INPUT_STATE::DRAG) {
        OnDrag.Raise(point);
    } else if (inputState == INPUT_STATE::TOUCHING && glm::distance(point, mouseDownPos) > dragThreshold) {
        inputState = INPUT_STATE::DRAG;
        OnStartDrag.Raise(point);
    } else if (inputState == INPUT_STATE::FREE && pointer->began && The<Ui>().IsOverWidget(pointer->position)) {
        mouseDownPos = point;
        inputState = INPUT_STATE::TOUCHING;
        OnTouch.Raise(point);
    }

    // The release comes after the step above, so one frame can do both: a press that begins and
    // ends in it raises OnTouch and then OnTap.
    if (!pointer->ended) return;
    const INPUT_STATE ended = std::exchange(inputState, INPUT_STATE::FREE);
    if (ended == INPUT_STATE::DRAG) OnFinishDrag.Raise(point);
    if (ended == INPUT_STATE::TOUCHING) OnTap.Raise(point);
}

}  // namespace game
