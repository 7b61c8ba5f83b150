#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// An object of the scene tree: a name, a place relative to its parent (y points up), components and children.
// A destroyed node is gone at once for handles and lookups, but its memory stays until the frame ends, so code that
// destroys its own node can finish what it is doing.
class Node final : public Owner {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    std::string name;
    std::string tag;
    Vec2 position{0};
    Vec2 scale{1};
    float rotation = 0;  // degrees, counter-clockwise
    float alpha = 1;     // multiplies down the tree
    Vec2 home{0};        // the point of the parent that `position` counts from; only the UI's layout moves it

    Transform LocalTransform() const { return Transform::Of(home + position, rotation, scale); }
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 worldPosition);
    float WorldAlpha() const { return parent_ ? alpha * parent_->WorldAlpha() : alpha; }

    // Told by whatever moves it on purpose, frame by frame, such as a tween or a walk. It is in motion while it or a
    // node above it was moved in this frame or the one before.
    void NoteMotion();
    bool IsInMotion() const;

    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(std::string childName);

    // Makes this the last child of `parent`. Its own position, scale and rotation keep their values.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    bool IsInside(const Node& ancestor) const;

    // The names from the top of the tree down to here, joined by '/'.
    std::string Path() const;

    // The nearest descendant of that name; "a/b" is the nearest b below the nearest a. Child throws if there is none.
    Node* FindChild(std::string_view path) const;
    Node& Child(std::string_view path) const;

    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    bool IsDestroyed() const { return destroyed_; }
    void Destroy();
    void DestroyChildren();

    // Ends every routine, tween and delayed call that belongs to this node, to its components or to anything below
    // it. The nodes and their subscriptions live on.
    void EndSubtreeWork();

    // Nothing of it or below it is on its way: no routine, tween or delayed call that will end by itself, and no
    // active component settling (IsSettling). What loops for ever does not keep it from rest.
    bool IsAtRest() const;

    // Lifts the node out of its scene, so that it outlives scene loads.
    void KeepAcrossScenes();

    // The creation and enable hooks run before this returns, unless a template is being built.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments);

    // The first component that is a T. Get throws if there is none.
    template <class T>
    T* Find() const;
    template <class T>
    T& Get() const;

    // The T of the descendant `path`.
    template <class T>
    T& Child(std::string_view path) const {
        return Child(path).template Get<T>();
    }

    // Every T on this node and below it, in tree order.
    template <class T>
    std::vector<T*> FindAll() const;

    // The T on this node or on the nearest ancestor that has one.
    template <class T>
    T* FindAbove() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The file that the node was built from, named when something is missing from it.
    void SetSource(std::string file) { source_ = std::move(file); }

private:
    friend class Pool;
    friend class World;

    void Attach(std::unique_ptr<Component> component, bool updates, bool updatesLate);
    std::unique_ptr<Node> Detach();
    std::vector<Node*> Subtree();
    void CollectOwners(std::vector<const Owner*>& owners) const;
    bool HasSettlingComponent() const;
    void RefreshActive();
    void SetSubtreeResting(bool resting);
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string source_;
    bool active_ = true;
    bool activeInScene_ = true;
    bool destroyed_ = false;
    long movedFrame_ = -1;
};

template <std::derived_from<Component> T, class... Args>
T& Node::Add(Args&&... arguments) {
    // Most components have no per-frame work, and those stay out of the per-frame lists.
    using InheritedHook = void (Component::*)();
    constexpr bool kIdle = requires {
        requires std::same_as<decltype(&T::OnUpdate), InheritedHook>;
    };
    constexpr bool kIdleLate = requires {
        requires std::same_as<decltype(&T::OnLateUpdate), InheritedHook>;
    };

    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& added = *component;
    Attach(std::move(component), !kIdle, !kIdleLate);
    return added;
}

template <class T>
T* Node::Find() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& Node::Get() const {
    T* match = Find<T>();
    if (!match) ThrowMissing(TypeName<T>());
    return *match;
}

template <class T>
std::vector<T*> Node::FindAll() const {
    std::vector<T*> matches;
    if (T* own = Find<T>()) matches.push_back(own);
    for (const auto& child : children_) {
        for (T* match : child->template FindAll<T>()) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* Node::FindAbove() const {
    if (T* own = Find<T>()) return own;
    return parent_ ? parent_->FindAbove<T>() : nullptr;
}

}  // namespace engine
