#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// The base of a component that exists once in its scene. A second one destroys its own node.
template <class T>
class Singleton : public Component {
public:
    // Raised when there is a new instance.
    static inline Event<> InstanceCall;

    // Null before it is created and after it is destroyed.
    static T* Instance() { return instance; }
    static bool IsExists() { return Instance() != nullptr; }

protected:
    void OnCreate() override {
        if (IsExists()) {
            node->Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        InstanceCall.Raise();
    }

private:
    static inline Ref<T> instance;
};
