#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

enum class NOTICE_TYPE { TIME_ATTACK, TIME_END };

// The strip that slides in from the left and counts down the peace before the attack, or the time that is left.
class LevelNotice : public View {
public:
    void OnCreate() override;

    void SetNotice(NOTICE_TYPE noticeType, int time);

private:
    void HandleChangeTime();
    void InfoUpdate() const;
    void Hide();

    NOTICE_TYPE type = NOTICE_TYPE::TIME_ATTACK;
    int remainTime = 0;
    bool isShow = false;
    Task slideIn_;
    Task slideOut_;
};

}  // namespace game
