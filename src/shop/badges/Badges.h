#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// A badge that decides by itself whether its image shows. It sits on the control that it marks; the image is the
// child named by the field "image" ("badge" when absent).
class Badge : public Component {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;

    // Shows or hides the image by the badge's own test; a control that is disabled shows none.
    void Check();

protected:
    virtual bool IsDue() const = 0;
    virtual void Subscribe() {}
    virtual std::pair<float, float> PulseSpeeds() const { return {0.5f, 1}; }

private:
    bool MarksLiveControl() const;

    std::string image_ = "badge";
};

// Some skin is affordable.
class NotiCanBuySkin : public Badge {
    bool IsDue() const override;
    void Subscribe() override;
    std::pair<float, float> PulseSpeeds() const override { return {0.1f, 0.8f}; }
};

// Some unit or the statue can be upgraded.
class NotiCanUpgrade : public Badge {
    bool IsDue() const override;
    void Subscribe() override;
};

// Either of the two above, looked at again on every change of screen too.
class NotiCanSpendCurrency : public Badge {
    bool IsDue() const override;
    void Subscribe() override;
};

// An hour gift is left today. It follows the gifts' saved state every second.
class NotiCanClaimHourGift : public Badge {
    bool IsDue() const override;
    void Subscribe() override;
};

// A free booster video is left today. The booster shop asks it again with UpdateDisplay().
class NotiCanGetFreeBooster : public Badge {
public:
    void UpdateDisplay() { Check(); }

private:
    bool IsDue() const override;
    void Subscribe() override;
};

// A chest of the level milestones can be opened. The level map asks it again with CheckStat().
class NotiCanOpenProgressChest : public Badge {
public:
    void CheckStat() { Check(); }
    static bool HasChest(int highestLevel);

private:
    bool IsDue() const override;
};

// A free gold video is left today.
class FreeCoinIsReady : public Badge {
public:
    void CheckDisplayCondition() { Check(); }

private:
    bool IsDue() const override;
    void Subscribe() override;
};

// The weekly calendar's gift for today is waiting: the home hub's badge of Noti7day records.
struct Noti7day {
    int day = 0;
    std::string key;

    // Whether the record of the calendar's current day is unclaimed this week. On the first day of a week its key may
    // still hold last week's claim, which the calendar clears only when it opens.
    static bool IsDue(const std::vector<Noti7day>& records);
};

}  // namespace game
