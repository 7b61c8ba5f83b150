#pragma once

#include "engine/core/Config.h"
#include "engine/core/Owner.h"
#include "engine/scene/Routine.h"

namespace engine {

class Node;

// A piece of behaviour on a node. The hooks run in the order in which they are declared here.
// A plain pointer is the way to keep a part of one's own template or layout; everything else is kept as a Handle.
class Component : public Owner {
public:
    // Reads the fields that a template gives. The rest of the template may not exist yet.
    virtual void Configure(const Config& /*fields*/) {}

    // Once, active or not, when every node and component of the same template or scene exists.
    virtual void OnCreate() {}

    // Each time the node becomes active in the scene, also when it comes out of the pool.
    virtual void OnEnable() {}

    // Once, before the first frame in which it is active, and after whatever its maker called on it.
    virtual void OnStart() {}

    // Every frame while active, also at time scale 0. Late updates follow all updates, routines and tweens.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether it is on its way to a rest of its own, as a clip that plays to its end is. Looping motion never rests,
    // so it does not count.
    virtual bool IsSettling() const { return false; }

    Node& GetNode() const { return *node_; }
    bool IsActive() const { return active_; }

    // Destroys the whole node.
    void Destroy();

    Task StartRoutine(Routine routine) const { return engine::StartRoutine(*this, std::move(routine)); }
    void StopRoutines() { EndRoutines(); }

    Task Delay(float seconds, Action action, Timing timing = Timing::Game) const {
        return engine::Delay(*this, seconds, std::move(action), timing);
    }

private:
    friend class Node;
    friend class World;

    void RefreshActive();

    Node* node_ = nullptr;
    bool created_ = false;
    bool active_ = false;
    bool started_ = false;
};

}  // namespace engine
