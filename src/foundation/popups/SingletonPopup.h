#pragma once

#include "foundation/popups/PopupManager.h"

namespace game {

// Base of the popups of which one is open at a time: `class PopupShop : public SingletonPopup<PopupShop>`.
template <class T>
class SingletonPopup : public BasePopup {
public:
    // The live T, or a fresh one. One that is hiding counts as gone.
    static T& Instance() {
        if (T* live = Existing()) return *live;
        return PopupManager::CreateNewInstance<T>();
    }

    // The live T if there is one; nothing is created.
    static T* Existing() {
        const PopupManager* root = PopupManager::Preload();
        if (!root) return nullptr;
        for (const auto& child : root->GetNode().Children()) {
            if (T* popup = child->template Find<T>(); popup && !popup->IsHiding()) return popup;
        }
        return nullptr;
    }
};

}  // namespace game
