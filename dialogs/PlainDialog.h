#pragma once
// How the program's dialogs sit on the desktop: a title bar with the caption and a close button
// (which cancels), nothing to minimise or maximise. Qt's X11 platform, given a customised
// window that names none of its buttons, lets the window manager offer every window function,
// minimise and maximise included; naming the close button limits them to close, move and
// resize.

#include <Qt>

constexpr Qt::WindowFlags kPlainDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
