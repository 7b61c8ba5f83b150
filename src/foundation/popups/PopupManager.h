#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "foundation/popups/BasePopup.h"

namespace game {

// The popup root, kept across scenes: the stack of open popups and the dark overlay below the top one.
class PopupManager : public View {
public:
    static PopupManager& Instance();
    static PopupManager* Preload();  // the root if there is one; nothing is created

    Event<BasePopup*> EvtPopupOpen;
    Event<BasePopup*> EvtPopupClose;
    Event<BasePopup*> EvtTouchOverlay;
    Event<> EvtTapOverlay;

    bool usingDefaultTransparent = true;
    bool hasPopupShowing = false;
    Handle<BasePopup> popupConfirm;  // the level-confirm popup enters itself here

    // A new T on the layout T.xml, from any folder of Layouts/. It reads Templates/popups/T.json if there is one.
    template <class T>
    T& CheckInstancePopupPrebab() {
        return static_cast<T&>(Build(TypeName<T>(), [](Node& node) -> BasePopup& {
            T* attached = node.Find<T>();
            return attached ? *attached : node.Add<T>();
        }));
    }
    template <class T>
    static T& CreateNewInstance() {
        return Instance().CheckInstancePopupPrebab<T>();
    }

    // The popups that are shown or hiding, lowest first.
    std::vector<BasePopup*> Stack() const;
    bool GetHasPopUp() const { return hasPopupShowing; }

    // Every open popup is at rest, none is hiding, and the overlay has faded to its shade.
    bool IsAtRest() const;

    void CloseAllPopup();
    bool SequenceHidePopup();
    void OderPopup(BasePopup& popup);
    void OnClickOverlay();

    void ShowFade() { transparent->SetActive(true); }
    void HideFade() { transparent->SetActive(false); }
    void EnableFadeBackground() { ShowFade(); }
    void DisableFadeBackground() { HideFade(); }
    void SetSortingOrder(int order);
    void ResetOrder() { SetSortingOrder(defaultSortingOrder); }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    friend class BasePopup;

    BasePopup& Build(std::string_view name, BasePopup& (*attach)(Node&));
    void Push(BasePopup& popup);
    void ChangeTransparentOrder();
    void FadeOverlay();
    void HandlePopupClose();

    Node* transparent = nullptr;
    std::vector<Handle<BasePopup>> popupStacks;
    std::deque<Handle<BasePopup>> popupQueue;
    int defaultSortingOrder = 0;
    Task overlayFade_;
};

}  // namespace game
