#pragma once
// Opening a page (the help page, the bug-report and web pages) in the desktop's web browser: the
// program the desktop starts for web links. Not whatever it associates with the page's file
// type: on some desktops a local ".html" file goes to an HTML editor. Only when no browser is
// known, or none of the known ones starts, does the file association serve.

#include <QStringList>
#include <QUrl>

class DesktopAccess;

// The desktop entries of the web browsers the desktop names, most preferred first: its default
// web browser, then the handlers of https and http links. Each is a path to an existing entry.
QStringList WebBrowserEntries(DesktopAccess& desktop);

// Opens the address in the first of those browsers that starts, else by the association;
// true when something was started.
bool OpenInWebBrowser(const QUrl& url, DesktopAccess& desktop);
