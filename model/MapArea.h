#pragma once
// One clickable area of a map: its shape and geometry in picture pixels, the link attributes of its
// AREA tag, the region used for hit testing and outlining, and the working fields of the editor.
// Text fields hold UTF-8; their capacities (TextCapacity) are enforced by the setters, and anything
// else that writes them cuts with CutToCapacity.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/AreaShape.h"
#include "model/PageSource.h"
#include "platform/Geometry.h"
#include "platform/Region.h"

struct AppSettings;
class Canvas;

struct MapArea {
    static constexpr int32_t MaxPoints = 50;
    using PointArray = std::array<Point, MaxPoints>;

    std::string url;     // written as HREF
    std::string alt;
    std::string target;
    std::string title;
    std::string other;   // further attributes, written into the tag verbatim
    int32_t marksShown = 0;   // the XOR-drawn selection marks are on screen
    int32_t markSize = 5;     // half-size of one selection mark
    int32_t pointCount = 0;   // entries of points in use, never above MaxPoints
    PointArray points{};
    std::optional<PointArray> savedPoints;   // taken when a vertex drag starts
    Rect savedBounds;                        // region box when a resize of a Rect or Circle starts
    AreaShape shape = AreaShape::None;
    Rect bounds;          // Rect as drawn or read (never reordered); Circle: its bounding square
    std::optional<Region> region;
    Rect regionBox;
    Rect moveLimit;       // empty means no limit
    int32_t radius = 0;   // Circle; 0 until read or first written
    int32_t activeVertex = -1;
    Canvas* dc = nullptr;                 // not owned: the surface outlines and marks are drawn into
    Point dragAnchor;
    int32_t activeHandle = 0;
    AppSettings* settings = nullptr;      // not owned: the one settings record
    int32_t rubberLine = 1;
    int32_t frameWidth = 1;
    AreaSource source;                    // the tag the area was read from, if any

    MapArea();
    ~MapArea();
    MapArea(MapArea&&) = delete;
    MapArea& operator=(const MapArea&) = delete;
    MapArea& operator=(MapArea&&) = delete;

    // A new area that shares no owned object with this one (own points, saved points and region);
    // activeHandle starts at 0. Links (dc, settings) are copied as links.
    std::unique_ptr<MapArea> Copy() const;

    // Starts a new drawing: no points, no region, no saved points.
    void ResetGeometry();

    // Rebuilds region from the current geometry: Rect a rectangle of bounds, Circle the ellipse
    // inscribed in bounds, Poly the polygon of the pointCount points; no region otherwise.
    void RebuildRegion();

    void SetUrl(std::string_view text);
    void SetAlt(std::string_view text);
    void SetTarget(std::string_view text);
    void SetTitle(std::string_view text);
    void SetOther(std::string_view text);
    const std::string& GetUrl() const { return url; }
    const std::string& GetAlt() const { return alt; }
    const std::string& GetTarget() const { return target; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetOther() const { return other; }

    void SetShapeDefault() { shape = AreaShape::Default; }
    AreaShape GetShape() const { return shape; }
    bool IsPolygon() const { return shape == AreaShape::Poly; }

    // Links the settings; a record given also sets frameWidth to its borderSize.
    void AttachSettings(AppSettings* newSettings);

    // Number of MapArea objects alive in the process. Ownership is a promise of this model (a list
    // destroys its areas or leaves them alone), and this count lets the tests see it kept.
    static int32_t LiveCount() { return liveCount.load(); }

private:
    MapArea(const MapArea&);   // through Copy() only: it adjusts the copy

    static inline std::atomic<int32_t> liveCount{0};
};
