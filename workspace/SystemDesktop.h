#pragma once
// The desktop this program runs on: the xdg tools answer the queries, QStandardPaths names the
// application folders, QProcess starts programs, QDesktopServices follows the associations.

class DesktopAccess;

DesktopAccess& SystemDesktop();
