#pragma once

#include <vector>

#include "foundation/SingletonView.h"

namespace game {

// The screen the story is played from: one map a chapter with its ten levels, the dots and arrows between the maps,
// the star chest, the way into the endless ladder and the way home. It is built afresh each time it opens.
class ChapterManager : public SingletonView<ChapterManager> {
public:
    // Turns the pages; the first and the last page are as far as the arrows go. The next visit opens here too.
    void MoveBy(int value);

    int ChapterIndex() const { return chapterIndexPosition; }
    int PageCount() const { return static_cast<int>(chapters.size()); }

    void ChangeToSceneHome() const;
    void OnCampaignClick() const;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void UpdateChapterDisplay() const;
    void FitPagesToScreen() const;

    std::vector<Node*> chapters;  // the pages, chapter 1 first
    int chapterIndexPosition = 0;
};

}  // namespace game
