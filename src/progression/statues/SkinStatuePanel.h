#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "progression/statues/SkinStatueBase.h"

namespace game {

// One card of the statue tab. Cards and tab name skins by their ids: the popup outlives the scene, and with it the
// statue manager, that it was made in.
class SkinStatueItem : public View {
public:
    void SetInfomation(const SkinStatueBase& skin);

    // Makes it a card that only shows a statue to come.
    void SetComingSoon(const std::string& skinName);

    void Refresh(bool selected);
    int Id() const { return id_; }

private:
    void ShowStatue(const std::string& skinName);

    int id_ = SkinStatueBase::kPlainId;
};

// The statue tab of the skin screen. Statue skins cost gold and shards together.
class SkinStatuePanel : public View {
public:
    void OnStatueTabSelected();

    void OnCreate() override;

private:
    void OnItemSelected(int id);
    void OnClickBuySkinStatue();
    void Refresh();
    static const SkinStatueBase& Skin(int id);

    std::vector<SkinStatueItem*> skinStatueItems;
    int selected_ = SkinStatueBase::kPlainId;
};

}  // namespace game
