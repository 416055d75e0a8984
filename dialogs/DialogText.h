#pragma once
// The records hold UTF-8 in std::string; the widgets hold QString.

#include <QString>
#include <string>
#include <string_view>

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string ToStdString(const QString& text)
{
    return text.toStdString();
}
