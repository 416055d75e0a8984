/*
 * Maps each cursor kind the editing logic asks for to a stock Qt shape, falling back to the plain
 * arrow.
 */
#include "editor/qt/MapCursors.h"

QCursor CursorFor(CursorKind kind)
{
    switch (kind) {
    case CursorKind::Drawing: return QCursor(Qt::CrossCursor);       // "inscurs"
    case CursorKind::Moving: return QCursor(Qt::SizeAllCursor);      // "move4way"
    case CursorKind::Resizing: return QCursor(Qt::SizeFDiagCursor);  // "mehcurs"
    case CursorKind::Arrow: break;
    }
    return QCursor(Qt::ArrowCursor);
}
