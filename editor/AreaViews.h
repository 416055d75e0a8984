#pragma once
// What the editor keeps beside each area of its map to show and hit-test it: the region of its
// geometry, with the region's box, and the outline width it was given. The views follow the
// document's change notices, so they are always in step with the list, index for index.

#include <cstdint>
#include <vector>

#include "model/MapObserver.h"
#include "platform/Geometry.h"
#include "platform/Region.h"

struct ImageMap;
struct MapArea;

struct AreaView {
    Region region;
    Rect box;                // the region's box
    int32_t frameWidth = 1;  // the border size when the area came to the map
};

class AreaViews : public MapObserver {
public:
    // Views of every area the map holds now, outlined at the current border size.
    void Rebuild(const ImageMap& map);
    void MapChanged(const MapChange& change) override;

    const AreaView& operator[](size_t index) const { return views_[index]; }
    size_t size() const { return views_.size(); }

    // The next area to come in from an insert takes this width instead of the border size (a
    // drawn area keeps the width it was drawn with).
    void SetNextFrameWidth(int32_t width) { nextFrameWidth_ = width; }

private:
    static AreaView ViewOf(const MapArea& area, int32_t frameWidth);

    std::vector<AreaView> views_;
    int32_t nextFrameWidth_ = 0;
};
