// Records as streams of the published binary format MS-NRBF. Most code goes through TavikConverter.
#pragma once

#include "engine/core/Bytes.h"
#include "foundation/records/RecordType.h"

class Nrbf {
public:
    static Bytes Write(const RecordType& type, const void* record);

    // Fills the record's members by name: those the stream lacks keep their values, those the record lacks are
    // skipped. Only declared types are ever built, and all work is bounded by the stream's length. Bytes after the end
    // record are ignored. Throws FormatError.
    static void Read(ByteView stream, const RecordType& type, void* record);
};
