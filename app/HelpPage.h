#pragma once
// Where the program's help page lies: installed under the data folder beside the program's
// folder (<prefix>/share/zonewright), or in the build tree the same way. The page comes in the
// user's language where there is one (zonwr_de.html beside zonwr.html), else in English.

#include <QString>
#include <QStringList>

// The help page of the running program, in the first language of the desktop's locale that has one.
QString HelpPagePath();
// The languages of the desktop's locale as the help pages are named: "de", "fr", in its order.
QStringList HelpPageLanguages();
// The help page for a program in programDir in the first of languages ("de", "fr") that has a
// page: the installed one before the one beside the program; then the English page the same way;
// with none at all, the installed English page.
QString HelpPagePathFrom(const QString& programDir, const QStringList& languages = {});
