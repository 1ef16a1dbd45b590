#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

// PNG snapshots of bitmaps (8-bit RGB). Every function throws
// std::runtime_error on failure, naming the file where there is one.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);
void WritePng(const std::string& path, const Bitmap& bitmap);
// Accepts any PNG (palette, grey, RGBA, 16-bit); alpha is dropped, not blended.
Bitmap DecodePng(std::span<const std::uint8_t> data);
Bitmap ReadPng(const std::string& path);
