#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"

namespace engine {

// One run of the app: the scene tree, its clocks and jobs, and whatever else lasts as long as the run.
// Nothing is kept in statics, so destroying the world and making another is a fresh start. There is one at a time.
class World {
public:
    World(Resources& files, const Calendar& clock, std::uint32_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current_; }

    Resources& resources;
    const Calendar& calendar;
    Time time;
    Scheduler scheduler;
    Random rules;     // everything that decides what happens
    Random cosmetic;  // drawing, particles and sound, which must not disturb the rules' sequence

    Event<> frameBegan;  // input and the answers of outside services are delivered here
    Event<> frameEnded;  // the frame's saves are committed here

    // One frame: starts, updates, jobs, the scene load if one was asked for, and late updates.
    void Step();

    // Replaces the scene, at the end of this frame, by the template "scenes/" + `name`.
    void LoadScene(std::string name) { nextScene_ = std::move(name); }

    // The root's children are the scene, under its own name, and the nodes that outlive it.
    Node& Root() { return root_; }
    Node& Scene() { return *scene_; }

    // The oldest live T outside the pool, active or not, even if its creation hook has yet to run.
    template <class T>
    T* Find() const;

    // The world's one T, of any plain class: the one that was provided, else a new one.
    template <class T>
    T& Get();

    // Sets the world's T, typically an implementation of an interface. The second form leaves it the caller's.
    template <class T>
    T& Provide(std::shared_ptr<T> object);
    template <class T>
    T& Provide(T& borrowed) {
        return Provide(std::shared_ptr<T>(std::shared_ptr<void>(), &borrowed));
    }

    // Runs `build` and holds back the hooks of the components that it adds until all of them exist.
    void BuildTogether(const Action& build);

private:
    friend class Component;
    friend class Node;

    static std::size_t NewSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    void Store(std::size_t slot, std::shared_ptr<void> object);
    [[noreturn]] static void ThrowNotProvided(std::string_view type);

    void Enrol(Component& component, bool updates, bool updatesLate);
    void CreateNewComponents();
    void StartSoon(Component& component) { unstarted_.push_back(&component); }
    void StartComponents();
    void RunPass(const std::vector<Component*>& components, void (Component::*hook)());
    void SwitchScene();
    void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
    void FreeDestroyedNodes();

    static inline World* current_ = nullptr;

    std::vector<void*> slots_;
    std::vector<std::shared_ptr<void>> singles_;  // in order of creation
    Node root_{"Root"};
    Node* scene_;
    std::optional<std::string> nextScene_;
    std::vector<Component*> components_;
    std::vector<Component*> updating_;
    std::vector<Component*> updatingLate_;
    std::vector<Component*> uncreated_;
    std::vector<Component*> unstarted_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    bool building_ = false;
};

template <class T>
T* World::Find() const {
    for (Component* component : components_) {
        T* match = dynamic_cast<T*>(component);
        if (match && Life(*component).Lasts()) return match;
    }
    return nullptr;
}

template <class T>
T& World::Get() {
    const std::size_t slot = SlotOf<T>();
    if (slot < slots_.size() && slots_[slot]) return *static_cast<T*>(slots_[slot]);
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_shared<T>());
    } else {
        ThrowNotProvided(TypeName<T>());
    }
}

template <class T>
T& World::Provide(std::shared_ptr<T> object) {
    Store(SlotOf<T>(), object);
    return *object;
}

// Short ways to the current world.

template <class T>
T& The() {
    return World::Current().Get<T>();
}

inline float DeltaTime() {
    return World::Current().time.delta;
}

inline float TimeScale() {
    return World::Current().time.scale;
}

inline void SetTimeScale(float scale) {
    World::Current().time.scale = scale;
}

inline DateTime Now() {
    return World::Current().calendar.Now();
}

inline PreciseTime PreciseNow() {
    return World::Current().calendar.PreciseNow();
}

// From `low` up to but not including `high`.
inline int RandomInt(int low, int high) {
    return World::Current().rules.Int(low, high);
}

// Both ends are included.
inline float RandomFloat(float low, float high) {
    return World::Current().rules.Float(low, high);
}

inline void LoadScene(std::string name) {
    World::Current().LoadScene(std::move(name));
}

}  // namespace engine
