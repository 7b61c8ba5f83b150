/*
 * Keeps the open popups in a stack, with one overlay node placed directly below the top one, and
 * further popups waiting in a queue. Push and the late update lead to ChangeTransparentOrder,
 * which drops the handles of destroyed popups, refreshes hasPopupShowing, and places and fades the
 * overlay. The lists hold handles because a popup can be destroyed while it is still listed. A
 * close event brings out the next popup of the queue.
 */
#include "foundation/popups/PopupManager.h"

#include "engine/ui/Widgets.h"

namespace game {
namespace {

constexpr float kOverlayFadeSeconds = 0.15f;

}  // namespace

PopupManager& PopupManager::Instance() {
    if (PopupManager* root = Preload()) return *root;
    return Instantiate<PopupManager>("PopupManager", &World::Current().Root());
}

PopupManager* PopupManager::Preload() {
    return The<Handle<PopupManager>>().Get();
}

void PopupManager::OnCreate() {
    // Preload reads this handle, so from here on Instance finds this root and builds no second
    // one.
    The<Handle<PopupManager>>() = this;
    transparent = &Child("transparent");
    defaultSortingOrder = Get<Canvas>("").order;
    OnTap("transparent", [this] { OnClickOverlay(); });
    EvtPopupClose.Subscribe(*this, [this](BasePopup*) { HandlePopupClose(); });
}

// A popup that was destroyed without being hidden must not leave the overlay behind.
void PopupManager::OnLateUpdate() {
    // A handle whose popup was destroyed equals an empty one. Restacking only in that case keeps
    // the overlay's fade from restarting every frame.
    if (std::ranges::count(popupStacks, Handle<BasePopup>()) > 0) ChangeTransparentOrder();
}

BasePopup& PopupManager::Build(std::string_view name, BasePopup& (*attach)(Node&)) {
    World& world = World::Current();
    Node& node = GetNode().AddChild("");
    BasePopup* popup = nullptr;
    world.BuildTogether([&] {
        auto& layouts = The<Layouts>();
        layouts.BuildOn(node, layouts.Locate(name));
        node.name = name;
        popup = &attach(node);
        const std::string tuning = fmt::format("popups/{}", name);
        if (world.resources.Find("Templates/" + tuning + ".json")) popup->Configure(LoadTuning(tuning));
        popup->Prepare();
    });
    return *popup;
}

std::vector<BasePopup*> PopupManager::Stack() const {
    std::vector<BasePopup*> popups;
    for (const Handle<BasePopup>& popup : popupStacks) {
        if (popup) popups.push_back(popup.Get());
    }
    return popups;
}

void PopupManager::Push(BasePopup& popup) {
    // A popup that is pushed again moves to the top and keeps a single entry: pushing A onto [A,
    // B] gives [B, A].
    std::erase(popupStacks, &popup);
    popupStacks.emplace_back(popup);
    ChangeTransparentOrder();
}

void PopupManager::ChangeTransparentOrder() {
    // Must come first: the emptiness test and the back() below count on live handles.
    std::erase(popupStacks, Handle<BasePopup>());
    hasPopupShowing = !popupStacks.empty();
    transparent->SetActive(hasPopupShowing && usingDefaultTransparent);
    FadeOverlay();
    if (!hasPopupShowing) return;
    // The order matters: the overlay goes above every other popup, then the top popup goes above
    // the overlay.
    transparent->MoveToFront();
    popupStacks.back()->GetNode().MoveToFront();
}

void PopupManager::FadeOverlay() {
    const bool dark = std::ranges::any_of(Stack(), &BasePopup::IsShowed);
    overlayFade_.Stop();
    overlayFade_ = Tween(*this, kOverlayFadeSeconds, Timing::Real).FadeTo(*transparent, dark ? 1 : 0);
}

bool PopupManager::IsAtRest() const {
    return !overlayFade_.IsRunning() && std::ranges::all_of(Stack(), &BasePopup::IsAtRest);
}

void PopupManager::CloseAllPopup() {
    // Walks a copy, top first, so that a change to popupStacks during Hide cannot disturb the
    // loop. The handle is tested again because a popup may be gone by its turn.
    for (const Handle<BasePopup>& popup : std::vector(popupStacks.rbegin(), popupStacks.rend())) {
        if (popup && popup->IsShowed()) popup->Hide();
    }
    if (std::ranges::none_of(Stack(), &BasePopup::IsShowed)) HideFade();
}

bool PopupManager::SequenceHidePopup() {
    if (const std::vector<BasePopup*> popups = Stack(); !popups.empty()) popups.back()->Hide();
    ChangeTransparentOrder();
    return hasPopupShowing;
}

void PopupManager::OderPopup(BasePopup& popup) {
    if (!hasPopupShowing) return popup.ActivePopup();
    popup.GetNode().SetActive(false);
    popupQueue.emplace_back(popup);
}

void PopupManager::HandlePopupClose() {
    // Popups destroyed while waiting are dropped first, so front() can be dereferenced. Each close
    // event then releases one popup, in order of arrival.
    std::erase(popupQueue, Handle<BasePopup>());
    if (popupQueue.empty()) return;
    BasePopup& next = *popupQueue.front();
    popupQueue.pop_front();
    next.GetNode().SetActive(true);
    next.ActivePopup();
}

void PopupManager::OnClickOverlay() {
    const std::vector<BasePopup*> popups = Stack();
    if (popups.empty()) return;
    BasePopup* top = popups.back();
    EvtTouchOverlay.Raise(top);
    if (top->canCloseWithOverlay && top->IsShowed()) top->HandleCloseByOverlay(top);
    EvtTapOverlay.Raise();
}

void PopupManager::SetSortingOrder(int order) {
    Get<Canvas>("").order = order;
}

}  // namespace game
