#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

// PNG snapshots of bitmaps (8-bit RGB). Every function throws
// std::runtime_error on failure, naming the file where there is one.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);
// The same, from rows handed over one at a time, top first: `row(y)` is the
// `width` pixels of row y, read before the next call. So an image made of
// parts is encoded where it lies, without a copy of it first.
using PngRowSource = std::function<std::span<const Rgb>(int y)>;
std::vector<std::uint8_t> EncodePng(int width, int height, const PngRowSource& row);
void WritePng(const std::string& path, const Bitmap& bitmap);
// Accepts any PNG (palette, grey, RGBA, 16-bit); alpha is dropped, not blended.
Bitmap DecodePng(std::span<const std::uint8_t> data);
Bitmap ReadPng(const std::string& path);
