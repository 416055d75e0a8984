#pragma once
// The settings an area is drawn and checked with: its own link, or the program's record for
// an area that was never given one.

#include "model/AppSettings.h"
#include "model/MapArea.h"

inline const AppSettings& SettingsOf(const MapArea& area)
{
    return area.settings != nullptr ? *area.settings : appSettings;
}
