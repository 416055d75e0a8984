#include "workspace/PagePath.h"

#include <QFileInfo>
#include <QString>

std::string CanonicalPagePath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return (canonical.isEmpty() ? path : canonical).toStdString();
}

bool SamePagePath(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    if (a == b)
        return true;
    return CanonicalPagePath(QString::fromStdString(a)) == CanonicalPagePath(QString::fromStdString(b));
}
