#pragma once
// How the program's preferences ask pictures to be loaded: every load a user starts (a map
// window's, Map Properties' check, the command-line tool's) goes through this one reading.

#include "image/Picture.h"
#include "model/AppSettings.h"

inline PictureOptions PictureOptionsFor(const AppSettings& settings)
{
    PictureOptions options;
    options.jpegColours = settings.reduceJpegColours != 0 ? JpegColours::Reduce256 : JpegColours::Full;
    return options;
}
