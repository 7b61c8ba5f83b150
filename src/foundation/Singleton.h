#pragma once

#include <string>

#include "foundation/Prelude.h"

namespace game {

// Base of the managers that live in a scene. Instance() is the live T, or else a new one on a node of its own; such a
// node is built from the template "managers/T" when there is one, which is where a manager's tuning goes.
template <class T, class Base = Component>
class SingletonComponent : public Base {
public:
    static T& Instance() {
        if (T* live = Existing()) return *live;
        return Make(std::string(TypeName<T>()));
    }

    // The instance if there is one; nothing is created.
    static T* Existing() {
        Handle<T>& stored = The<Handle<T>>();
        if (!stored) stored = World::Current().Find<T>();
        return stored.Get();
    }

protected:
    static T& Make(std::string nodeName) {
        World& world = World::Current();
        Node& node = world.Scene().AddChild(std::move(nodeName));
        const std::string templateName = "managers/" + std::string(TypeName<T>());
        if (!world.resources.Find("Templates/" + templateName + ".json")) return node.Add<T>();
        The<Templates>().BuildOn(node, templateName);
        return node.Get<T>();
    }
};

// Like SingletonComponent, but an instance that is made on demand outlives scene loads.
template <class T>
class Singleton : public SingletonComponent<T> {
public:
    static T& Instance() {
        if (T* live = Singleton::Existing()) return *live;
        T& made = Singleton::Make("(singleton) " + std::string(TypeName<T>()));
        made.GetNode().KeepAcrossScenes();
        return made;
    }
};

// Base of the plain objects of which the app has one, made at first use.
template <class T>
class SingletonClass {
public:
    static T& Instance() { return The<T>(); }
};

}  // namespace game
