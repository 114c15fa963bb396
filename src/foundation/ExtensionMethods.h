#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

class Button;

// Small helpers over the engine's types.
class ExtensionMethods {
public:
    // Like the engine's Call, with an answer: whether there was a callback, or else its result (a default without one).
    template <class Result, class... Params, class... Args>
    static auto Call(std::function<Result(Params...)> callback, Args&&... args) {
        if constexpr (std::is_void_v<Result>) {
            if (callback) callback(std::forward<Args>(args)...);
            return callback != nullptr;
        } else {
            return callback ? callback(std::forward<Args>(args)...) : Result();
        }
    }

    // The routine outlives its caller and the scene.
    static Subscription StartRoutine(Routine routine) { return Routine::Run(nullptr, std::move(routine)); }
    static void StopRoutine(const Subscription& routine) { routine.Cancel(); }

    // Towards zero.
    static Vec2i ToVector2Int(Vec2 v) { return Vec2i(v); }
    static bool IsEqualTo(const Color& a, const Color& b) { return a == b; }

    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec2 Mul(Vec2 a, Vec2 b) { return a * b; }
    static Vec2 Div(Vec2 a, Vec2 b) { return a / b; }
    static Vec2 SwapY(Vec2 v) { return {v.x, -v.y}; }

    static Vec2 GetPivotRate(const Sprite& sprite) { return sprite.Pivot(); }
    static Rect GetGlobalRect(const Node& panel, float resolutionRatio) {
        const Rect rect = panel.WorldRect();
        return {rect.min / resolutionRatio, rect.max / resolutionRatio};
    }

    // For a button whose own node has an Image, which shows the usual sprite now. A state without one keeps that.
    static void SetSpriteState(Button& button, Sprite pressed, Sprite disabled);
    static void SetPressedSprite(Button& button, Sprite pressed) { SetSpriteState(button, std::move(pressed), {}); }

    template <class T>
    static T* GetOrAddComponent(Node& node) {
        T* present = node.Get<T>();
        return present ? present : node.Add<T>();
    }

    template <class List>
    static void Swap(List& list, size_t a, size_t b) {
        std::swap(list.at(a), list.at(b));
    }
};
