#!/usr/bin/env bash
# Smoke test of the real program on a real X server: installs the build into a temporary
# prefix, starts the installed program twice under Xvfb with the xcb platform, waits for the
# frame titled "Zonewright", closes it as a window manager would, and checks the settings file
# written at exit. Catches what the offscreen tests cannot: a missing platform plugin, fonts,
# an install rule or resource that is not where the program looks.
#   smoke_xvfb.sh BUILD_DIR PROBE
set -euo pipefail
build=$1
probe=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# Under AddressSanitizer: libxkbcommon-x11 (Debian 12) copies X atom names with strndup past the
# end of the server's reply buffer while Qt's xcb platform starts. That is the system library's
# read, not ours; the check of strndup's reads is left out for this test alone.
if [ -n "${ASAN_OPTIONS+set}" ]; then export ASAN_OPTIONS="${ASAN_OPTIONS}:intercept_strndup=0"; fi

fail() { echo "smoke: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "install failed"; }
for installed in bin/zonewright bin/zonewright-tool share/applications/zonewright.desktop share/zonewright/zonwr.html \
                 share/icons/hicolor/scalable/apps/zonewright.svg share/icons/hicolor/64x64/apps/zonewright.png; do
  [ -s "$prefix/$installed" ] || fail "not installed: $installed"
done
grep -q '^Exec=zonewright %F$' "$prefix/share/applications/zonewright.desktop" || fail "desktop entry does not start zonewright"

# One run: start, wait for the frame, close it, wait for a clean exit.
run_once() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -u
    "$1" -platform xcb > "$4/program.log" 2>&1 &
    pid=$!
    size=$("$2" wait Zonewright 30) || { kill $pid 2>/dev/null; echo "frame never appeared" >&2; cat "$4/program.log" >&2; exit 1; }
    echo "frame $size"
    xwininfo -root -tree | grep -q "\"Zonewright\"" || { kill $pid; echo "xwininfo does not list the frame" >&2; exit 1; }
    "$2" close Zonewright || { kill $pid; exit 1; }
    for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then kill $pid; echo "the program did not end after the close" >&2; exit 1; fi
    wait $pid || { echo "exit code $?" >&2; cat "$4/program.log" >&2; exit 1; }
  ' smoke "$prefix/bin/zonewright" "$probe" "$build" "$work"
}

settings=$XDG_CONFIG_HOME/Orvalis/ZONWR.conf
winsize() { grep -E '^WINSIZE=' "$settings" | head -n 1; }

run_once || fail "first run"
[ -s "$settings" ] || fail "no settings file at $settings"
for value in XHATCH WINSIZE HTMSUFX AUTOSVHTM MIN_EWIN BORDER_SIZE CURR_SEL MIN_SIZE; do
  grep -q "^$value=" "$settings" || fail "$value not saved"
done
first=$(winsize)
# The value may carry quotes and a kind prefix ("sz:") of the store's own.
rect=$(echo "${first#WINSIZE=}" | tr -d '"' | sed 's/^[a-z]*://')
IFS='|' read -r top left right bottom _ <<< "$rect"
[ "$right" -gt "$left" ] && [ "$bottom" -gt "$top" ] || fail "saved frame rectangle is empty: $first"

# A stored rectangle (left 40, top 50, 700 x 500) is where the next run puts the frame, and
# what it saves again: the frame neither moves nor grows from one run to the next.
sed -i "s/${top}|${left}|${right}|${bottom}|/50|40|740|550|/" "$settings"
stored=$(winsize)
size=$(run_once) || fail "second run"
echo "$size" | grep -q '^frame 700x500$' || fail "stored rectangle not applied: $size"
second=$(winsize)
[ "$stored" = "$second" ] || fail "the frame moved or grew between runs: $stored, then $second"
echo "smoke: ok ($second)"
