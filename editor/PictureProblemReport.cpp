/*
 * Gathers picture failures into one message, with the current report reachable through a file-wide
 * pointer. Reports nest: each remembers the one active before it and restores it on destruction,
 * so they must be destroyed in reverse order of creation.
 */
#include "editor/PictureProblemReport.h"

#include "platform/TextCatalog.h"

namespace {
PictureProblemReport* active = nullptr;
}  // namespace

PictureProblemReport::PictureProblemReport() : outer_(active)
{
    active = this;
}

PictureProblemReport::~PictureProblemReport()
{
    active = outer_;
}

PictureProblemReport* PictureProblemReport::Active()
{
    return active;
}

std::string PictureProblemReport::Line(const std::string& mapName, const std::string& path,
                                       const PictureStatus& status)
{
    const std::string reason =
        status ? Translated("PictureProblemReport", "cannot be found") : DescribePictureFailure(status);
    return FillIn(Translated("PictureProblemReport", "Map %1: \"%2\": %3."), {mapName, path, reason});
}

void PictureProblemReport::Add(const std::string& mapName, const std::string& path,
                               const PictureStatus& status)
{
    lines_.push_back(Line(mapName, path, status));
}

std::string PictureProblemReport::Message() const
{
    // An empty report would still get the plural heading, so Empty() tells whether there is
    // anything to show.
    std::string text =
        lines_.size() == 1
            ? Translated("PictureProblemReport", "The picture of a map cannot be shown:\n")
            : Translated("PictureProblemReport", "The pictures of these maps cannot be shown:\n");
    // The newline before each line, after the heading's own, leaves a blank line under the
    // heading.
    for (const std::string& line : lines_)
        text += "\n" + line;
    return text;
}
