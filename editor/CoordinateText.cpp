/*
 * Turns typed numbers into an area's geometry and files the result as one step of the history. The
 * text becomes a flat list of numbers, which is checked by count and range for the shape the area
 * already has, then written into a copy. The document is given that copy only after every check
 * has passed, so a refusal leaves both map and history as they were.
 */
#include "editor/CoordinateText.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "editor/EditHistory.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "model/MapArea.h"
#include "model/MapDocument.h"

namespace {

// Only digits and an optional leading minus make a number; the rest separates them.
std::optional<std::vector<int32_t>> NumbersOf(std::string_view text)
{
    std::vector<int32_t> numbers;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Separators may repeat, so "1,,2" reads as 1 and 2; blank text gives an empty list, which
        // every shape's count check refuses.
        if (c == ',' || c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // from_chars takes no leading plus and reports a number beyond int32_t as an error, so
        // both are refused here.
        if (error != std::errc() || end == text.data() + i)
            return std::nullopt;
        i = size_t(end - text.data());
        if (i < text.size() && text[i] != ',' && text[i] != ' ' && text[i] != '\t')
            return std::nullopt;  // "12px", "1.5"
        numbers.push_back(value);
    }
    return numbers;
}

// Without a picture a point only has to be one a picture could hold.
constexpr int64_t kLargestWithoutPicture = 1'000'000;

// In 64 bits: a circle's corners lie a radius beyond any number typed.
bool Inside(const Rect& limit, int64_t x, int64_t y)
{
    if (limit.IsEmpty())
        return x >= 0 && y >= 0 && x <= kLargestWithoutPicture && y <= kLargestWithoutPicture;
    return x >= limit.left && x <= limit.right && y >= limit.top && y <= limit.bottom;
}

}  // namespace

std::optional<MapArea> WithTypedCoordinates(const MapArea& area, std::string_view text, const Rect& limit)
{
    const std::optional<std::vector<int32_t>> numbers = NumbersOf(text);
    if (!numbers)
        return std::nullopt;
    const std::vector<int32_t>& n = *numbers;
    MapArea changed = area;
    switch (area.shape) {
    case AreaShape::Rect:
        if (n.size() != 4 || n[0] >= n[2] || n[1] >= n[3] || !Inside(limit, n[0], n[1]) ||
            !Inside(limit, n[2], n[3]))
            return std::nullopt;
        changed.bounds = Rect{n[0], n[1], n[2], n[3]};
        return changed;
    case AreaShape::Circle: {
        if (n.size() != 3 || n[2] <= 0)
            return std::nullopt;
        const int64_t x = n[0], y = n[1], r = n[2];
        if (!Inside(limit, x - r, y - r) || !Inside(limit, x + r, y + r))
            return std::nullopt;
        // Inside has held both corners to limits that fit 32 bits, so narrowing loses nothing:
        // 100,80,30 gives the box 70,50,130,110.
        changed.bounds = Rect{int32_t(x - r), int32_t(y - r), int32_t(x + r), int32_t(y + r)};
        changed.radius = int32_t(r);
        return changed;
    }
    case AreaShape::Poly: {
        // The even count also keeps n[i + 1] within the list in the loop below.
        if (n.size() % 2 != 0 || n.size() < 6 || n.size() > size_t(2 * MapArea::MaxPoints))
            return std::nullopt;
        changed.points.clear();
        for (size_t i = 0; i < n.size(); i += 2) {
            if (!Inside(limit, n[i], n[i + 1]))
                return std::nullopt;
            changed.points.push_back(Point{n[i], n[i + 1]});
        }
        return changed;
    }
    case AreaShape::Default:
    case AreaShape::None: break;
    }
    return std::nullopt;
}

bool SetTypedCoordinates(MapEditor& editor, size_t index, std::string_view text)
{
    const auto& areas = editor.Map().Areas();
    if (index >= areas.size() || editor.State().dragMode != DragMode::None)
        return false;
    const std::optional<MapArea> typed = WithTypedCoordinates(areas[index], text, editor.Map().imageBounds);
    if (!typed)
        return false;
    // Without an open step the history would file this change under its general name for lone
    // changes.
    editor.History().BeginStep(kEditCoordinatesStepName);
    editor.Document().SetGeometry(index, *typed);
    editor.History().EndStep();
    editor.Host().Invalidate(true);
    return true;
}
