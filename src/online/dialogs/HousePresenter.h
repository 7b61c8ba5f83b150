#pragma once

#include "foundation/Prelude.h"
#include "services/embedded/Presenter.h"

namespace game {

// Draws the embedded services' house cards, banner and account dialog. Each card or banner carries a play tip.
class HousePresenter final : public services::Presenter {
public:
    void ShowAdCard(services::AdCard& card) override;
    void ShowBanner(const services::BannerStyle& style) override;
    void HideBanner() override;
    void AskForAccount(const std::vector<std::string>& knownNames, AccountChoice choose) override;

private:
    static Node& OpenWithTip(std::string_view layout);

    Handle<Node> banner_;
};

}  // namespace game
