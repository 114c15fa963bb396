// Picture files as a camera or another program writes them.
#pragma once

#include <cstdint>
#include <string_view>

#include <stb_image_write.h>

#include "engine/core/Bytes.h"
#include "engine/graphics/Bitmap.h"

inline Bytes EncodeJpeg(Bitmap picture) {
    Bytes file;
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<Bytes*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    picture.FlipVertically();
    stbi_write_jpg_to_func(append, &file, picture.Width(), picture.Height(), 4, picture.Pixels().data(), 85);
    return file;
}

// The JPEG with an Exif record that gives its orientation, as a camera writes it after the start of the file, in
// Intel's byte order or, with `motorola`, in Motorola's.
inline Bytes WithOrientation(const Bytes& jpeg, int orientation, bool motorola = false) {
    const auto number = [motorola](Bytes& into, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (motorola ? size - 1 - i : i);
            into.push_back(static_cast<uint8_t>(value >> shift));
        }
    };
    Bytes exif;
    for (const char c : std::string_view("Exif\0\0", 6)) exif.push_back(static_cast<uint8_t>(c));
    for (const char c : std::string_view(motorola ? "MM" : "II")) exif.push_back(static_cast<uint8_t>(c));
    number(exif, 42, 2);
    number(exif, 8, 4);  // the first directory follows the header
    number(exif, 1, 2);  // of one entry: the orientation, a short
    number(exif, 0x0112, 2);
    number(exif, 3, 2);
    number(exif, 1, 4);
    number(exif, static_cast<uint32_t>(orientation), 2);
    number(exif, 0, 2);
    number(exif, 0, 4);  // and no directory after it

    const size_t length = exif.size() + 2;
    Bytes file(jpeg.begin(), jpeg.begin() + 2);
    for (const uint8_t byte :
         {uint8_t{0xFF}, uint8_t{0xE1}, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)})
        file.push_back(byte);
    file.insert(file.end(), exif.begin(), exif.end());
    file.insert(file.end(), jpeg.begin() + 2, jpeg.end());
    return file;
}
