#!/bin/sh
# Measures the reels' cadence and cost on a real X server (Xvfb): presses start
# many times and reports, for the 50 ms reel timers during spins, the error of
# each tick-to-tick interval (|actual - 50 ms| between consecutive ticks of one
# running timer) as p50/p99/max, and the CPU share of one core during spins.
# The yardstick is a bare Qt window giving ten labels new texts every 50 ms.
#
#   bench/desktop/spin.sh [BUILD_DIR]     (default: build)
#
# SPINS (default 120) spins in all; the program is started afresh every
# BATCH (30) spins, which keeps the credits of a new game (10.00) from running
# out, and after two presses in a row that spun nothing (a win sequence). MODE is the reel speed
# written into the copied game.dat: 2 slow (8 ticks a reel, the default),
# 1 fast (4). Needs Xvfb, xdotool, pkg-config and the Qt 6 development files.
# Prints figures only; it asserts nothing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
spins=${SPINS:-120}
batch=${BATCH:-30}
mode=${MODE:-2}
# From the press to the third reel's stop: three reels of 8 (or 4) ticks.
spin_s=$([ "$mode" = 1 ] && echo 0.65 || echo 1.25)
gap_s=${GAP_SECONDS:-1.2}  # trail count and re-arm before the next press

. "$here/common.sh"
app_pid=
probes=
stop_all() {
    for p in $probes $app_pid; do kill "$p" 2>/dev/null || true; done
    cleanup
}
trap stop_all EXIT

# High takings against pay-outs keep the holds, nudges and features rare; the
# reel speed is the one asked for.
cp "$work/app/game.dat" "$work/game.dat.orig"
awk -v m="$mode" 'NR == 1 {print "10000\r"; next} NR == 2 {print "100\r"; next}
                  NR == 13 {print m "\r"; next} {print}' "$work/game.dat.orig" > "$work/game.dat.bench"

now_ns() { date +%s%N; }
# The intervals between consecutive ticks of one run of a timer named by the
# pattern, as "<from ns> <to ns> <|interval - 50 ms| in ms>".
intervals() {  # pattern files...
    pat=$1; shift
    for f in "$@"; do
        awk -v pat="$pat" '$3 ~ pat && $4 == 50 {
            key = $2 " " $3 " " $5
            if (key == prev) { d = ($1 - t) / 1e6 - 50; print t, $1, (d < 0 ? -d : d) }
            prev = key; t = $1 }' "$f"
    done
}
# Only the intervals for which no probe saw the machine stall from one
# interval before the first tick (when that tick fell due) to the second.
undisturbed() {  # stalls intervals
    awk 'FNR == NR {a[++m] = $1; b[m] = $2; next}
         {for (i = 1; i <= m; i++) if (b[i] > $1 - 50e6 && a[i] < $2) next; print}' "$1" "$2"
}
stats() {  # intervals -> "n p50 p99 max" in ms
    awk '{print $3}' "$1" | sort -g | awk '{a[NR] = $1} END {
        if (NR == 0) { print "0 - - -"; exit }
        i50 = int(NR * 0.50 + 0.5); i99 = int(NR * 0.99 + 0.5); if (i50 < 1) i50 = 1; if (i99 < 1) i99 = 1
        printf "%d %.3f %.3f %.3f", NR, a[i50], a[i99], a[NR] }'
}

# The machine's own stalls (other work, a busy host), seen by one sleeping
# probe per CPU, so that they can be told apart from the program's.
probes=
for cpu in $(seq 0 $(($(nproc) - 1))); do
    taskset -c "$cpu" "$work/minimal_window" probe "$work/stalls.$cpu.txt" &
    probes="$probes $!"
done

# Batches of the program and of the yardstick take turns, so that whatever
# else the machine is doing weighs on both alike.
: > "$work/cpu.txt"; : > "$work/min_cpu.txt"
done_spins=0
presses=0
run=0
while [ "$done_spins" -lt "$spins" ]; do
    run=$((run + 1))
    log=$work/ticks.$run.txt
    cp "$work/game.dat.bench" "$work/app/game.dat"
    SCORVIX_BENCH_TICKS=$log "$app" >/dev/null 2>&1 &
    app_pid=$!
    wid=$(xdotool search --sync --onlyvisible --name '^Scorvix v' | head -n 1)
    sleep 2  # the image store finishes loading
    n=0
    misses=0
    while [ "$n" -lt "$batch" ] && [ "$done_spins" -lt "$spins" ] && [ "$misses" -lt 2 ]; do
        r0=$(grep -c ' reelspin' "$log" || true)
        c0=$(cpu_ns "$app_pid"); x0=$(cpu_ns "$xvfb_pid"); t0=$(now_ns)
        xdotool mousemove --window "$wid" 751 512 click 1
        sleep "$spin_s"
        c1=$(cpu_ns "$app_pid"); x1=$(cpu_ns "$xvfb_pid"); t1=$(now_ns)
        presses=$((presses + 1))
        # A press that spun nothing (the start button not armed: a win
        # sequence, an offer still running) is left out of the figures.
        if [ "$(grep -c ' reelspin' "$log" || true)" -gt "$r0" ]; then
            echo "$((c1 - c0)) $((x1 - x0)) $((t1 - t0))" >> "$work/cpu.txt"
            n=$((n + 1)); done_spins=$((done_spins + 1)); misses=0
        else
            misses=$((misses + 1))
        fi
        sleep "$gap_s"
    done
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
    app_pid=

    "$work/minimal_window" labels "$work/labels.$run.txt" >/dev/null 2>&1 &
    app_pid=$!
    sleep 1
    c0=$(cpu_ns "$app_pid"); x0=$(cpu_ns "$xvfb_pid"); t0=$(now_ns)
    sleep "$(awk "BEGIN {print ($n > 0 ? $n : 1) * $spin_s}")"
    c1=$(cpu_ns "$app_pid"); x1=$(cpu_ns "$xvfb_pid"); t1=$(now_ns)
    echo "$((c1 - c0)) $((x1 - x0)) $((t1 - t0))" >> "$work/min_cpu.txt"
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
    app_pid=
done
for p in $probes; do kill "$p"; done
probes=
share() { awk '{c += $1; x += $2; t += $3} END {printf "%.2f %.2f", c * 100 / t, x * 100 / t}' "$1"; }
cat "$work"/stalls.*.txt > "$work/stalls.txt"
intervals '^reelspin[123]$' "$work"/ticks.*.txt > "$work/app.iv"
intervals '^labels$' "$work"/labels.*.txt > "$work/min.iv"
undisturbed "$work/stalls.txt" "$work/app.iv" > "$work/app.quiet"
undisturbed "$work/stalls.txt" "$work/min.iv" > "$work/min.quiet"
figures() {  # intervals -> "N intervals: p50 X ms, p99 Y ms, max Z ms"
    set -- $(stats "$1")
    echo "$1 intervals: p50 $2 ms, p99 $3 ms, max $4 ms"
}
set -- $(share "$work/cpu.txt"); app_cpu=$1; app_x=$2
set -- $(share "$work/min_cpu.txt"); min_cpu=$1; min_x=$2

echo "tick-to-tick error of the 50 ms timers, all intervals, then only those around which no probe woke over 1 ms late:"
echo "  scorvix reels (reel speed $mode, $done_spins spins from $presses presses)"
echo "    all    $(figures "$work/app.iv")"
echo "    quiet  $(figures "$work/app.quiet")"
echo "  yardstick, ten labels every 50 ms"
echo "    all    $(figures "$work/min.iv")"
echo "    quiet  $(figures "$work/min.quiet")"
echo "probe wake-ups over 1 ms late (machine stalls): $(wc -l < "$work/stalls.txt")"
echo "CPU of one core during spins (program, then the X server): scorvix $app_cpu % + $app_x %; yardstick $min_cpu % + $min_x %"
