#pragma once
// The program's version numbers and the way they are shown.

#include <QString>

// The version numbers built into the program, as the version resource wrote them.
inline constexpr const char* kProductVersion = "1,0,0,1";
inline constexpr const char* kFileVersion = "5,17,20,0";

// Splits the text at "," into four numbers (a missing or non-numeric part counts 0) and prints
// them as "%d.%d.%d%d": the third and fourth run together, so "1,0,0,1" reads "1.0.01".
QString FormatVersionText(const QString& text);

// The program's version texts, "1.0.01" and "5.17.200".
QString GetProductVersionText();
QString GetFileVersionText();
