#pragma once
// Resizing the selected area by one of its handles: a corner of a rectangle, a side middle of
// a circle (the opposite sides stay, so the ellipse stretches), or one polygon vertex. A resize
// that ends too small is put back with a message. The whole resize is one step of the history.
// p is in picture coordinates; the press that begins a resize is the pointer in content
// coordinates (the same numbers at 100 %), since its handle is hit on screen.

#include <string>

#include "platform/Geometry.h"
#include "platform/TextCatalog.h"

class MapEditor;

inline const std::string kResizedAreaTooSmall =
    ZW_TEXT("CoreTexts", "Area is smaller than minimum configured size");
inline const std::string kResizeStepName = ZW_TEXT("CoreTexts", "Resize Area");

void BeginResize(MapEditor& editor, Point pointerContent);
void ResizeAreaTo(MapEditor& editor, Point p);
void EndResize(MapEditor& editor);
