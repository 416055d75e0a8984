#include "workspace/PagePath.h"

#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <system_error>

std::string CanonicalPagePath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return (canonical.isEmpty() ? path : canonical).toStdString();
}

// Where the file system folds letter case, two spellings of one file keep their own canonical
// paths: only the file system can tell that they lead to the same file.
bool SamePagePath(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    if (a == b)
        return true;
    const QString first = QString::fromStdString(CanonicalPagePath(QString::fromStdString(a)));
    const QString second = QString::fromStdString(CanonicalPagePath(QString::fromStdString(b)));
    if (first == second)
        return true;
    if (first.compare(second, Qt::CaseInsensitive) != 0)
        return false;
    std::error_code error;
    return std::filesystem::equivalent(first.toStdString(), second.toStdString(), error);
}
