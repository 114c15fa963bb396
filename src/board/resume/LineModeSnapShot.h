// The resume file of the line world: the stage, the progress, and for each line of the picture a record with room for
// one path of its length.
#pragma once

#include <vector>

#include "board/model/DrawInfo.h"
#include "board/resume/SnapShot.h"

class LineModeSnapShot : public SnapShot {
public:
    static constexpr int startOffset = 14;
    static constexpr int32_t endCheckSum = 1234567;

    struct LineInfo {
        int32_t id = 0;  // of the path; 0 or less: none
        int64_t position = 0;
        Cells line;
    };

    void Init() override;
    void Save() override;
    void LoadSnapShot(int stageTotalIdx, const FrameData* frameData = nullptr) override;
    // The file no longer matches any stage.
    void SaveReset();
    // Forgets the paths and the play time that were loaded; in memory only, until the next Save.
    void StartAfresh();

    void SetDrawInfo(const DrawInfo& drawInfo);
    void RemoveDrawInfo(const DrawInfo& drawInfo);
    // In memory only, until the next Save.
    void RemoveDrawInfo(int idx) { lineInfos.at(idx).id = 0; }
    // The stage is cleared: the file matches no stage, and is closed.
    void ClearDrawLine();

    std::vector<LineInfo> lineInfos;
    int32_t mapID = -1;

private:
    void Read(ByteView bytes, const FrameData& picture);
    void WriteRecord(const LineInfo& record);
    LineInfo* Find(int id);
};
