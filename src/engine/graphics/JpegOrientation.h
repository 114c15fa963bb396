// Which way up a camera's JPEG stands: a camera keeps its sensor's rows and says in the file's Exif record how they are
// to be turned, and every viewer turns them so.
#pragma once

#include "engine/core/Bytes.h"

// As Exif numbers it: 1 as stored; 2 mirrored; 3 half a turn; 4 mirrored top to bottom; 5 mirrored across the diagonal
// from the top left; 6 a quarter turn clockwise; 7 mirrored across the other diagonal; 8 a quarter turn back. 1 where
// the file is no JPEG or says nothing of it.
int JpegOrientation(ByteView file);
