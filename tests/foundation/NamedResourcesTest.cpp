// Every text, sprite, clip, animation event, skin and sound that the templates, layouts and tables name exists. The
// game reports a missing one only when it asks for it, which may be deep in a battle or behind a rare reward; these
// find them all at once: the templates by reading them, the layouts and the tables' texts by building them all.

#include <regex>
#include <set>

#include "battle_ui/powerups/PowerupData.h"
#include "engine/anim/Rig.h"
#include "engine/ui/layout/Layouts.h"
#include "foundation/data/Table.h"
#include "foundation/language/GameLanguage.h"
#include "progression/skins/SkinData.h"
#include "progression/talents/TalentGSheet.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::IsEmpty;

// "units/Miner", "Spear/attack1", "ui/click": a name that stands for a file, a clip or a skin.
const std::regex kPathLike(R"(^[A-Za-z0-9_]+(/[A-Za-z0-9_.\-]+)+$)");
// "effects/hits:blood": a member of a template file.
const std::regex kTemplateMember(R"(^[A-Za-z0-9_/]+:[A-Za-z0-9_]+$)");
const std::regex kTextField(R"(^key$|_key$|Key$)");
const std::regex kClipField(R"(anim|Anim|Action|ttack)");
const std::regex kSkinField(R"(skin|Skin)");

// The rig that a node's skeleton wears, or else `otherwise`.
std::string RigOf(const Json& node, const std::string& otherwise) {
    const Json* components = node.is_object() && node.contains("components") ? &node["components"] : nullptr;
    const Json* skeleton = components && components->contains("Skeleton") ? &(*components)["Skeleton"] : nullptr;
    return skeleton ? skeleton->value("rig", otherwise) : otherwise;
}

class NamedResourcesTest : public GameTest {
protected:
    NamedResourcesTest() {
        Start();
        for (const std::string& name : play.GetResources().List("Rigs", ".json")) {
            const Rig& rig = Rig::Named(name);
            for (const auto& [clip, _] : rig.clips) clips.insert(clip);
            for (const auto& [skin, _] : rig.skins) skins.insert(skin);
        }
    }

    bool Exists(const std::string& file) const { return play.GetResources().Find(file).has_value(); }

    // A sound may come in variants: "unit/sword" plays "unit/sword_1" or "unit/sword_2".
    bool IsSound(const std::string& name) const {
        const std::string base = "Audio/" + name;
        return Exists(base + ".wav") || Exists(base + ".ogg") || Exists(base + "_1.wav");
    }

    bool NamesSomething(const std::string& name) const {
        return Exists("Art/" + name + ".svg") || IsSound(name) || Exists("Templates/" + name + ".json") ||
               Exists("Rigs/" + name + ".json") || Exists("Layouts/" + name + ".xml") || clips.contains(name) ||
               skins.contains(name);
    }

    bool IsOutfit(const std::string& name) const {
        return std::ranges::any_of(skins,
                                   [&](const std::string& skin) { return skin.starts_with("Skins/" + name + "/"); });
    }

    bool IsTemplate(const std::string& name) {
        try {
            The<Templates>().Resolve(name);
            return true;
        } catch (const ResourceError&) {
            return false;
        }
    }

    // Looks at every string below `value`, which sits in `field` of a node that wears `rig` (or none).
    void Walk(const Json& value, const std::string& field, const std::string& rig, const std::string& file) {
        if (value.is_object()) {
            const std::string worn = RigOf(value, rig);
            for (const auto& [key, item] : value.items()) Walk(item, key, worn, file);
        } else if (value.is_array()) {
            for (const Json& item : value) Walk(item, field, rig, file);
        } else if (value.is_string() && !value.get<std::string>().empty()) {
            Check(value.get<std::string>(), field, rig, file);
        }
    }

    void Check(const std::string& name, const std::string& field, const std::string& rig, const std::string& file) {
        const auto fail = [&](std::string_view what) {
            failures.push_back(fmt::format("{}: {} \"{}\" {}", file, field, name, what));
        };
        if (field == "extends" || std::regex_match(name, kTemplateMember)) {
            if (!IsTemplate(name)) fail("is no template");
        } else if (!rig.empty() && std::regex_search(field, kClipField)) {
            // Such a field may also name the sound of the attack.
            const bool other = std::regex_match(name, kPathLike) && NamesSomething(name);
            if (!Rig::Named(rig).FindClip(name) && !other) fail("is no clip of " + rig);
        } else if (std::regex_search(field, kSkinField) && !std::regex_match(name, kPathLike)) {
            // A skeleton's own skin, or the name of an army's outfit, which every kind of unit wears.
            const bool worn = IsOutfit(name) || (!rig.empty() && Rig::Named(rig).skins.contains(name));
            if (!worn) fail(rig.empty() ? "is no army's outfit" : "is no skin of " + rig + " nor an army's outfit");
        } else if (std::regex_match(name, kPathLike)) {
            if (!NamesSomething(name)) fail("names no sprite, sound, template, rig, layout, clip or skin");
        } else if (std::regex_search(field, kTextField)) {
            if (!GameLanguage::Has(name)) fail("is no text");
        } else if (std::regex_search(field, kClipField) && !clips.contains(name)) {
            fail("is no clip");
        }
    }

    std::set<std::string> clips;
    std::set<std::string> skins;
    std::vector<std::string> failures;
};

TEST_F(NamedResourcesTest, TemplatesNameOnlyWhatExists) {
    // A file's own node wears what the templates that it extends give it.
    for (const std::string& name : play.GetResources().List("Templates", ".json")) {
        const Config tuning = LoadTuning(name);
        const Json& file = tuning.Value();
        const std::string rig = file.contains("extends") ? RigOf(The<Templates>().Resolve(name).Value(), "") : "";
        Walk(file, "", rig, "Templates/" + name + ".json");
    }
    EXPECT_THAT(failures, IsEmpty());
}

// A unit strikes on an event of its attack clip; one whose attacks fire none would never hurt anybody.
TEST_F(NamedResourcesTest, EveryAttackerStrikesOnAnEventOfItsOwnRig) {
    std::function<void(const Json&, const std::string&, const std::string&)> walk;
    walk = [&](const Json& value, const std::string& rig, const std::string& file) {
        if (value.is_array()) {
            for (const Json& item : value) walk(item, rig, file);
        }
        if (!value.is_object()) return;
        const std::string worn = RigOf(value, rig);
        if (value.contains("_animAction") && !worn.empty()) {
            const auto strikes = [&](const Json& clip) {
                const Clip* found = Rig::Named(worn).FindClip(clip.get<std::string>());
                return found && !found->events.empty();
            };
            const Json& attacks = value["_animAction"];
            if (std::none_of(attacks.begin(), attacks.end(), strikes)) failures.push_back(file + ": " + worn);
        }
        for (const auto& [key, item] : value.items()) walk(item, worn, file);
    };
    for (const std::string& name : play.GetResources().List("Templates/units", ".json")) {
        const std::string unit = "units/" + name;
        walk(LoadTuning(unit).Value(), RigOf(The<Templates>().Resolve(unit).Value(), ""), name);
    }
    EXPECT_THAT(failures, IsEmpty());
}

// The levels name their messages and their enemies' skins, which every unit type must have.
TEST_F(NamedResourcesTest, LevelsNameTheirMessagesAndSkins) {
    const auto dressed = [&](const std::string& skin) { return skin.empty() || IsOutfit(skin); };
    for (const char* table : {"StoryNormalData", "StoryHardData", "StoryInsaneData", "EndlessLevelData"}) {
        for (const Row& row : ReadTable(table)) {
            const std::string place = fmt::format("{} {}", table, row.Text("id"));
            const std::string message = row.Text("level_message");
            if (!message.empty() && !GameLanguage::Has(message)) failures.push_back(place + ": " + message);
            std::vector<std::string> worn = Split(row.Text("enemy_skins"), ',');
            worn.push_back(row.Text("enemy_skin"));
            for (const std::string& skin : worn) {
                if (!dressed(std::string(Trim(skin)))) failures.push_back(place + ": skin " + skin);
            }
        }
    }
    for (const Row& row : ReadTable("AISkinData")) {
        if (!dressed(row.Text("skin"))) failures.push_back("AISkinData: " + row.Text("skin"));
    }
    EXPECT_THAT(failures, IsEmpty());
}

// Built as the game builds them, with its own components and translator: what a layout names is asked for, and
// reported if absent. A layout that a template pairs with its controller is built through that template.
TEST_F(NamedResourcesTest, EveryLayoutBuildsWithAllItsTextsAndPictures) {
    std::map<std::string, std::string> builders;
    for (const std::string& name : play.GetResources().List("Templates", ".json")) {
        const std::string text = LoadTuning(name).Value().dump();
        static const std::regex kLayout(R"re("Layout":\{"file":"([^"]+)"\})re");
        for (std::sregex_iterator it(text.begin(), text.end(), kLayout), end; it != end; ++it) {
            builders.emplace((*it)[1], name);
        }
    }
    for (const std::string& name : play.GetResources().List("Layouts", ".xml")) {
        if (name == "Theme") continue;
        const auto builder = builders.find(name);
        if (builder == builders.end()) {
            InstantiateLayout(name).Destroy();
        } else if (builder->second.starts_with("scenes/")) {
            play.Open(builder->second.substr(std::string_view("scenes/").size()));
        } else {
            Instantiate(builder->second).Destroy();
        }
        play.Step();
    }
}

// Power-ups, talents and skins read their texts by keys made from their ids.
TEST_F(NamedResourcesTest, EveryRowOfTheTablesHasItsTexts) {
    for (const Powerup& powerup : PowerupData::Instance().Powerups) {
        powerup.LocalName();
        powerup.LocalDescription();
    }
    const TalentGSheet& talents = TalentGSheet::Instance();
    for (int id = 1; const TalentData* talent = talents.GetTalentDataByID(id); ++id) {
        talent->Title();
        talent->Description();
    }
    for (const SkinProperty& skin : SkinData::Instance().SkinPropertyData) skin.Description();
}

}  // namespace
}  // namespace game
