#pragma once
// The pictures of a page's maps that could not be shown, gathered while the page's map windows
// open, so that one message lists them all instead of one box per map. While a report exists
// it is the active one; a map window opened without one reports its own picture alone.

#include <string>
#include <vector>

#include "image/PictureStatus.h"

class PictureProblemReport {
public:
    PictureProblemReport();
    ~PictureProblemReport();
    PictureProblemReport(const PictureProblemReport&) = delete;
    PictureProblemReport& operator=(const PictureProblemReport&) = delete;

    // The report being gathered now, or null.
    static PictureProblemReport* Active();

    // status Ok means the file is not there at all.
    void Add(const std::string& mapName, const std::string& path, const PictureStatus& status);
    bool Empty() const { return lines_.empty(); }
    // One line per map: "name: "path" cannot be found" or the load's reason.
    std::string Message() const;

    // The line of one map, also what a lone window says.
    static std::string Line(const std::string& mapName, const std::string& path, const PictureStatus& status);

private:
    PictureProblemReport* outer_;
    std::vector<std::string> lines_;
};
