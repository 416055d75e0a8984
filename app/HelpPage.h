#pragma once
// Where the program's help page lies: installed under the data folder beside the program's
// folder (<prefix>/share/zonewright), or in the build tree the same way.

#include <QString>

// The help page of the running program.
QString HelpPagePath();
// The help page for a program in programDir: the first candidate that exists, else the
// installed location.
QString HelpPagePathFrom(const QString& programDir);
