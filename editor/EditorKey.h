#pragma once
// The keys the editing logic takes besides typed characters, as the window hands them on.

enum class EditorKey { Left, Right, Up, Down, Tab, BackTab, Escape };
