/*
 * Spreads a value over the pieces by setting each one's fill amount between 0 and 1.
 */
#include "ui/widgets/PieceFillGauge.h"

REGISTER_COMPONENT(PieceFillGauge);

void PieceFillGauge::InitGauge() {
    for (Image* piece : fillGauges) {
        if (piece->fill == Image::Fill::None) piece->fill = Image::Fill::Horizontal;
    }
}

void PieceFillGauge::GaugeUpdate(int current, int max) {
    // With a max of 100 and four pieces, each stands for 25; a current of 60 gives 2.4, so two are
    // full and the third is at 0.4.
    const int perPiece = max / std::max(1, fillGauges.size());
    Fill(static_cast<float>(current) / std::max(1, perPiece));
}

void PieceFillGauge::GaugeUpdate(int current, std::span<const int> thresholds) {
    for (int i = 0; i < fillGauges.size(); ++i) {
        // Three thresholds drive two pieces; further ones stay empty.
        const bool covered = i + 1 < std::ssize(thresholds);
        fillGauges[i]->fillAmount = covered ? InverseLerp(thresholds[i], thresholds[i + 1], current) : 0;
    }
}

void PieceFillGauge::Fill(float pieces) {
    for (int i = 0; i < fillGauges.size(); ++i) fillGauges[i]->fillAmount = Clamp01(pieces - i);
}
