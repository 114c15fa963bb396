// An amount of a currency in the state bar, which counts up to a gain and drops to a loss at once.
#pragma once

#include <cstdint>

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class CurrencyCounter : public Component {
public:
    void Show(int64_t amount);
    void CountUp(int64_t from, int64_t to);

private:
    Routine Count(int64_t now, int64_t target);
    void Write(int64_t amount);

    Child<Label> txtCount{this, "txtCount"};
    Subscription counting;
};
