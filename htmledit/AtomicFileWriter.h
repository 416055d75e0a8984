#pragma once
// Replacing a user's file without ever leaving it half written: the bytes go into a temporary file
// beside it, which is renamed over the file only when every write and the flush went through.

#include <QString>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QSaveFile;

struct FileWriteResult {
    bool ok = false;
    QString error;  // the reason, for the user, when not ok
};

// Writes the pieces one after another into path, atomically. Each write's count and the flush are
// checked, because on a full disk the commit alone has been seen to keep a truncated file and
// answer success; any shortfall cancels the save and the old file stays as it was.
FileWriteResult WriteFileAtomically(const QString& path, const std::vector<std::string_view>& pieces);

// Makes the QSaveFile a write goes through. Tests install one whose writes run out of room.
using SaveFileMaker = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

// Installs maker for as long as the object lives; the ordinary QSaveFile comes back after.
class ScopedSaveFileMaker {
public:
    explicit ScopedSaveFileMaker(SaveFileMaker maker);
    ~ScopedSaveFileMaker();
    ScopedSaveFileMaker(const ScopedSaveFileMaker&) = delete;
    ScopedSaveFileMaker& operator=(const ScopedSaveFileMaker&) = delete;

private:
    SaveFileMaker previous_;
};
