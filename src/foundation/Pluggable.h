#pragma once

// The base of an interface that a lower layer calls and the application fills in: `Current()` is the plugged object,
// or else the base class itself, whose defaults stand for a client without that part. The plugged object must stay
// alive until another is plugged; null unplugs.
template <class T>
class Pluggable {
public:
    static T& Current() {
        static T unplugged;
        return plugged ? *plugged : unplugged;
    }
    static void Plug(T* object) { plugged = object; }

private:
    static inline T* plugged = nullptr;
};
