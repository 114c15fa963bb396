/*
 * Keeps the freely drawn paths of one stage, each in a record of fixed size and place.
 * LoadSnapShot lays the records out before it reads the file, since their lengths come from the
 * picture's lines. A path takes the first free record of its length, so a record does not tell
 * which line the path was drawn for. Drawing and removing rewrite one record in place, while the
 * stage number at the front is written only by Save and SaveReset.
 */
#include "board/resume/LineModeSnapShot.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "foundation/TavikConverter.h"

namespace {

// The progress follows the 4-byte stage number, and its 2 + 8 bytes end at startOffset, 14.
constexpr int kProgressOffset = 4;
constexpr int32_t kNoStage = -1;
constexpr int32_t kLargestId = 1 << 30;
constexpr int kRecordOverhead = 8;  // the path's number and the end mark

}  // namespace

void LineModeSnapShot::Init() {
    SnapShot::Init();
    lineInfos.clear();
}

void LineModeSnapShot::LoadSnapShot(int stageTotalIdx, const FrameData* frameData) {
    Init();
    const StagePtr stage = frameData ? nullptr : DataMgr::GetStageData(stageTotalIdx);
    if (!frameData && !stage) return;
    const FrameData& picture = frameData ? *frameData : stage->frameData;

    mapID = stageTotalIdx;
    int64_t length = startOffset;
    for (const LineData& line : picture.lineDatas) {
        // The cells are sized here because Read takes from them how many to read, and SetDrawInfo
        // which paths fit.
        lineInfos.push_back({.position = length, .line = Cells(line.linePoints.size())});
        length += std::ssize(line.linePoints) * int{sizeof(Coordinate)} + kRecordOverhead;
    }

    const Bytes bytes = Open("LM", length);
    try {
        if (!bytes.empty()) Read(bytes, picture);
    } catch (const FormatError& error) {
        Log::Error("읽기실패:{}", error.what());
        StartAfresh();
    }
}

void LineModeSnapShot::StartAfresh() {
    // Positions and cell counts stay, so the records can be filled again.
    for (LineInfo& record : lineInfos) record.id = 0;
    playTime = 0;
    lastIdx = -1;
}

void LineModeSnapShot::Read(ByteView bytes, const FrameData& picture) {
    size_t position = 0;
    // Under another stage's number the records stay free and the rest of the file is not read.
    if (TavikConverter::ToInt(bytes, position) != mapID) return;
    ReadProgress(bytes, position, picture.AllLineCount());

    const auto offGrid = [&](Coordinate cell) {
        return cell.x < 0 || cell.y < 0 || cell.x >= picture.width || cell.y >= picture.height;
    };
    for (LineInfo& record : lineInfos) {
        const int32_t id = TavikConverter::ToInt(bytes, position);
        record.line = TavikConverter::ByteToStructs<Coordinate>(bytes, position, record.line.size());
        if (TavikConverter::ToInt(bytes, position) != endCheckSum) throw FormatError("a record has no end mark");
        if (id <= 0) continue;
        // Records not yet read have id 0, so Find meets only earlier ones here. The id is stored
        // last, once the record has passed its checks.
        if (id > kLargestId || Find(id)) throw FormatError("a path has a wrong number");
        if (std::ranges::any_of(record.line, offGrid)) throw FormatError("a path leaves the board");
        record.id = id;
    }
}

void LineModeSnapShot::Save() {
    // The stage goes in last, so that a file which is only half written is not taken for this stage's.
    SaveReset();
    WriteAt(kProgressOffset, Progress());
    for (const LineInfo& record : lineInfos) WriteRecord(record);
    WriteAt(0, TavikConverter::StructureToByte(mapID));
}

void LineModeSnapShot::WriteRecord(const LineInfo& record) {
    Bytes bytes = TavikConverter::StructureToByte(record.id);
    for (const Coordinate cell : record.line) TavikConverter::WriteStream(bytes, cell);
    TavikConverter::WriteStream(bytes, endCheckSum);
    WriteAt(record.position, bytes);
}

void LineModeSnapShot::SaveReset() {
    // The records stay in the file, but Read stops at this number. mapID is untouched, so a later
    // Save puts the stage back.
    WriteAt(0, TavikConverter::StructureToByte(kNoStage));
}

LineModeSnapShot::LineInfo* LineModeSnapShot::Find(int id) {
    // An id of 0 would match a free record, so callers have to pass ids from 1 upward.
    const auto record = std::ranges::find(lineInfos, id, &LineInfo::id);
    return record == lineInfos.end() ? nullptr : &*record;
}

void LineModeSnapShot::SetDrawInfo(const DrawInfo& drawInfo) {
    const auto record = std::ranges::find_if(
        lineInfos, [&](const LineInfo& free) { return free.id <= 0 && free.line.size() == drawInfo.draws.size(); });
    if (!file.IsOpen() || record == lineInfos.end()) return;
    if (Find(drawInfo.id)) return Log::Error("Overlap {}", drawInfo.id);

    record->id = drawInfo.id;
    record->line = drawInfo.draws;
    lastIdx = static_cast<int16_t>(record - lineInfos.begin());
    WriteAt(kProgressOffset, Progress());
    WriteRecord(*record);
}

void LineModeSnapShot::RemoveDrawInfo(const DrawInfo& drawInfo) {
    if (!file.IsOpen()) return;
    LineInfo* record = Find(drawInfo.id);
    if (!record) return Log::Error("Error LineModeSnapshot");
    // The old cells remain in the record; the id alone marks it as free.
    record->id = 0;
    WriteRecord(*record);
}

void LineModeSnapShot::ClearDrawLine() {
    if (!file.IsOpen()) return;
    // Changed before Save, which writes mapID as the file's stage number.
    mapID = kNoStage;
    Save();
    CloseSnapShot();
}
