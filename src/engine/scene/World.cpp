/*
 * Drives a frame and the life of everything in it. Components are queued for creation, then for
 * their start hook, and take part in the update passes once started and while active. Destroyed
 * nodes stay in memory until the frame ends, so the raw pointers in the lists hold good all
 * through a Step.
 */
#include "engine/scene/World.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Templates.h"

namespace engine {

World::World(Resources& files, const Calendar& clock, std::uint32_t seed)
    : resources(files), calendar(clock), rules(seed), cosmetic(~seed), scene_(&root_.AddChild("")) {
    if (current_) throw std::logic_error("Only one world can exist at a time");
    current_ = this;
}

World::~World() {
    scene_ = &root_;  // destroy hooks may still make objects, and those need somewhere to stand
    while (!root_.Children().empty()) root_.DestroyChildren();
    frameEnded.Raise();
    scheduler.Clear();
    FreeDestroyedNodes();
    // The newest goes first, so an object can still use older ones while it is destroyed. The
    // current world is cleared only after the last of them.
    while (!singles_.empty()) {
        const auto newest = std::move(singles_.back());
        singles_.pop_back();
    }
    current_ = nullptr;
}

void World::Step() {
    time.Advance();
    scheduler.AdmitNewJobs();
    StartComponents();
    frameBegan.Raise();
    // Handlers of the event above may have made components, and these must start before their
    // first update.
    StartComponents();
    RunPass(updating_, &Component::OnUpdate);
    scheduler.Advance();
    // A scene asked for by an update or a job is loaded in this frame; one asked for in a late
    // update waits for the next.
    if (nextScene_) SwitchScene();
    StartComponents();
    RunPass(updatingLate_, &Component::OnLateUpdate);
    frameEnded.Raise();
    FreeDestroyedNodes();
}

void World::RunPass(const std::vector<Component*>& components, void (Component::*hook)()) {
    // By index, since the list grows when a hook makes an object.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.active_ && component.started_) (component.*hook)();
    }
}

void World::SwitchScene() {
    // The request is cleared first, so one made while the new scene is being built is kept.
    const std::string name = *std::exchange(nextScene_, std::nullopt);
    // The new scene is already the current one when the old one is destroyed.
    std::exchange(scene_, &root_.AddChild(name))->Destroy();
    scene_->SetSiblingIndex(0);
    Get<Templates>().BuildOn(*scene_, "scenes/" + name);
}

void World::BuildTogether(const Action& build) {
    // In a nested build the flag was already set, so only the outermost one goes on to run the
    // hooks.
    const bool wasBuilding = std::exchange(building_, true);
    try {
        build();
    } catch (...) {
        building_ = wasBuilding;
        uncreated_.clear();
        throw;
    }
    building_ = wasBuilding;
    if (!building_) CreateNewComponents();
}

void World::Enrol(Component& component, bool updates, bool updatesLate) {
    components_.push_back(&component);
    if (updates) updating_.push_back(&component);
    if (updatesLate) updatingLate_.push_back(&component);
    uncreated_.push_back(&component);
    if (!building_) CreateNewComponents();
}

void World::CreateNewComponents() {
    // Hooks may add components, which go into a fresh queue instead of the batch being walked.
    const std::vector<Component*> batch = std::exchange(uncreated_, {});
    for (Component* component : batch) {
        if (component->node_->IsDestroyed()) continue;
        component->OnCreate();
        component->created_ = true;
    }
    // Activation waits until every creation hook of the batch has run.
    for (Component* component : batch) component->RefreshActive();
}

void World::StartComponents() {
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            // The flag is set before the hook, so a component that was queued twice starts once.
            if (component->active_ && !std::exchange(component->started_, true)) component->OnStart();
        }
    }
}

void World::FreeDestroyedNodes() {
    if (graveyard_.empty()) return;
    // The check reads the component itself, so the lists are pruned before the nodes are freed.
    for (auto* list : {&components_, &updating_, &updatingLate_, &unstarted_}) {
        std::erase_if(*list, [](const Component* component) { return !Life(*component).OwnerExists(); });
    }
    graveyard_.clear();
}

std::size_t World::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

// Providing a type again redirects its slot, but the earlier object lives on until the world ends.
void World::Store(std::size_t slot, std::shared_ptr<void> object) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = object.get();
    singles_.push_back(std::move(object));
}

void World::ThrowNotProvided(std::string_view type) {
    throw std::logic_error("The world was not given a " + std::string(type));
}

}  // namespace engine
