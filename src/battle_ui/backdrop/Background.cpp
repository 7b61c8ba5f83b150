/*
 * Chooses a map by id, chapter and boss, and builds its layers as child nodes from the "Maps"
 * tuning data. SetMap and WidePictures share ChooseMap, so the pictures drawn ahead are those of
 * the map built later, as long as chapter and boss stay the same. ShowMap skips the choice and
 * takes a name.
 */
#include "battle_ui/backdrop/Background.h"

#include "battle/stats/BossData.h"
#include "battle_ui/backdrop/Layers.h"
#include "engine/render/Stage.h"
#include "home/story/ChapterData.h"

namespace game {
namespace {

// Far below anything that stands on the field, with room between two layers for what flies there.
constexpr int kFirstOrder = -2000;
constexpr int kOrdersPerLayer = 10;

// A drifting picture comes round again after this many units.
constexpr float kDriftPeriod = 36;

bool IsFinalBossBattle(int chapter) {
    const BossData& bosses = BossData::Instance();
    // Bosses are listed two to a chapter and the second is the final one: chapter 1 gives entry 1,
    // chapter 3 entry 5. Chapter 0 gives -1 and is turned down.
    const int entry = 2 * chapter - 1;
    return entry >= 0 && entry < std::ssize(bosses.locations) && bosses.locations[entry].boss == bosses.CurrentBoss();
}

std::string ChooseMap(const Config& maps, int mapId) {
    const auto themeLists = maps.Get<std::vector<std::string>>("themes");
    const auto bossMaps = maps.Get<std::vector<std::string>>("bosses");
    const int chapter = ChapterData::Instance().SelectedChapter;
    // The test above holds only from chapter 1 on, so the index is not negative; a chapter without
    // a boss map throws.
    if (IsFinalBossBattle(chapter)) return bossMaps.at(chapter - 1);
    if (mapId >= 0 && mapId < std::ssize(themeLists)) return themeLists[mapId];
    Log::Warning("[GAME] There is no map {0}", mapId);
    return themeLists.at(0);
}

void AddLayer(Node& map, const Config& fields, int order) {
    const auto sprite = fields.Get<std::string>("sprite");
    // The node is named after the last part of the path, "far" for "sky/far". Without a slash,
    // npos + 1 wraps to 0 and the whole name is used.
    Node& layer = map.AddChild(sprite.substr(sprite.rfind('/') + 1));
    layer.Add<BackgroundScroller>().scrollRatio = 1 - fields.Get<float>("follow");

    // The picture has a node of its own because the scroller moves the layer's x while Parallax
    // moves the picture's; the two shifts add up.
    Node& picture = layer.AddChild("picture");
    picture.position = {fields.Get("x", 0.0f), fields.Get<float>("y")};
    const auto mode = fields.Get<std::string>("mode");
    auto& renderer = mode == "single" ? picture.Add<SpriteRenderer>() : picture.Add<Strip>(mode == "stretch");
    renderer.SetSprite(sprite);
    renderer.sortingOrder = order;
    if (mode == "drift") {
        picture.Get<Strip>().period = kDriftPeriod;
        // The table gives units a second, Parallax expects units a frame.
        picture.Add<Parallax>(kDriftPeriod, fields.Get<float>("speed") * static_cast<float>(kFrameSeconds));
    }
}

// Takes the list by value, so that the routine owns it across its pauses. It has no end of its
// own.
Routine KeepDrawingAhead(std::vector<const Sprite*> pictures) {
    for (;;) {
        for (const Sprite* picture : pictures) The<Stage>().DrawAhead(*picture);
        co_await NextFrame();
    }
}

}  // namespace

void Background::SetMap(int mapId) {
    const Config maps = LoadTuning("Maps");
    const std::string name = ChooseMap(maps, mapId);
    Build(name, maps["maps"][name]);
}

void Background::ShowMap(const std::string& name) {
    Build(name, LoadTuning("Maps")["maps"][name]);
}

std::vector<std::string> Background::WidePictures(int mapId) {
    const Config maps = LoadTuning("Maps");
    std::vector<std::string> pictures;
    for (const Config& layer : maps["maps"][ChooseMap(maps, mapId)]["layers"].Items()) {
        if (layer.Get<std::string>("mode") == "tile") pictures.push_back(layer.Get<std::string>("sprite"));
    }
    return pictures;
}

Task Background::DrawAhead(const Owner& owner, int mapId) {
    std::vector<const Sprite*> pictures;
    for (const std::string& name : WidePictures(mapId)) {
        // Names without a sprite are left out.
        if (const Sprite* sprite = FindSprite(name)) pictures.push_back(sprite);
    }
    return engine::StartRoutine(owner, KeepDrawingAhead(std::move(pictures)));
}

void Background::Build(const std::string& name, const Config& map) {
    // The old map goes first, along with its extras, which hang below it too.
    GetNode().DestroyChildren();
    Node& node = GetNode().AddChild(name);
    int order = kFirstOrder;
    // The order is raised before use: the first layer gets -1990, the next -1980, and later ones
    // are drawn in front.
    for (const Config& layer : map["layers"].Items()) AddLayer(node, layer, order += kOrdersPerLayer);
    for (const auto& extra : map.Get<std::vector<std::string>>("extras", {})) Instantiate(extra, &node);
}

}  // namespace game
