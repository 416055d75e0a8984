#pragma once
// A Bitmap as an uncompressed bottom-up BMP file with the 40-byte header, keeping its depth,
// its colour table and (at 16 and 32 bits) its bit-field masks.

#include <cstdio>

#include "image/ByteBuffer.h"

class Bitmap;

// The whole file in memory.
ByteBuffer WriteBmp(const Bitmap& bitmap);
// The headers, then each row straight from the bitmap into file: no copy of the picture is
// made. False when a write fails.
bool WriteBmpFile(const Bitmap& bitmap, std::FILE* file);
