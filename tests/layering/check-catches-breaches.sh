#!/usr/bin/env bash
# Runs the include check over small trees that each break one rule, and over one that breaks none:
# the check must fail on each breach, name the file, and pass the clean tree.
set -uo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"/{platform,model,image,check,editor/qt,workspace,htmledit,dialogs,app}
    echo '#include <string>' > "$work/tree/model/Clean.h"
    echo '#include "model/Clean.h"' > "$work/tree/editor/Core.cpp"
    echo '#include "model/Clean.h"' > "$work/tree/check/Checker.cpp"
    echo '#include "check/Checker.h"' >> "$work/tree/editor/Core.cpp"
    echo '#include "workspace/Workspace.h"' > "$work/tree/htmledit/Window.cpp"
    echo '#include <QWidget>' > "$work/tree/workspace/Workspace.h"
    echo '#include "htmledit/Window.h"' > "$work/tree/app/Frame.cpp"
}

failures=0
expect() {
    local want="$1" file="$2" line="$3"
    make_tree
    if [ -n "$file" ]; then echo "$line" >> "$work/tree/$file"; fi
    output=$(bash "$check" "$work/tree" 2>&1)
    status=$?
    if [ "$want" = pass ] && [ "$status" -ne 0 ]; then
        echo "clean tree refused: $output"
        failures=1
    elif [ "$want" = fail ] && { [ "$status" -eq 0 ] || ! grep -q "$file" <<<"$output"; }; then
        echo "breach not caught: $file: $line"
        failures=1
    fi
}

expect pass "" ""
expect fail model/Clean.h '#include <QString>'
expect fail image/Decode.cpp '#include <QtGui/QImage>'
expect fail editor/Core.cpp '#include "workspace/Commands.h"'
expect fail editor/Core.cpp '  #  include "editor/qt/MapWindow.h"'
expect fail platform/Region.h '#include "app/Commands.h"'
expect fail editor/qt/View.cpp '#include "app/MdiFrame.h"'
expect fail dialogs/Box.cpp '#include "app/Shell.h"'
expect fail htmledit/Window.cpp '#include "app/RecentFiles.h"'
expect fail workspace/Workspace.h '#include "htmledit/TextWindow.h"'
expect fail model/Clean.h 'class ChildWindow;'
expect fail model/Clean.h 'struct M { MapChild* window = nullptr; };'
expect fail editor/Core.cpp 'void Show(QWidget* owner);'
expect fail image/Decode.h 'TextWindow* linked; // the text window'
expect fail check/Checker.cpp '#include <QString>'
expect fail check/Checker.h '#include "htmledit/TextWindow.h"'
expect fail check/Checker.h 'class MapWindow;'
expect fail check/Checker.cpp '#include "editor/MapEditor.h"'
expect fail model/Clean.h '#include "check/Finding.h"'
expect fail image/Decode.cpp '#include "editor/MapEditor.h"'
# Prose about windows and names that only begin like a class stay allowed.
expect pass model/Clean.h '// the map window (MapWindow) shows it; a text window (QWidget) too'
expect pass model/Clean.h 'std::string MapWindowTitle(); int QUOTE = 0;'
exit "$failures"
