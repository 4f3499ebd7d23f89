#!/bin/sh
# Measures the desktop program against a minimal Qt 6 window, on a real X
# server (Xvfb): start-up to the first painted frame, idle CPU of the cabinet
# (only the 130 ms button flasher running) and resident memory.
#
#   bench/desktop/measure.sh [BUILD_DIR]     (default: build)
#
# Needs Xvfb, pkg-config and the Qt 6 development files. Prints figures only;
# it asserts nothing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-9}
idle_s=${IDLE_SECONDS:-20}
. "$here/common.sh"

now_ms() { date +%s%3N; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

first_frame() {  # command... -> ms from exec to first painted frame
    t0=$(now_ms)
    t1=$("$@" 2>/dev/null | awk '/first-frame-epoch-ms/ {print $2; exit}')
    echo $((t1 - t0))
}

: > "$work/min.txt"; : > "$work/app.txt"
for i in $(seq "$runs"); do
    first_frame "$work/minimal_window" first-frame >> "$work/min.txt"
    SCORVIX_BENCH_FIRST_FRAME=exit first_frame "$app" >> "$work/app.txt"
done
min_ms=$(median < "$work/min.txt")
app_ms=$(median < "$work/app.txt")
echo "start-up to first painted frame (median of $runs): minimal Qt window ${min_ms} ms, scorvix splash ${app_ms} ms, ratio $(awk "BEGIN {printf \"%.2f\", $app_ms / $min_ms}")"

idle_cpu() {  # pid -> "program% X-server%" over idle_s seconds
    a=$(cpu_ns "$1"); xa=$(cpu_ns "$xvfb_pid"); sleep "$idle_s"; b=$(cpu_ns "$1"); xb=$(cpu_ns "$xvfb_pid")
    awk "BEGIN {printf \"%.3f %.3f\", ($b - $a) / 1e7 / $idle_s, ($xb - $xa) / 1e7 / $idle_s}"
}

"$work/minimal_window" swap "$work/app/images" startpiclight startpicdark >/dev/null 2>&1 &
mp=$!
sleep 2
min_cpu=$(idle_cpu $mp)
min_rss=$(awk '/VmRSS/ {print $2}' /proc/$mp/status)
kill $mp

"$app" >/dev/null 2>&1 &
ap=$!
sleep 4  # splash (0.7 s), hand-over, the image store loaded
app_cpu=$(idle_cpu $ap)
app_rss=$(awk '/VmRSS/ {print $2}' /proc/$ap/status)
app_hwm=$(awk '/VmHWM/ {print $2}' /proc/$ap/status)
kill $ap
set -- $min_cpu; min_p=$1; min_x=$2
set -- $app_cpu; app_p=$1; app_x=$2
echo "idle CPU over ${idle_s} s (program, then the X server): minimal window swapping a picture every 130 ms ${min_p} % + ${min_x} %, idle cabinet ${app_p} % + ${app_x} %, ratio $(awk "BEGIN {printf \"%.2f\", $app_p / $min_p}")"
echo "resident memory: minimal window $((min_rss / 1024)) MB, scorvix idle cabinet $((app_rss / 1024)) MB (peak $((app_hwm / 1024)) MB)"
