#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace engine {

// Keeps copies of templates for reuse, until the scene ends. A copy's creation and start hooks run once and its enable
// hook at every reuse. Going back ends its life: handles to it, and its subscriptions, routines and tweens, all end.
class Pool {
public:
    // A copy with the template's scale, rotation and alpha, at `position` relative to `parent` (or to the scene).
    Node& Spawn(std::string_view name, Vec2 position, Node* parent);

    // Pooled objects that ride on `node` go back with it. A second return is harmless, and a node that did not come
    // from the pool is destroyed.
    void Despawn(Node& node);

    // Makes sure that `count` copies are waiting.
    void Preload(std::string_view name, int count);

private:
    class Ticket;
    using Stock = std::deque<Handle<Node>>;

    Stock& StockOf(std::string_view name);
    Node& MakeCopy(std::string_view name, Vec2 position, Node& parent);
    Node& Shelf();

    std::map<std::string, Stock, std::less<>> stocks_;
    Handle<Node> shelf_;
};

inline Node& Spawn(std::string_view name, Vec2 position = Vec2{0}, Node* parent = nullptr) {
    return The<Pool>().Spawn(name, position, parent);
}

template <class T>
T& Spawn(std::string_view name, Vec2 position = Vec2{0}, Node* parent = nullptr) {
    return Spawn(name, position, parent).Get<T>();
}

inline void Despawn(Node& node) {
    The<Pool>().Despawn(node);
}

// Returns `node` after some game time, unless it has gone back by then.
inline void Despawn(Node& node, float delaySeconds) {
    Delay(node, delaySeconds, [&node] { Despawn(node); });
}

}  // namespace engine
