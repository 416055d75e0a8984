/*
 * Each write asks one process-wide maker for its QSaveFile, and success is reported only after the
 * commit. ScopedSaveFileMaker swaps that maker and puts the former one back.
 */
#include "htmledit/AtomicFileWriter.h"

#include <QSaveFile>

namespace {

std::unique_ptr<QSaveFile> MakeOrdinarySaveFile(const QString& path)
{
    return std::make_unique<QSaveFile>(path);
}

SaveFileMaker& CurrentMaker()
{
    static SaveFileMaker maker = MakeOrdinarySaveFile;
    return maker;
}

FileWriteResult Failed(QSaveFile& file, bool opened)
{
    FileWriteResult result;
    // The text is taken before cancelWriting, which sets an error of its own.
    result.error = file.errorString();
    if (opened)
        file.cancelWriting();
    return result;
}

}  // namespace

FileWriteResult WriteFileAtomically(const QString& path, const std::vector<std::string_view>& pieces)
{
    std::unique_ptr<QSaveFile> file = CurrentMaker()(path);
    if (!file->open(QIODevice::WriteOnly))
        return Failed(*file, false);
    for (std::string_view piece : pieces) {
        const auto size = static_cast<qint64>(piece.size());
        // An empty view may carry a null pointer, so it never gets as far as write.
        if (size == 0)
            continue;
        if (file->write(piece.data(), size) != size)
            return Failed(*file, true);
    }
    if (!file->flush())
        return Failed(*file, true);
    if (!file->commit())
        return Failed(*file, false);  // a failed commit has dropped the temporary file
    FileWriteResult result;
    result.ok = true;
    return result;
}

ScopedSaveFileMaker::ScopedSaveFileMaker(SaveFileMaker maker) : previous_(std::move(CurrentMaker()))
{
    CurrentMaker() = std::move(maker);
}

ScopedSaveFileMaker::~ScopedSaveFileMaker()
{
    // Nested scopes must end in reverse order, or a maker already retired would be installed
    // again.
    CurrentMaker() = std::move(previous_);
}
