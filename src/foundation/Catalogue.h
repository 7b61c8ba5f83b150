#pragma once

#include <map>
#include <string>

#include "foundation/Prelude.h"

namespace game {

// What the game is put together from: the component classes that templates may name, and every scene and popup with
// a way to open it on sample arguments, which is how the gallery and the playtest reach screens out of turn.
class Catalogue {
public:
    using Screens = std::map<std::string, Action, std::less<>>;

    template <class... Components>
    void AddComponents() {
        The<Templates>().Register<Components...>();
    }

    // `prepare` sets up what the scene expects to find before it is loaded.
    void AddScene(const std::string& name, Action prepare = {}) {
        scenes_[name] = [name, prepare = std::move(prepare)] {
            Call(prepare);
            LoadScene(name);
        };
    }

    template <class Popup>
    void AddPopup(Action openSample) {
        AddComponents<Popup>();
        popups_[std::string(TypeName<Popup>())] = std::move(openSample);
    }

    const Screens& Scenes() const { return scenes_; }
    const Screens& Popups() const { return popups_; }

private:
    Screens scenes_;
    Screens popups_;
};

// Each area of the game enters its own classes and screens, in its Register.cpp.
void RegisterFoundation(Catalogue& catalogue);
void RegisterInterface(Catalogue& catalogue);  // the foundation's screens and shared widgets
void RegisterBattle(Catalogue& catalogue);
void RegisterUnits(Catalogue& catalogue);
void RegisterBattleUi(Catalogue& catalogue);
void RegisterHome(Catalogue& catalogue);
void RegisterProgression(Catalogue& catalogue);
void RegisterShop(Catalogue& catalogue);
void RegisterOnline(Catalogue& catalogue);

}  // namespace game
