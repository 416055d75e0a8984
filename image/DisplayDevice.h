#pragma once
// What a picture needs to know about the display it will be shown on. No display of this
// program works through a hardware palette, so callers normally pass a default one (or none).

struct DisplayDevice {
    bool paletteBased = false;
};
