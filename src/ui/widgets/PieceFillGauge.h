// A gauge made of its images named "piece", which fill one after the other.
#pragma once

#include <span>

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"

class PieceFillGauge : public Component {
public:
    void InitGauge();
    void ResetGauge() { GaugeUpdate(0); }

    void GaugeUpdate(int current, int max);
    // Piece i covers thresholds[i] to thresholds[i + 1].
    void GaugeUpdate(int current, std::span<const int> thresholds);
    void GaugeUpdate(int count) { Fill(static_cast<float>(count)); }

protected:
    void OnLoad() override { InitGauge(); }

private:
    void Fill(float pieces);

    Children<Image> fillGauges{this, "piece"};
};
