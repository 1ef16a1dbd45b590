#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

// PNG snapshots of bitmaps, written by libpng. Every function throws
// std::runtime_error on failure, naming the file where there is one.
// Our windows draw in few colours, so a picture of up to 16 colours is
// written with a palette at 4 bits a pixel, one of up to 256 at 8 bits (the
// palette in the order the colours are first seen, rows unfiltered), and only
// a picture of more as 8-bit RGB with the Sub filter: smaller, and much less
// to deflate. The image data is deflated at zlib's fastest level.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);
// The same, from rows handed over one at a time, top first: `row(y)` is the
// `width` pixels of row y, read before the next call, so an image made of
// pieces is encoded where it lies, without a copy of it first. Each row is
// read once and kept as palette indexes, a byte a pixel; only a picture of
// more than 256 colours is read a second time, to be written as RGB. A row of
// another length throws std::invalid_argument.
using PngRowSource = std::function<std::span<const Rgb>(int y)>;
std::vector<std::uint8_t> EncodePng(int width, int height, const PngRowSource& row);
// The whole file or, on failure, an error naming it and what failed.
void WritePng(const std::string& path, const Bitmap& bitmap);
// Accepts any PNG (palette, grey, RGBA, 16-bit); alpha is dropped, not blended.
Bitmap DecodePng(std::span<const std::uint8_t> data);
Bitmap ReadPng(const std::string& path);
