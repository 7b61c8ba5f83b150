#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

class SkinStatueBase;

// One card of the statue tab.
class SkinStatueItem : public View {
public:
    void SetInfomation(const SkinStatueBase& skin);

    // Makes it a card that only shows a statue to come.
    void SetComingSoon(const std::string& skinName);

    void Refresh(bool selected);
    const SkinStatueBase& Info() const { return *info; }

private:
    void ShowStatue(const std::string& skinName);

    const SkinStatueBase* info = nullptr;
};

// The statue tab of the skin screen. Statue skins cost gold and shards together.
class SkinStatuePanel : public View {
public:
    void OnStatueTabSelected();

    void OnCreate() override;

private:
    void OnItemSelected(const SkinStatueBase& skin);
    void OnClickBuySkinStatue();
    void Refresh();

    std::vector<SkinStatueItem*> skinStatueItems;
    const SkinStatueBase* selected_ = nullptr;
};

}  // namespace game
