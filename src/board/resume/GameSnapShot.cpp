/*
 * Keeps, for each line of a stage, whether it is drawn and which block lies on it, both in memory
 * and in a file of fixed layout. LoadSnapShot has to come first: it opens the file, and fills
 * lineState if the content fits the picture. Save writes everything, whereas SetDrawLine patches
 * only the bytes that a finished line changes.
 */
#include "board/resume/GameSnapShot.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "foundation/TavikConverter.h"

namespace {

// The progress follows the 2-byte line count, and its 2 + 8 bytes end at startOffset, 12.
constexpr int kProgressOffset = 2;

}  // namespace

void GameSnapShot::Init() {
    SnapShot::Init();
    lineState.clear();
}

void GameSnapShot::LoadSnapShot(int stageTotalIdx, const FrameData* frameData) {
    Init();
    const StagePtr stage = frameData ? nullptr : DataMgr::GetBigStageData(stageTotalIdx);
    if (!frameData && !stage) return;
    const FrameData& picture = frameData ? *frameData : stage->frameData;

    const Bytes bytes =
        Open(std::to_string(stageTotalIdx), startOffset + SnapShotLineNode::nodeSize * picture.lineDatas.size());
    try {
        if (!bytes.empty()) Read(bytes, picture);
    } catch (const FormatError&) {
        // Some entries may have been read before the bad one, so all of them go.
        lineState.clear();
        playTime = 0;
        lastIdx = -1;
    }
}

void GameSnapShot::Read(ByteView bytes, const FrameData& picture) {
    size_t position = 0;
    // A different line count leaves lineState empty, as if nothing had been saved.
    if (TavikConverter::ByteToValue<int16_t>(bytes, position) != picture.AllLineCount()) return;
    ReadProgress(bytes, position, picture.AllLineCount());
    for (const LineData& line : picture.lineDatas) {
        SnapShotLineNode& state = lineState.emplace_back();
        state.isClear = TavikConverter::ByteToValue<uint8_t>(bytes, position) != 0;
        state.blocType = TavikConverter::ByteToValue<uint8_t>(bytes, position);
        state.lineInnerIdx = TavikConverter::ByteToValue<int16_t>(bytes, position);
        if (state.lineInnerIdx < 0 || state.lineInnerIdx >= std::ssize(line.linePoints)) {
            throw FormatError("a block lies off its line");
        }
    }
}

void GameSnapShot::Save() {
    Bytes bytes;
    TavikConverter::WriteStream(bytes, static_cast<int16_t>(lineState.size()));
    TavikConverter::WriteStream(bytes, Progress());
    for (const SnapShotLineNode& state : lineState) {
        TavikConverter::WriteStream(bytes, state.isClear);
        TavikConverter::WriteStream(bytes, state.blocType);
        TavikConverter::WriteStream(bytes, state.lineInnerIdx);
    }
    WriteAt(0, bytes);
}

void GameSnapShot::SetDrawLine(int idx) {
    if (!file.IsOpen() || idx < 0 || idx >= std::ssize(lineState)) return;
    lastIdx = static_cast<int16_t>(idx);
    lineState[idx].isClear = true;
    WriteAt(kProgressOffset, Progress());
    // isClear is the first byte of an entry: for index 5 it lies at 12 + 4 * 5 = 32.
    WriteAt(startOffset + SnapShotLineNode::nodeSize * idx, Bytes{1});
}

float GameSnapShot::GetProgress() const {
    // Avoids a division by zero when nothing was loaded.
    if (lineState.empty()) return 0;
    return static_cast<float>(std::ranges::count_if(lineState, &SnapShotLineNode::isClear)) / lineState.size();
}

void GameSnapShot::ClearDrawLine() {
    if (!file.IsOpen()) return;
    // Only the marks are reset; the blocks stay in their entries for the next play.
    for (SnapShotLineNode& state : lineState) state.isClear = false;

    // The result still shows this play's time, but the next play must not start from it.
    const int64_t finishedIn = std::exchange(playTime, 0);
    Save();
    playTime = finishedIn;
    CloseSnapShot();
}
