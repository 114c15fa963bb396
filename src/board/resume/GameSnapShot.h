// The resume file of one special stage: the line count, the progress, and four bytes for each line.
#pragma once

#include <vector>

#include "board/resume/SnapShot.h"

struct SnapShotLineNode {
    static constexpr int nodeSize = 4;
    static constexpr uint8_t kRock = 1;
    static constexpr uint8_t kHartCoin = 2;

    bool isClear = false;
    uint8_t blocType = 0;
    int16_t lineInnerIdx = 0;  // of the block's cell, within the line
};

class GameSnapShot : public SnapShot {
public:
    static constexpr int startOffset = 12;

    void Init() override;
    void Save() override;
    void LoadSnapShot(int stageTotalIdx, const FrameData* frameData = nullptr) override;

    void SetDrawLine(int idx);
    float GetProgress() const;
    // The stage is cleared: the file starts it afresh, and is closed.
    void ClearDrawLine();

    std::vector<SnapShotLineNode> lineState;  // empty when nothing was saved

private:
    void Read(ByteView bytes, const FrameData& picture);
};
