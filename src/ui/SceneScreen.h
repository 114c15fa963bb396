// A panel or popup that lives as long as the lobby scene. It is built, inactive, from "scene_ui/<name>" the first time
// that it is asked for, so T has to be complete only there.
#pragma once

#include "engine/scene/Child.h"

class SceneScreenBase {
protected:
    SceneScreenBase(const Child<Node>& layer, const char* name) : layer(layer), name(name) {}

    Node* Built() const { return node; }
    Node* Build();

private:
    const Child<Node>& layer;
    const char* name;
    Ref<Node> node;
};

template <class T>
class SceneScreen : private SceneScreenBase {
public:
    SceneScreen(const Child<Node>& layer, const char* name) : SceneScreenBase(layer, name) {}

    T* Get() { return Build()->template Get<T>(); }
    T* operator->() { return Get(); }

    // These build nothing.
    bool IsActive() const { return Built() && Built()->ActiveSelf(); }
    T* IfActive() { return IsActive() ? Get() : nullptr; }
};
