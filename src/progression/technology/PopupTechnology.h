#pragma once

#include <vector>

#include "foundation/popups/SingletonPopup.h"
#include "progression/technology/DataTechnology.h"

namespace game {

// One of the nine tiles of the technology screen.
class Technology : public View {
public:
    void Init(TechnologyType type);
    void ShowText();
    void SetLit(bool lit);

private:
    TechnologyType technologyType = TechnologyType::AtkTech;
};

// The technology screen. Each upgrade that is bought runs a roulette over the tiles, which stops on the one improved.
class PopupTechnology : public SingletonPopup<PopupTechnology> {
public:
    void Show();
    void Hide() override;

    void OnCreate() override;

private:
    void OnClickUpdateButton();
    Routine AnimationRandom(TechnologyType drawn);
    void SetRolling(bool rolling);
    void ShowPriceAndCount();

    std::vector<Technology*> lsTechnologies;
};

// Presents the technology that a roll has improved.
class PopupCollectTechnology : public SingletonPopup<PopupCollectTechnology> {
public:
    void Show(TechnologyType type);

private:
    Routine Present();
};

// Says what a technology does.
class PopupInfoTechnology : public SingletonPopup<PopupInfoTechnology> {
public:
    void Show(TechnologyType type);
};

}  // namespace game
