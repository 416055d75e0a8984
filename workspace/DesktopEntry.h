#pragma once
// A desktop entry (a .desktop file) as far as starting the program it names with one address:
// the keys of its [Desktop Entry] group that say how, and its Exec line split into a command
// line with the field codes filled in.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

struct DesktopEntry {
    QString exec;     // the Exec value, its escapes undone
    QString tryExec;  // a program that must exist for the entry to count; empty: none
    bool hidden = false;
};

// The entry in the file; none when the file cannot be read or its [Desktop Entry] group has no
// Exec key.
std::optional<DesktopEntry> ReadDesktopEntry(const QString& path);

// The program and arguments that open url, from an Exec value: %u and %U become the address,
// %f and %F the local path of a local file (the address otherwise), %% a percent sign; the
// other field codes are dropped. An Exec line with no code for the address gets it as its
// last argument. Empty when the line cannot be split (an unclosed quote) or names no program.
QStringList CommandLineFor(const QString& exec, const QUrl& url);

// Whether the entry's TryExec program (if it names one) is there: an absolute path that is
// executable, or a name found on the PATH.
bool TryExecFound(const DesktopEntry& entry);
