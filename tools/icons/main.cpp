// Draws the game's icon at the sizes that desktops look up in an icon theme, at build time, for the installed copy.
//
//   icons ICON.svg FOLDER NAME SIZE...   gives FOLDER/SIZExSIZE/apps/NAME.png for each size

#include <CLI/CLI.hpp>

#include "engine/render/Svg.h"

int main(int argc, char** argv) try {
    std::filesystem::path icon;
    std::filesystem::path folder;
    std::string name;
    std::vector<int> sizes;
    CLI::App options("Draws the icon as square PNG files, in the folders of an icon theme.");
    options.add_option("icon", icon, "The SVG file")->required()->check(CLI::ExistingFile);
    options.add_option("folder", folder, "The theme's folder, such as share/icons/hicolor")->required();
    options.add_option("name", name, "The name that the desktop entry gives")->required();
    options.add_option("sizes", sizes, "Edges in pixels")->required()->check(CLI::Range(16, 1024));
    CLI11_PARSE(options, argc, argv);

    const engine::Sprite sprite = engine::ReadSvgSprite(icon);
    for (const int size : sizes) {
        const std::filesystem::path apps = folder / fmt::format("{0}x{0}", size) / "apps";
        std::filesystem::create_directories(apps);
        engine::RasteriseSvg(sprite, size, size).SavePng(apps / (name + ".png"));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
