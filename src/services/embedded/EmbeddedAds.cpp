/*
 * Stands in for an ads network with cards that are timed by counting frames. Load marks a format
 * as loaded once the switchboard answers without an error. Show uses that mark up, hands a Card to
 * the Presenter and reports the impression; the Card then reports the reward and its own closing.
 * What follows from showing is raised through Switchboard::Later, not from within the call.
 */
#include "services/embedded/EmbeddedAds.h"

#include "engine/scene/World.h"
#include "services/embedded/Presenter.h"

namespace services {
namespace {

using engine::The;
using engine::World;

constexpr int kFramesPerSecond = 60;
constexpr int kInterstitialFrames = 1 * kFramesPerSecond;
constexpr int kRewardedFrames = 3 * kFramesPerSecond;

JournalEntry Request(const char* name, AdFormat format, const std::string& unit) {
    return {"ads", name, {{"format", engine::EnumName(format)}, {"unit", unit}}};
}

}  // namespace

class EmbeddedAds::Card final : public AdCard {
public:
    Card(EmbeddedAds& ads, AdFormat format)
        : ads_(ads), format_(format), frames_(IsRewarded() ? kRewardedFrames : kInterstitialFrames) {
        // This hold stops game time until Close gives it back, so the two must stay paired.
        ++World::Current().time.holds;
        World::Current().frameBegan.Subscribe(*this, [this] { CountFrame(); });
    }

    bool IsUp() const { return engine::Life(*this).Lasts(); }
    bool IsRewarded() const override { return format_ == AdFormat::Rewarded; }
    float Progress() const override { return static_cast<float>(shown_) / static_cast<float>(frames_); }
    // Rounds up, so that 0 appears only when the card is complete. Of 180 frames, 1 shown gives
    // 238 / 60 = 3, 120 shown give 119 / 60 = 1, and 180 shown give 59 / 60 = 0.
    int SecondsLeft() const override { return (frames_ - shown_ + kFramesPerSecond - 1) / kFramesPerSecond; }

    void Close() override {
        // After Expire the card is no longer up, so a second Close returns here and neither
        // releases the hold nor reports Hidden again.
        if (!IsUp() || !CanClose()) return;
        Expire();
        --World::Current().time.holds;
        ads_.ReportLater(format_, AdOutcome::Hidden);
    }

private:
    void CountFrame() {
        // Counting ends at frames_, which keeps the reward below from being reported twice.
        if (shown_ == frames_) return;
        if (++shown_ == frames_ && IsRewarded()) ads_.ReportLater(format_, AdOutcome::Rewarded);
    }

    EmbeddedAds& ads_;
    // Must stay declared before frames_, whose initialiser reads it through IsRewarded.
    AdFormat format_;
    int frames_;
    int shown_ = 0;
};

EmbeddedAds::EmbeddedAds(Switchboard& switchboard) : switchboard_(switchboard) {}

EmbeddedAds::~EmbeddedAds() = default;

void EmbeddedAds::Initialise(const std::string& /*key*/, const std::string& userId) {
    switchboard_.journal.Add({"ads", "Initialise", {{"userId", userId}}});
}

void EmbeddedAds::Load(AdFormat format, const std::string& unit) {
    const Reply<> onAnswer = [this, format](const Result<>& result) {
        if (!result.Failed()) loaded_.insert(format);
        reported.Raise(format, result.Failed() ? AdOutcome::LoadFailed : AdOutcome::Loaded);
    };
    switchboard_.Serve(Request("Load", format, unit), Switchboard::Needs::Network, onAnswer, [] {});
}

void EmbeddedAds::Show(AdFormat format, const std::string& unit) {
    const bool works = switchboard_.Admit(Request("Show", format, unit)) == Faults::Fate::Succeeds;
    // Erased before anything is tested, so a Show that fails also uses up the loaded ad, and the
    // format needs another Load.
    const bool wasLoaded = loaded_.erase(format) > 0;
    if (!works || !wasLoaded || (card_ && card_->IsUp())) return ReportLater(format, AdOutcome::DisplayFailed);

    // This destroys the previous card, which the test above has found to be closed.
    card_ = std::make_unique<Card>(*this, format);
    The<Presenter>().ShowAdCard(*card_);
    ReportImpression(format, unit);
}

void EmbeddedAds::ShowBanner(const std::string& unit, const BannerStyle& style) {
    if (switchboard_.Admit(Request("ShowBanner", AdFormat::Banner, unit)) != Faults::Fate::Succeeds) return;
    The<Presenter>().ShowBanner(style);
    ReportImpression(AdFormat::Banner, unit);
}

void EmbeddedAds::HideBanner() {
    switchboard_.journal.Add({"ads", "HideBanner"});
    The<Presenter>().HideBanner();
}

void EmbeddedAds::ReportLater(AdFormat format, AdOutcome outcome) {
    switchboard_.Later([this, format, outcome] { reported.Raise(format, outcome); });
}

void EmbeddedAds::ReportImpression(AdFormat format, const std::string& unit) {
    ReportLater(format, AdOutcome::Displayed);
    const AdRevenue revenue{.unit = unit, .format = std::string(engine::EnumName(format)), .network = "House"};
    switchboard_.Later([this, revenue] { revenuePaid.Raise(revenue); });
}

}  // namespace services
