#pragma once
// A Bitmap as the bytes of an uncompressed bottom-up BMP file with the 40-byte header, keeping
// its depth, its colour table and (at 16 and 32 bits) its bit-field masks.

#include "image/ByteBuffer.h"

class Bitmap;

ByteBuffer WriteBmp(const Bitmap& bitmap);
