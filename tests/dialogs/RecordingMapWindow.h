#pragma once
// A stand-in for the map window that records the calls the dialogs queue for it, so the tests can
// see what a dialog asks of the map window without one being built.

#include <vector>

#include "workspace/MapChild.h"

class RecordingMapWindow : public MapChild {
    Q_OBJECT
public:
    enum class Call { ReloadPicture, MapNameChanged };

    using MapChild::MapChild;
    ImageMap* OwnedMap() const override { return nullptr; }
    void ReloadPicture() override { calls.push_back(Call::ReloadPicture); }
    void MapNameChanged() override { calls.push_back(Call::MapNameChanged); }

    // Delivers what was queued for the window so far.
    void DeliverPosted();
    bool Received(Call call) const;

    std::vector<Call> calls;
};
