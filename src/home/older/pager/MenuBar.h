#pragma once

#include <string>
#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// One tab of the paged home's tab bar; its id is that of its panel.
class MenuTabButton : public View {
public:
    static constexpr int kUpgradeTab = 3;

    bool isSelected = false;

    void Configure(const Config& fields) override { fields.Read("id", id); }
    void OnCreate() override;

    void GetClicked();
    void GetSelected();
    void GetBackToNormal();
    void SetUpButton(int value) { id = value; }
    int GetButtonID() const { return id; }

private:
    void Pose(bool selected);

    int id = 0;
    Task pose_;
};

// The tab bar under the paged home, with a marker on the current tab and arrows towards its neighbours.
class MenuBar : public View {
public:
    static constexpr float kMarkerDelaySeconds = 0.25f;

    std::string switchClip = "ui/tab";
    MenuTabButton* currentActiveButton = nullptr;

    static MenuBar* Existing();

    void Configure(const Config& fields) override { fields.ReadOptional("switchClip", switchClip); }
    void OnCreate() override;

    void Init(int id);
    void ClickButton(int id);
    const std::vector<MenuTabButton*>& Buttons() const { return buttons; }

private:
    void ShowArrows(int id);

    std::vector<MenuTabButton*> buttons;  // by tab id
    Task marker_;
};

}  // namespace game
