#pragma once

#include <cstddef>
#include <stdexcept>

#include "engine/core/Owner.h"

namespace engine {

// A weak reference. It reads as empty once its object is destroyed or has gone back to the pool, so it never
// mistakes a pooled object's next life for the one it was taken in. `T` may be incomplete where it is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : object_(&object), life_(object) {}
    Handle(T* object) : object_(object), life_(object ? Life(*object) : Life()) {}

    T* Get() const { return life_.Lasts() ? object_ : nullptr; }

    // The object as long as it exists, even in the pool or in a later life.
    T* InAnyLife() const { return life_.OwnerExists() ? object_ : nullptr; }

    explicit operator bool() const { return life_.Lasts(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.Lasts()) throw std::logic_error("An empty handle was followed");
        return *object_;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    Life life_;
};

}  // namespace engine
