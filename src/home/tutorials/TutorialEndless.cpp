/*
 * Types out a localized story letter by letter and then shows the button that leads into the
 * endless mode. ShowStory resets the state and starts the typing routine; a skip fills in the
 * whole text and sets isShowAll, which the routine sees when it next wakes. Both ways end in
 * Finish, which can run twice without harm.
 */
#include "home/tutorials/TutorialEndless.h"

#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/sound/SoundManager.h"
#include "home/EndlessEntry.h"

namespace game {
namespace {

constexpr char kStoryKey[] = "tutorial_story_4";
constexpr char kStoryEvent[] = "story_4";

// The bytes of the letter that starts at `at`, so that no letter of any language is cut in two.
std::size_t LetterLength(const std::string& text, std::size_t at) {
    // The first byte of a UTF-8 letter tells its length: 0x41 gives 1, 0xC3 gives 2 and 0xE1 gives
    // 3. The position must therefore be on a first byte, and the result is cut to what is left of
    // the text.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

}  // namespace

void TutorialEndless::OnCreate() {
    OnTap("btnSkip", [this] { OnSKip(); });
    OnTap("btnGoCampaign", [this] { OnCampaignClick(); });
}

void TutorialEndless::ShowStory() {
    SetVisible("tutEndlessStory", true);
    SetVisible("btnGoCampaign", false);
    isShowAll = false;
    shown_.clear();
    SetPlainText("tvContent", "");
    // The text and the cleared flag must be in place before the routine starts, as it reads both;
    // a flag left over from an earlier showing would end the typing at once.
    tmpContent = Localize(kStoryKey);
    typing_ = StartRoutine(Typewrite());
}

Routine TutorialEndless::Typewrite() {
    // After a skip the loop stops before adding another letter, so the full text on screen is not
    // replaced by the partial one.
    for (std::size_t at = 0; at < tmpContent.size() && !isShowAll;) {
        const std::size_t length = LetterLength(tmpContent, at);
        shown_ += tmpContent.substr(at, length);
        at += length;
        SetPlainText("tvContent", shown_);
        co_await RealSeconds(kLetterSeconds);
    }
    Finish();
}

void TutorialEndless::OnSKip() {
    SetPlainText("tvContent", tmpContent);
    Finish();
}

void TutorialEndless::Finish() {
    SetVisible("btnGoCampaign", true);
    isShowAll = true;
}

void TutorialEndless::OnCampaignClick() const {
    GlobalEventManager::Instance().Send(kStoryEvent);
    EnterEndless();
}

}  // namespace game
