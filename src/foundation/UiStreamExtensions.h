#pragma once

#include "engine/core/Event.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"

// Keeps a label's text in step with a value, for as long as the label lives.
class UiStreamExtensions {
public:
    template <class T, class ToText>
    static Subscription SubscribeToText(Observable<T>& source, Label* label, ToText toText) {
        return source.Subscribe(label, [=](const T& value) { label->SetText(toText(value)); });
    }

    template <class T>
    static Subscription SubscribeToText(Observable<T>& source, Label* label) {
        return SubscribeToText(source, label, [](const T& value) { return FormatValue(value); });
    }
};
