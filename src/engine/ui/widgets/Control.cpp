/*
 * Finds the control that a touch is meant for and tells whether it may respond, in both cases by
 * walking up the node tree.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/ui/layout/Attributes.h"

namespace engine {

Control* Control::Behind(const Widget* hit) {
    for (const Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
        // A control that does not block is passed over in favour of an ancestor.
        if (auto* control = node->Find<Control>(); control && control->blocks) return control;
    }
    return nullptr;
}

bool Control::Responds() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        // A lock on the control itself counts too.
        if (const Widget* widget = node->Find<Widget>(); widget && widget->locked) return false;
    }
    return enabled_ && IsActive();
}

void Control::Read(Attributes& attributes) {
    Image::Read(attributes);
    attributes.Read("enabled", enabled_);
    attributes.Read("greys", greysWhenDisabled_);
}

}  // namespace engine
