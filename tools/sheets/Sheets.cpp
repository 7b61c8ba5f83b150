/*
 * Renders rigs and effects into sheets of pictures for looking over by eye. For a rig, one sheet
 * shows its skins and another samples its clips; for an effect file, a sheet shows its members as
 * the world is stepped. Both entry points filter names by prefix, give each sheet its own Finish,
 * and return the number of pictures written.
 */
#include "sheets/Sheets.h"

#include "engine/anim/Figure.h"
#include "engine/render/ParticleSystem.h"
#include "sheets/Sheet.h"

namespace game {
namespace {

constexpr Paint kPlayerPaint{.team = {0.24f, 0.55f, 0.88f, 1}};
// Counted in world steps from the start and closer together early on. The list must ascend, since
// AddEffect only steps forward, and its eight entries fill one row of the sheet.
constexpr std::array<int, Sheet::kColumns> kEffectFrames{3, 7, 12, 18, 27, 40, 60, 110};
// Fixed rather than measured, so that all effects are drawn at the same scale.
constexpr Rect kEffectArea{{-170, -110}, {170, 270}};

// A rig that many kinds share names a kind in its skins ("Skins/GOLD/MINER") and in its clips ("Miner/walk"). These
// are the skins that go under all others, and the first that belongs to the kind of `clip`.
std::vector<std::string> OutfitFor(const Rig& rig, std::string_view clip) {
    // "Miner/walk" gives "/MINER", which matches the end of "Skins/GOLD/MINER". An empty clip
    // gives just "/", so AddSkins gets the base skins unless a name ends in a slash.
    const std::string kind = "/" + ToUpper(clip.substr(0, clip.find('/')));
    std::vector<std::string> outfit{"skin_base", "sd1"};
    for (const auto& [name, skin] : rig.skins) {
        // A size of 2 means that no skin of the kind has been taken yet, so later matches are
        // passed over.
        if (name.ends_with(kind) && outfit.size() == 2) outfit.push_back(name);
    }
    return outfit;
}

void AddPose(Sheet& sheet, const std::string& caption, const Figure& figure, const Stance& stance, const Rect& frame) {
    sheet.AddCell(caption, frame,
                  [&](Painter& painter, const Transform& place) { figure.Draw(painter, place, stance, kPlayerPaint); });
}

void AddSkins(Sheet& sheet, const Rig& rig) {
    for (const auto& [name, skin] : rig.skins) {
        std::vector<std::string> outfit = OutfitFor(rig, "");
        outfit.push_back(name);
        Figure figure(rig);
        figure.Wear(outfit);
        if (const Rect frame = figure.Bounds({}); !frame.IsEmpty()) AddPose(sheet, name, figure, {}, frame);
    }
}

void AddClip(Sheet& sheet, const Rig& rig, const Clip& clip) {
    Figure figure(rig);
    figure.Wear(OutfitFor(rig, clip.name));
    std::array<Stance, Sheet::kColumns> stances;
    Rect frame;
    for (std::size_t i = 0; i < stances.size(); ++i) {
        // Samples the middle of each eighth of the clip: one of 0.8 s is shown at 0.05, 0.15 and
        // so on up to 0.75 s.
        stances[i].now = {&clip, clip.length * (static_cast<float>(i) + 0.5f) / Sheet::kColumns};
        const Rect bounds = figure.Bounds(stances[i]);
        // One frame around all eight poses keeps scale and position the same along the row, so
        // movement between cells is the clip's own.
        frame = {glm::min(frame.min, bounds.min), glm::max(frame.max, bounds.max)};
    }
    if (frame.IsEmpty()) return;  // a rig that is only there to be extended wears nothing
    for (const Stance& stance : stances) {
        const bool first = &stance == stances.data();
        AddPose(sheet, first ? clip.name : fmt::format("{:.2f} s", stance.now.time), figure, stance, frame);
    }
}

void DrawRenderers(Painter& painter, const Transform& place, const Node& effect) {
    std::vector<Renderer*> renderers = effect.FindAll<Renderer>();
    // The stable sort leaves renderers of equal order in the sequence in which FindAll gave them.
    std::ranges::stable_sort(renderers, {}, &Renderer::sortingOrder);
    for (Renderer* renderer : renderers) {
        const Node& node = renderer->GetNode();
        // Read from right to left: node to world, world units to pixels, then pixels into the
        // cell.
        renderer->Draw(painter, place * kFromPixels.Inverse() * node.WorldTransform(),
                       renderer->color * Color{}.WithAlpha(node.WorldAlpha()));
    }
}

void AddEffect(Sheet& sheet, const std::string& name) {
    const Handle<Node> effect = Instantiate("effects/" + name);
    for (ParticleSystem* system : effect->FindAll<ParticleSystem>()) system->Play();
    int frame = 0;
    for (const int shown : kEffectFrames) {
        // The count carries over between cells: 3 steps before the first, 4 more to reach 7, and
        // 110 in all.
        for (; frame < shown; ++frame) World::Current().Step();
        const std::string caption = shown == kEffectFrames[0] ? name : fmt::format("{:.2f} s", shown * kFrameSeconds);
        sheet.AddCell(caption, kEffectArea, [&](Painter& painter, const Transform& place) {
            // The effect may be gone after some steps; its remaining cells then keep their
            // captions but stay empty.
            if (effect) DrawRenderers(painter, place, *effect);
        });
    }
    if (effect) effect->Destroy();
}

}  // namespace

int DrawRigSheets(Display& display, const std::filesystem::path& folder, std::string_view prefix) {
    int files = 0;
    for (const std::string& name : World::Current().resources.List("Rigs", ".json")) {
        if (!name.starts_with(prefix)) continue;
        const Rig& rig = Rig::Named(name);
        Sheet skins(display, folder, name + "-skins");
        AddSkins(skins, rig);
        files += skins.Finish();

        Sheet clips(display, folder, name + "-clips");
        for (const auto& [clipName, clip] : rig.clips) AddClip(clips, rig, clip);
        files += clips.Finish();
    }
    return files;
}

int DrawEffectSheets(Display& display, const std::filesystem::path& folder, std::string_view prefix) {
    int files = 0;
    for (const std::string& file : World::Current().resources.List("Templates/effects", ".json")) {
        // The prefix is matched with the folder included, so "effects/" selects all of these
        // files, and an empty prefix does too.
        if (!("effects/" + file).starts_with(prefix)) continue;
        Sheet sheet(display, folder, "effects/" + file);
        for (const auto& [member, fields] : LoadTuning("effects/" + file).Members()) {
            AddEffect(sheet, fmt::format("{}:{}", file, member));
        }
        files += sheet.Finish();
    }
    return files;
}

}  // namespace game
