// Reads the files of Rigs/.

#include <chrono>
#include <deque>
#include <future>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Rig.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Named starts at depth 0, so a chain of nine files loads and a tenth fails. This ends a rig that
// extends itself, directly or in a ring.
constexpr int kDeepestExtension = 8;

std::vector<Config> ItemsOf(const Config& parent, std::string_view key) {
    return parent.Has(key) ? parent[key].Items() : std::vector<Config>{};
}

std::vector<std::pair<std::string, Config>> MembersOf(const Config& parent, std::string_view key) {
    return parent.Has(key) ? parent[key].Members() : std::vector<std::pair<std::string, Config>>{};
}

// The position in the list is the index by which clips, skins and child bones refer to an entry.
// `where` is the place in the file that an unknown name is reported against.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, const std::string& name, const Config& where) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) where.Fail(fmt::format("there is no bone or slot \"{}\"", name));
    return static_cast<std::size_t>(found - list.begin());
}

// Absent fields stay empty, so a skin changes just what it names; callers that need a whole
// placement fill the gaps with Over({}).
PlacementFields ReadPlacement(const Config& fields) {
    const auto read = [&](std::string_view key) {
        return fields.Has(key) ? std::optional(fields.Get<float>(key)) : std::nullopt;
    };
    return {read("x"), read("y"), read("rotation"), read("scaleX"), read("scaleY")};
}

Curve::Shape ReadShape(const Json& word, const Config& where) {
    // Must keep the order of Curve::Shape, as the position becomes the enumerator: "in" stands at
    // 2, which is Shape::In.
    constexpr std::array kWords{"smooth", "linear", "in", "out", "step"};
    const auto* found = std::ranges::find_if(kWords, [&](const char* known) { return word == known; });
    if (found == kWords.end()) where.Fail(fmt::format("{} is no ease", word.dump()));
    return static_cast<Curve::Shape>(found - kWords.begin());
}

// A rig has thousands of keys, so they are read from the bare JSON, without a Config for each.
Curve::Key ReadKey(const Json& items, std::size_t valueCount, const Config& where) {
    // A key is a time, its values and an optional ease. On a move track, which has two values,
    // [0.5, 10, -4, "out"] has four items, so the one at index 3 is the ease; without it the key
    // stays Smooth.
    if (!items.is_array() || items.size() <= valueCount || !items[0].is_number()) where.Fail("a key is malformed");
    Curve::Key key{.time = items[0].get<float>()};
    for (std::size_t i = 0; i < valueCount; ++i) {
        const Json& item = items[i + 1];
        const auto color = item.is_string() ? Color::Parse(item.get<std::string>()) : std::nullopt;
        // One colour fills all four channels, which is why a color track counts as a single value.
        if (color) {
            key.value = {color->r, color->g, color->b, color->a};
        } else if (item.is_number()) {
            key.value[i] = item.get<float>();
        } else {
            where.Fail("a key's value is neither a number nor a colour");
        }
    }
    if (items.size() > valueCount + 1) key.shape = ReadShape(items[valueCount + 1], where);
    return key;
}

Curve ReadCurve(const Config& tracks, std::string_view track, std::size_t valueCount) {
    Curve curve;
    if (!tracks.Has(track)) return curve;
    const Config keys = tracks[track];
    for (const Json& key : keys.Value()) curve.keys.push_back(ReadKey(key, valueCount, keys));
    // Curve::At searches by time and needs this order. The sort is stable, so two keys at the same
    // time stay as written and make a jump.
    std::ranges::stable_sort(curve.keys, {}, &Curve::Key::time);
    return curve;
}

Clip ReadClip(const Rig& rig, const std::string& name, const Config& fields) {
    Clip clip{.name = name, .length = fields.Get("length", 0.0f)};
    clip.bones.resize(rig.bones.size());
    clip.slots.resize(rig.slots.size());
    for (const auto& [bone, tracks] : MembersOf(fields, "bones")) {
        clip.bones[IndexOf(rig.bones, bone, tracks)] = {ReadCurve(tracks, "rotate", 1), ReadCurve(tracks, "move", 2),
                                                        ReadCurve(tracks, "scale", 2)};
    }
    for (const auto& [slot, tracks] : MembersOf(fields, "slots")) {
        clip.slots[IndexOf(rig.slots, slot, tracks)] = {ReadCurve(tracks, "alpha", 1), ReadCurve(tracks, "color", 1)};
    }
    for (const Config& event : ItemsOf(fields, "events")) {
        const std::vector<Config> parts = event.Items();
        if (parts.size() != 2) event.Fail("expected [time, name]");
        // An event beyond the end is moved onto it: in a clip of length 1, one at 1.2 lands at 1.
        clip.events.push_back({std::min(parts[0].As<float>(), clip.length), parts[1].As<std::string>()});
    }
    std::ranges::stable_sort(clip.events, {}, &Clip::TimedEvent::time);
    return clip;
}

// `skin` may already hold what an extended rig gave it. A slot or bone named here replaces the
// inherited entry as a whole; the others remain.
void ReadSkin(const Rig& rig, const Config& fields, Skin& skin) {
    for (const auto& [slot, list] : MembersOf(fields, "slots")) {
        std::vector<Skin::Piece> pieces;
        for (const Config& piece : list.Items()) {
            pieces.push_back({piece.Get<std::string>("sprite"), ReadPlacement(piece).Over({}).ToTransform(),
                              piece.Get("color", Color{}), piece.Get("team", false)});
        }
        skin.slots[IndexOf(rig.slots, slot, list)] = std::move(pieces);
    }
    for (const auto& [bone, changes] : MembersOf(fields, "bones")) {
        skin.bones[IndexOf(rig.bones, bone, changes)] = ReadPlacement(changes);
    }
}

void ReadBonesAndSlots(const Config& file, Rig& rig) {
    for (const Config& bone : ItemsOf(file, "bones")) {
        const auto parent = bone.Get<std::string>("parent", "");
        // IndexOf sees just the bones read so far, so a parent must stand before its children.
        // Figure::Pose relies on that order.
        rig.bones.push_back({bone.Get<std::string>("name"),
                             parent.empty() ? -1 : static_cast<int>(IndexOf(rig.bones, parent, bone)),
                             ReadPlacement(bone).Over({})});
    }
    for (const Config& slot : ItemsOf(file, "slots")) {
        rig.slots.push_back({slot.Get<std::string>("name"), IndexOf(rig.bones, slot.Get<std::string>("bone"), slot),
                             slot.Get("alpha", 1.0f), slot.Get("additive", false)});
    }
    // Clips copied from the extended rig were sized for its bones and slots. New ones are
    // appended, so the old indices still hold, and the added entries have empty curves, which
    // means rest.
    for (auto& [name, inherited] : rig.clips) {
        inherited.bones.resize(rig.bones.size());
        inherited.slots.resize(rig.slots.size());
    }
}

std::string FileNameOf(std::string_view rig) {
    return fmt::format("Rigs/{}.json", rig);
}

// A rig never changes, so worlds can share it. They may have different resource folders, hence the whole path.
std::map<std::filesystem::path, Rig>& LoadedRigs() {
    static std::map<std::filesystem::path, Rig> rigs;
    return rigs;
}

// The files that a world reads ahead, by path. Asking for one of those that were named waits for the reading; any
// other is read at once, unless it has come already.
struct RigFilesAhead {
    std::future<std::map<std::filesystem::path, Config>> reading;
    std::set<std::filesystem::path> named;
    std::map<std::filesystem::path, Config> read;

    // Waits for a reading under way and takes over its files. get() leaves the future invalid, so
    // a second call does not wait.
    void Finish() {
        if (reading.valid()) read.merge(reading.get());
        named.clear();
    }

    std::optional<Config> Take(const std::filesystem::path& path) {
        // A zero wait polls without blocking, so a finished reading is collected even for a path
        // that was not named, such as that of an extended rig.
        const bool hasCome = reading.valid() && reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (hasCome || named.contains(path)) Finish();
        auto taken = read.extract(path);
        return taken ? std::optional(std::move(taken.mapped())) : std::nullopt;
    }
};

// Runs on the other thread, so it fills a map of its own that comes back through the future. The
// queue grows by the rigs that files extend; a path met before is skipped, which also ends a ring.
std::map<std::filesystem::path, Config> ReadFiles(const Resources& resources, std::deque<std::string> names) {
    std::map<std::filesystem::path, Config> files;
    for (; !names.empty(); names.pop_front()) {
        const std::string fileName = FileNameOf(names.front());
        const auto path = resources.Find(fileName);
        if (!path || files.contains(*path)) continue;
        try {
            const Config& file = files.emplace(*path, Config::Parse(resources.Read(fileName), fileName)).first->second;
            if (file.Has("extends")) names.push_back(file.Get<std::string>("extends"));
        } catch (const std::exception&) {
            continue;  // read again when it is needed, which reports the problem
        }
    }
    return files;
}

// Gives the rig kept for this path, or builds and keeps it. Storing comes last, so a file that
// fails leaves no half-read rig behind. The reference stays valid as more rigs are added, since a
// std::map does not move its elements.
const Rig& Load(std::string_view name, int depth) {
    auto& rigs = LoadedRigs();
    const Resources& resources = World::Current().resources;
    const std::string fileName = FileNameOf(name);
    const auto path = resources.Find(fileName).value_or("");
    if (const auto known = rigs.find(path); known != rigs.end()) return known->second;

    std::optional<Config> readAhead = The<RigFilesAhead>().Take(path);
    const Config file = readAhead ? std::move(*readAhead) : Config::Parse(resources.Read(fileName), fileName);
    if (depth > kDeepestExtension) file.Fail("it extends itself");
    // The extended rig is copied, so the changes made by this file do not reach the rig it builds
    // on.
    Rig rig = file.Has("extends") ? Load(file.Get<std::string>("extends"), depth + 1) : Rig{};
    rig.name = name;
    file.ReadOptional("scale", rig.scale);
    // Bones and slots come first, as skins and clips look up their indices in them.
    ReadBonesAndSlots(file, rig);
    for (const auto& [skin, fields] : MembersOf(file, "skins")) ReadSkin(rig, fields, rig.skins[skin]);
    // An inherited clip of the same name is replaced outright, whereas a skin is read over the
    // inherited one.
    for (const auto& [clip, fields] : MembersOf(file, "clips")) rig.clips[clip] = ReadClip(rig, clip, fields);
    return rigs.emplace(path, std::move(rig)).first->second;
}

// Spares each unit that is spawned a search of the resource folders.
struct KnownRigs {
    std::map<std::string, const Rig*, std::less<>> byName;
};

}  // namespace

const Rig& Rig::Named(std::string_view name) {
    auto& known = The<KnownRigs>().byName;
    if (const auto found = known.find(name); found != known.end()) return *found->second;
    return *known.emplace(name, &Load(name, 0)).first->second;
}

void Rig::ReadAhead(std::vector<std::string> names) {
    const Resources& resources = World::Current().resources;
    // Drops names without a file, so that the paths dereferenced below exist, and rigs that are
    // already built.
    std::erase_if(names, [&](const std::string& name) {
        const auto path = resources.Find(FileNameOf(name));
        return !path || LoadedRigs().contains(*path);
    });
    RigFilesAhead& ahead = The<RigFilesAhead>();
    // Collects an earlier batch first; assigning over its future would throw its files away.
    ahead.Finish();
    for (const std::string& name : names) ahead.named.insert(*resources.Find(FileNameOf(name)));
    // The task holds the world's resources by reference, so they must last until it ends; the
    // names are copied.
    ahead.reading = std::async(std::launch::async, ReadFiles, std::cref(resources),
                               std::deque<std::string>(names.begin(), names.end()));
}

}  // namespace engine
