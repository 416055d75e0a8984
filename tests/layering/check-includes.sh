#!/usr/bin/env bash
# The folders' include rules, read from the sources themselves:
#   - platform/, model/, image/, check/ and the editing core (editor/, not editor/qt) are plain C++:
#     no Qt header and nothing of the window layer (workspace/, editor/qt/, htmledit/, dialogs/,
#     app/), and their code names no window class or Qt class either, not even declared ahead;
#   - the checker reads platform/, model/ and image/, which do not include check/ nor the editing
#     core; check/ does not include the editing core;
#   - workspace/ is below every window folder and the frame: it includes none of them;
#   - editor/qt/, htmledit/ and dialogs/ reach the frame only through workspace/: no app/.
# Prints every include that breaks a rule and fails when there is one.
set -uo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root" || exit 2

broken=0
# report WHY GREP-ARGUMENTS...: every line grep finds breaks the rule WHY. (grep reads no input
# when a folder has no files.)
report() {
    local why="$1"
    shift
    local hits
    hits=$(grep -nE "$@" 2>/dev/null </dev/null)
    if [ -n "$hits" ]; then
        printf '%s\n' "$hits" | sed "s|\$|    <- $why|"
        broken=1
    fi
}

below_check=$(ls platform/*.h platform/*.cpp model/*.h model/*.cpp image/*.h image/*.cpp 2>/dev/null)
check_files=$(ls check/*.h check/*.cpp 2>/dev/null)
core_files="$below_check $check_files $(ls editor/*.h editor/*.cpp 2>/dev/null)"
window_layer='^[[:space:]]*#[[:space:]]*include[[:space:]]*"(app|workspace|editor/qt|htmledit|dialogs)/'
qt_header='^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q[A-Za-z]*(/[A-Za-z]*)?>'

# shellcheck disable=SC2086
report "the plain C++ core includes the window layer" -H -- "$window_layer" $core_files
# shellcheck disable=SC2086
report "the plain C++ core includes Qt" -H -- "$qt_header" $core_files

# A name declared ahead needs no include: the code itself (comments left out) is read for the
# window classes of the workspace, the window folders and the frame, and for Qt's classes.
window_class='ChildWindow|MapChild|TextChild|Workspace|WindowFactories|MapWindow|TextWindow|TextWindowRecord|MdiFrame|Q[A-Z][a-z][A-Za-z]*'
# shellcheck disable=SC2086
names=$(grep -nwE -H -- "$window_class" $core_files 2>/dev/null </dev/null |
    awk -v names="$window_class" '{
        code = $0
        sub(/^[^:]*:[0-9]*:/, "", code)
        sub(/\/\/.*/, "", code)
        if (code ~ ("(^|[^A-Za-z0-9_])(" names ")([^A-Za-z0-9_]|$)")) print
    }')
if [ -n "$names" ]; then
    printf '%s\n' "$names" | sed "s|\$|    <- the plain C++ core names a window or Qt class|"
    broken=1
fi

# shellcheck disable=SC2086
report "platform/, model/ or image/ includes the checker or the editing core" -H -- \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(check|editor)/' $below_check
# shellcheck disable=SC2086
report "check/ includes the editing core" -H -- '^[[:space:]]*#[[:space:]]*include[[:space:]]*"editor/' $check_files

workspace_files=$(ls workspace/*.h workspace/*.cpp 2>/dev/null)
# shellcheck disable=SC2086
report "workspace/ includes a folder above it" -H -- \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(app|editor/qt|htmledit|dialogs)/' $workspace_files

window_files=$(ls editor/qt/*.h editor/qt/*.cpp htmledit/*.h htmledit/*.cpp dialogs/*.h dialogs/*.cpp 2>/dev/null)
# shellcheck disable=SC2086
report "a window folder includes app/ (the frame is reached through workspace/)" -H -- \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"app/' $window_files

if [ "$broken" -ne 0 ]; then
    echo "include rules broken (see tests/layering/check-includes.sh)" >&2
    exit 1
fi
echo "include rules hold"
