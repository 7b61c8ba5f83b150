#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// One full-screen panel of the paged home. Its moves are short tweens of the panel's content.
class HomeScreen : public View {
public:
    int id = 0;

    void Configure(const Config& fields) override { fields.ReadOptional("id", id); }

    void FadeIn(bool isFromLeft);
    void FadeOut(bool isToLeft);
    void Appear();
    void GetDisabled();
    void GetEnabled();

    // The battle panel's way to the campaign.
    static void ChangeToSenceSelectLevel();

    void SetID(int value) { id = value; }
    int GetID() const { return id; }

private:
    Node& Content() const { return Child("content"); }
    void Slide(float fromX, float toX, float fromAlpha, float toAlpha);

    Task move_;
};

}  // namespace game
