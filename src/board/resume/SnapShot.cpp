/*
 * Holds what the resume files share: finding and opening the file, writing at a position, and the
 * common progress fields. A loader calls Init before Open, so that no earlier file is still open,
 * and handles the FormatError that ReadProgress may throw.
 */
#include "board/resume/SnapShot.h"

#include "assets/AssetNames.h"
#include "engine/storage/Storage.h"
#include "foundation/TavikConverter.h"
#include "state/UserInfo.h"

namespace {

constexpr float kMsPerSecond = 1000;
// About 35 years in milliseconds.
constexpr int64_t kLongestPlayTime = int64_t{1} << 40;

}  // namespace

void SnapShot::Init() {
    CloseSnapShot();
    playTime = 0;
    lastIdx = -1;
}

void SnapShot::AddTime(float deltaTime) {
    // Each call is rounded by itself: 0.0166 s adds 17 ms.
    playTime += RoundToInt(deltaTime * kMsPerSecond);
}

std::filesystem::path SnapShot::PathOf(const std::string& name) {
    const std::optional<std::string> key = UserInfo::MakeRegistryKey(name);
    return key ? Storage::DataFolder() / AssetNames::GetEncryptPathName("SnapShot/" + *key) : "";
}

Bytes SnapShot::Open(const std::string& name, size_t length) {
    if (const std::filesystem::path path = PathOf(name); !path.empty()) file = SeekableFile(path);
    if (!file.IsOpen()) return {};

    Bytes bytes(length);
    if (file.Length() == std::ssize(bytes) && file.Read(bytes)) return bytes;
    // Reached on a wrong length or a failed read. Emptying the file first keeps old bytes from
    // outlasting the change of length.
    file.Resize(0);
    file.Resize(std::ssize(bytes));
    return {};
}

void SnapShot::WriteAt(int64_t position, ByteView bytes) {
    if (!file.IsOpen()) return;
    file.Seek(position);
    file.Write(bytes);
}

Bytes SnapShot::Progress() const {
    Bytes bytes;
    TavikConverter::WriteStream(bytes, lastIdx);
    TavikConverter::WriteStream(bytes, playTime);
    return bytes;
}

void SnapShot::ReadProgress(ByteView bytes, size_t& position, int entryCount) {
    // Both fields are set before they are checked, so whoever catches the error has to reset them.
    lastIdx = TavikConverter::ByteToValue<int16_t>(bytes, position);
    playTime = TavikConverter::ByteToValue<int64_t>(bytes, position);
    if (lastIdx < -1 || lastIdx >= entryCount) throw FormatError("the last entry is out of range");
    if (playTime < 0 || playTime > kLongestPlayTime) throw FormatError("the play time is out of range");
}
