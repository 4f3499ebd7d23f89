# Shared set-up of the desktop measuring scripts, sourced after they set
# `here` (their folder) and before they measure: checks the build, makes a
# work folder, builds the minimal Qt window used as the yardstick, starts a
# private X server and copies the program's folder (so the player's files
# are never touched). `cleanup` stops the X server and removes the folder.
build=${1:-$here/../../build}
prog=$build/scorvix/scorvix
[ -x "$prog" ] || { echo "no program at $prog: build first" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

c++ -O2 -fPIC -std=c++17 "$here/minimal_window.cpp" -o "$work/minimal_window" \
    $(pkg-config --cflags --libs Qt6Widgets)

disp=:${DISPLAY_NUMBER:-$((100 + $$ % 100))}
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$disp
export QT_QPA_PLATFORM=xcb

cp -r "$build/scorvix" "$work/app"
app=$work/app/scorvix

cpu_ns() {  # time on a CPU of every thread of a process, in ns (/proc/PID/schedstat is the main thread's only)
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'
}
