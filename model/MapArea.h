#pragma once
// One clickable area of a map as a plain value: its shape and geometry in picture pixels and the
// link attributes of its AREA tag. Nothing of how an editor shows or drags it lives here: the
// editor keeps that, and a map's areas change only through its MapDocument.
// Text fields hold UTF-8; their capacities (TextCapacity) are enforced by the setters, and anything
// else that writes them cuts with CutToCapacity.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/AreaShape.h"
#include "model/CompactText.h"
#include "model/PageSource.h"
#include "platform/Geometry.h"
#include "platform/Region.h"

struct MapArea {
    // The most vertices a polygon holds: the user draws no more, and the reader keeps a page's
    // first ones (its COORDS text, kept in source, still holds them all).
    static constexpr int32_t MaxPoints = 50;

    CompactText url;  // written as HREF
    CompactText alt;
    CompactText target;
    CompactText title;
    CompactText other;  // further attributes, written into the tag verbatim
    AreaShape shape = AreaShape::None;
    Rect bounds;                // Rect as drawn or read (never reordered); Circle: its bounding square
    int32_t radius = 0;         // Circle as read; the writer works it out from bounds
    std::vector<Point> points;  // Poly: the vertices in drawing order
    AreaSource source;          // the tag the area was read from, if any

    int32_t PointCount() const { return int32_t(points.size()); }

    // The region of the current geometry: Rect a rectangle of bounds, Circle the ellipse
    // inscribed in bounds, Poly the polygon of the points; empty for other shapes.
    Region BuildRegion() const;
    // Whether the shape has a geometry at all (Rect, Circle, Poly).
    bool HasGeometry() const;

    void SetUrl(std::string_view text);
    void SetAlt(std::string_view text);
    void SetTarget(std::string_view text);
    void SetTitle(std::string_view text);
    void SetOther(std::string_view text);
    const CompactText& GetUrl() const { return url; }
    const CompactText& GetAlt() const { return alt; }
    const CompactText& GetTarget() const { return target; }
    const CompactText& GetTitle() const { return title; }
    const CompactText& GetOther() const { return other; }

    void SetShapeDefault() { shape = AreaShape::Default; }
    AreaShape GetShape() const { return shape; }
    bool IsPolygon() const { return shape == AreaShape::Poly; }

    // The geometry (shape, bounds, radius, points) of from; the link attributes stay.
    void TakeGeometry(const MapArea& from);
    // The link attributes (url, alt, target, title, other) of from; the geometry stays.
    void TakeLinks(const MapArea& from);

    friend bool operator==(const MapArea&, const MapArea&) = default;
};
