// A file from which a long stage is resumed. It stays open during play and is updated in place, in little-endian
// fields. A damaged one starts the stage afresh, and nothing is written while none is open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "data/FrameData.h"
#include "engine/storage/SeekableFile.h"

class SnapShot {
public:
    virtual ~SnapShot() = default;

    // Closes the file and forgets what was loaded.
    virtual void Init();
    virtual void Save() = 0;
    // Without a picture, that of the stage is looked up.
    virtual void LoadSnapShot(int stageTotalIdx, const FrameData* frameData = nullptr) = 0;
    void CloseSnapShot() { file.Close(); }

    void AddTime(float deltaTime);

    // Where the signed-in player's file of that name lies; empty when the player can have none.
    static std::filesystem::path PathOf(const std::string& name);

    int64_t playTime = 0;  // ms
    int16_t lastIdx = -1;  // the entry written last

protected:
    // The file's bytes. When it is not of that length it is given it, and the answer is empty.
    Bytes Open(const std::string& name, size_t length);
    void WriteAt(int64_t position, ByteView bytes);

    // lastIdx and playTime, as both files hold them. Reading throws FormatError for values that can't be.
    Bytes Progress() const;
    void ReadProgress(ByteView bytes, size_t& position, int entryCount);

    SeekableFile file;
};
