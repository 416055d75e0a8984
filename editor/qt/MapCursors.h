#pragma once
// The real cursors behind the kinds the editing logic asks for: a cross while drawing, the
// four-way arrow while moving, the diagonal double arrow while resizing.

#include <QCursor>

#include "editor/CursorKind.h"

QCursor CursorFor(CursorKind kind);
