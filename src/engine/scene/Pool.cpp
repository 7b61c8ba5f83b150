/*
 * Reuses nodes built from templates instead of making and destroying them each time. Spawn takes a
 * copy from the stock of that name or builds one, and Despawn switches it off, parks it under an
 * inactive shelf and puts a handle back in the stock. The Ticket on each copy links it to its
 * stock.
 */
#include "engine/scene/Pool.h"

#include <utility>

#include "engine/scene/Templates.h"

namespace engine {

// Marks a node as the pool's, and remembers how it looked when new.
class Pool::Ticket final : public Component {
public:
    Ticket(Stock& home, const Node& node)
        : stock(home), scale(node.scale), rotation(node.rotation), alpha(node.alpha) {}

    // Held by reference, so entries of stocks_ must stay in place while copies exist.
    Stock& stock;
    Vec2 scale;
    float rotation;
    float alpha;
    bool returned = false;
};

Node& Pool::Spawn(std::string_view name, Vec2 position, Node* parent) {
    Node& home = parent ? *parent : World::Current().Scene();
    Stock& stock = StockOf(name);
    while (!stock.empty() && !stock.front().InAnyLife()) stock.pop_front();
    if (stock.empty()) return MakeCopy(name, position, home);

    Node& node = *stock.front().InAnyLife();
    stock.pop_front();
    Ticket& ticket = node.Get<Ticket>();
    ticket.returned = false;
    node.position = position;
    node.scale = ticket.scale;
    node.rotation = ticket.rotation;
    node.alpha = ticket.alpha;
    node.SetSubtreeResting(false);
    // Still switched off here, so the enable hooks wait for SetActive and find the node placed and
    // reset.
    node.SetParent(home);
    node.SetActive(true);
    return node;
}

void Pool::Despawn(Node& node) {
    Ticket* ticket = node.Find<Ticket>();
    if (!ticket) return node.Destroy();
    // Marked before the hooks run, so that a hook that despawns the node again does nothing.
    if (node.IsDestroyed() || std::exchange(ticket->returned, true)) return;

    node.SetActive(false);
    // Pooled copies riding below go back to their own stocks. FindAll also yields this node's
    // ticket, which is already marked as returned.
    for (Ticket* rider : node.FindAll<Ticket>()) Despawn(rider->GetNode());
    if (node.IsDestroyed()) return;
    node.SetParent(Shelf());
    node.SetSubtreeResting(true);
    ticket->stock.emplace_back(node);
}

void Pool::Preload(std::string_view name, int count) {
    Stock& stock = StockOf(name);
    std::erase_if(stock, [](const Handle<Node>& copy) { return !copy.InAnyLife(); });
    while (std::ssize(stock) < count) Despawn(MakeCopy(name, Vec2{0}, Shelf()));
}

Pool::Stock& Pool::StockOf(std::string_view name) {
    const auto known = stocks_.find(name);
    return known != stocks_.end() ? known->second : stocks_[std::string(name)];
}

Node& Pool::MakeCopy(std::string_view name, Vec2 position, Node& parent) {
    Node* copy = nullptr;
    World::Current().BuildTogether([&] {
        copy = &Instantiate(name, &parent);
        copy->Add<Ticket>(StockOf(name), *copy);
        copy->position = position;
    });
    return *copy;
}

Node& Pool::Shelf() {
    if (!shelf_) {
        shelf_ = World::Current().Scene().AddChild("Pool");
        shelf_->SetActive(false);
    }
    return *shelf_;
}

}  // namespace engine
