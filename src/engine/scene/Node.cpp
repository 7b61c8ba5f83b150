/*
 * Keeps the scene tree: each parent owns its children, and every structural change goes through
 * Detach or children_. Activity is derived, as a node is active in the scene only if it is
 * switched on, not destroyed and below an active parent, and RefreshActive brings that up to date
 * before it tells the components. Destroy runs in stages over the subtree and hands the memory to
 * World at the end. The walks over whole subtrees mostly share Subtree, which lists parents before
 * their children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace engine {

Transform Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 worldPosition) {
    // Undoes the parent's transform, then home, which LocalTransform adds. Under an unrotated
    // parent at (10, 0) with scale 2, world (16, 0) becomes (3, 0), and with home (1, 0) position
    // is (2, 0).
    position = (parent_ ? parent_->WorldTransform().Inverse() * worldPosition : worldPosition) - home;
}

void Node::NoteMotion() {
    movedFrame_ = World::Current().time.frame;
}

bool Node::IsInMotion() const {
    // Counting the frame before keeps the answer from depending on whether the mover has run yet
    // in this frame.
    return movedFrame_ >= World::Current().time.frame - 1 || (parent_ && parent_->IsInMotion());
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent_ = this;
    child.activeInScene_ = activeInScene_;
    child.destroyed_ = destroyed_;
    // A child added to a destroyed node, say by a hook, is born destroyed, so nothing lives on
    // below it.
    if (destroyed_) child.Expire();
    return child;
}

void Node::SetParent(Node& parent) {
    if (destroyed_) return;
    // Must come before Detach: a node inside itself would form a ring of owners cut off from the
    // tree.
    if (parent.IsInside(*this)) throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
    if (parent.destroyed_) return Destroy();
    auto self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    RefreshActive();
}

// Needs a parent. The caller takes ownership, and activeInScene_ stays as it was until
// RefreshActive is called.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    if (!parent) return;
    auto self = Detach();
    auto& siblings = parent->children_;
    // The index counts among the siblings without this node. Of A, B, C, moving A to 1 gives B, A,
    // C, and 3 is clamped to 2, which gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    parent_ = parent;
}

void Node::MoveToFront() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::string Node::Path() const {
    const bool isTopLevel = !parent_ || !parent_->parent_;
    return isTopLevel ? name : parent_->Path() + '/' + name;
}

// Searches level by level, which is what makes the match the nearest. A path settles on the
// nearest first name: if that node has no match for the rest, the result is null, even if a
// farther namesake has one.
Node* Node::FindChild(std::string_view path) const {
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        const Node* first = FindChild(path.substr(0, slash));
        return first ? first->FindChild(path.substr(slash + 1)) : nullptr;
    }
    for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children_) {
            if (child->name == path) return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::Child(std::string_view path) const {
    Node* child = FindChild(path);
    if (!child) ThrowMissing(fmt::format("child \"{}\"", path));
    return *child;
}

void Node::ThrowMissing(std::string_view what) const {
    const Node* built = this;
    while (built->source_.empty() && built->parent_) built = built->parent_;
    throw ResourceError(built->source_, fmt::format("\"{}\" has no {}", Path(), what));
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes{this};
    // Goes by index, because push_back may move the vector's storage during the loop.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (const auto& child : nodes[next]->children_) nodes.push_back(child.get());
    }
    return nodes;
}

void Node::RefreshActive() {
    const auto shouldBeActive = [](const Node& node) {
        return node.active_ && !node.destroyed_ && node.parent_ && node.parent_->activeInScene_;
    };
    // The state below hangs on this one, so if it holds, nothing further down changes either.
    if (shouldBeActive(*this) == activeInScene_) return;

    // The hooks may change the tree, so the whole subtree is settled before any of them runs.
    std::vector<Component*> affected;
    for (Node* node : Subtree()) {
        // Reads the parent's new state, which is already set because parents come first.
        node->activeInScene_ = shouldBeActive(*node);
        for (const auto& component : node->components_) affected.push_back(component.get());
    }
    for (Component* component : affected) component->RefreshActive();
}

void Node::Destroy() {
    if (destroyed_) return;
    const std::vector<Node*> doomed = Subtree();
    // The whole subtree is marked before any hook runs, so a hook that calls Destroy again returns
    // at once, and SetParent can't move a doomed node out.
    for (Node* node : doomed) node->destroyed_ = true;
    RefreshActive();
    for (Node* node : doomed) {
        for (const auto& component : node->components_) {
            if (component->created_) component->OnDestroy();
        }
    }
    // Walked afresh, because the hooks may have added children since doomed was listed.
    for (Node* node : Subtree()) {
        node->Expire();
        for (const auto& component : node->components_) component->Expire();
    }
    World::Current().Bury(Detach());
}

void Node::EndSubtreeWork() {
    for (Node* node : Subtree()) {
        node->EndWork();
        for (const auto& component : node->components_) component->EndWork();
    }
}

void Node::CollectOwners(std::vector<const Owner*>& owners) const {
    owners.push_back(this);
    for (const auto& component : components_) owners.push_back(component.get());
    for (const auto& child : children_) child->CollectOwners(owners);
}

bool Node::HasSettlingComponent() const {
    const auto settling = [](const auto& component) { return component->IsActive() && component->IsSettling(); };
    return std::ranges::any_of(components_, settling) ||
           std::ranges::any_of(children_, [](const auto& child) { return child->HasSettlingComponent(); });
}

bool Node::IsAtRest() const {
    std::vector<const Owner*> owners;
    CollectOwners(owners);
    return !World::Current().scheduler.HasSettlingWork(owners) && !HasSettlingComponent();
}

void Node::DestroyChildren() {
    // Copied first, because each Destroy takes the child out of children_.
    std::vector<Node*> doomed;
    for (const auto& child : children_) doomed.push_back(child.get());
    for (Node* child : doomed) child->Destroy();
}

void Node::KeepAcrossScenes() {
    SetParent(World::Current().Root());
}

void Node::Attach(std::unique_ptr<Component> component, bool updates, bool updatesLate) {
    component->node_ = this;
    if (destroyed_) component->Expire();
    World::Current().Enrol(*components_.emplace_back(std::move(component)), updates, updatesLate);
}

void Node::SetSubtreeResting(bool resting) {
    for (Node* node : Subtree()) {
        node->SetResting(resting);
        for (const auto& component : node->components_) component->SetResting(resting);
    }
}

}  // namespace engine
