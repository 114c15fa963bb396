#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

// The base of a component that exists once for the whole run. The first one to be created outlives its scene; later
// ones destroy their own node. None is ever made on demand.
template <class T>
class DontDestroySingleton : public Component {
public:
    // Called after the instance's Init.
    static inline Action InstanceCall;

    // Null before it is created and after it is destroyed.
    static T* Instance() { return instance; }
    static bool IsExists() { return Instance() != nullptr; }

    static void InitializeOnLoad() {
        instance = nullptr;
        InstanceCall = nullptr;
    }

protected:
    // Runs once, and only on the one that stays.
    virtual void Init() {}

    // False for a later copy. Unlike Instance, it still answers in OnDestroy.
    bool IsTheInstance() const { return isTheInstance; }

    void OnCreate() override {
        if (IsExists()) {
            node->Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        isTheInstance = true;
        Scenes::KeepAcrossScenes(node);
        Init();
        Call(InstanceCall);
    }

private:
    static inline Ref<T> instance;
    bool isTheInstance = false;
};
