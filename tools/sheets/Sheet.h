#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/Display.h"
#include "engine/render/Painter.h"
#include "foundation/Prelude.h"

namespace game {

// A grid of captioned cells that runs over as many pictures as it needs: NAME-1.png, NAME-2.png and so on.
class Sheet {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;

    Sheet(Display& display, const std::filesystem::path& folder, std::string name);

    // Has `draw` paint the next cell, with a transform that fits `subject`, in pixels, into it.
    void AddCell(const std::string& caption, const Rect& subject,
                 const std::function<void(Painter&, const Transform&)>& draw);

    // Writes the last page, and gives the number of pages.
    int Finish();

private:
    Display& display_;
    std::filesystem::path stem_;
    int cells_ = 0;
    int pages_ = 0;
};

}  // namespace game
