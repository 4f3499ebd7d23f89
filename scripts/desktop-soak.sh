#!/usr/bin/env bash
# The desktop soak: runs the real program (build/scorvix/scorvix, from a copy
# of its folder so the build's game.dat stays as it is) on a private Xvfb
# display and clicks at random on all its windows (menus, message boxes and
# side screens included), with a few keys, for a bounded number of clicks and
# a bounded time. Every CHECK clicks it checks that the program lives, that
# its windows answer (xdotool, xprop) and that the cabinet repaints, and reads
# its memory (VmRSS); at the end it prints the figures and fails when the
# program died, stopped answering, stopped repainting or grew by more than
# GROW_MB of memory from the first check to the last. Leaving by Exit is a
# player's right: the program is started again and the soak goes on.
#
#   scripts/desktop-soak.sh [CLICKS] [SECONDS] [DISPLAY]     (3000, 600, :71)
#
# Needs Xvfb, xdotool, xprop and ImageMagick's import; installs what is missing.
# SHOTS=DIR keeps a picture of the whole display at every check.
set -euo pipefail
cd "$(dirname "$0")/.."
clicks=${1:-3000}
seconds=${2:-600}
display=${3:-:71}
check_every=${CHECK:-100}
grow_mb=${GROW_MB:-40}

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xprop >/dev/null || need+=(x11-utils)
command -v import >/dev/null || need+=(imagemagick)
if ((${#need[@]})); then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
[ -x build/scorvix/scorvix ] || scripts/build.sh

work=$(mktemp -d /tmp/scorvix-desktop-soak.XXXXXX)
cp -r build/scorvix "$work/"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export DISPLAY=$display
# A server of an earlier run may still be on its way out: try a few times.
for _ in 1 2 3; do
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break 2; kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  sleep 2
done
xdpyinfo >/dev/null 2>&1 || { echo "desktop-soak: Xvfb did not come up on $display" >&2; exit 1; }

# No browser is opened from the soak: Help and Visit the Website say so instead.
export BROWSER=/bin/false QT_QPA_PLATFORM=xcb
starts=0
start_game() {
  "$work/scorvix/scorvix" >>"$work/program.log" 2>&1 &
  game_pid=$!
  starts=$((starts + 1))
  # the splash, then the cabinet
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$game_pid" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1.5
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null || echo 0; }
fail() {
  echo "desktop-soak: FAILED after $done_clicks clicks: $*" >&2
  tail -20 "$work/program.log" >&2 || true
  exit 1
}

cabinet_window() { xdotool search --pid "$game_pid" --name "Scorvix v" 2>/dev/null | head -1; }
start_game
cab=$(cabinet_window || true)
RANDOM=23  # the same clicks every run

done_clicks=0
checks=0
repaints=0
first_rss=""
min_rss=999999999
max_rss=0
rss_series=""
exits=0
t0=$(date +%s)
while (( done_clicks < clicks && $(date +%s) - t0 < seconds )); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" && status=0 || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    exits=$((exits + 1))  # Exit from the menu or the window's close button
    start_game
    cab=$(cabinet_window || true)
    first_rss=""  # memory is compared within one program's run
    rss_series+=" |"
  fi
  mapfile -t wins < <(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true)
  if ((${#wins[@]} == 0)); then sleep 0.2; continue; fi
  w=${wins[RANDOM % ${#wins[@]}]}
  eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo WIDTH=0)"
  if (( ${WIDTH:-0} > 2 && ${HEIGHT:-0} > 2 )); then
    x=$((RANDOM % WIDTH)); y=$((RANDOM % HEIGHT))
    # on the cabinet, often along its row of buttons, so that it plays
    [ "$w" = "${cab:-}" ] && (( RANDOM % 10 < 4 )) && y=$(( HEIGHT * 80 / 100 + RANDOM % (HEIGHT * 13 / 100) ))
    case $((RANDOM % 20)) in
      0) xdotool windowactivate "$w" key Return 2>/dev/null || true ;;
      1) xdotool windowactivate "$w" key Escape 2>/dev/null || true ;;
      2) xdotool windowactivate "$w" type "Soak $((RANDOM % 1000))" 2>/dev/null || true ;;
      3) xdotool mousemove --window "$w" "$x" "$y" mousedown 1 sleep 0.3 mouseup 1 2>/dev/null || true ;;
      *) xdotool mousemove --window "$w" "$x" "$y" click 1 2>/dev/null || true ;;
    esac
  fi
  done_clicks=$((done_clicks + 1))
  sleep "0.0$((RANDOM % 10))"

  if (( done_clicks % check_every == 0 )) && kill -0 "$game_pid" 2>/dev/null; then
    checks=$((checks + 1))
    # xdotool answers (an empty answer is fine: the name entry may stand alone)
    found=0
    timeout 10 xdotool search --pid "$game_pid" --name "Scorvix v" >"$work/found" 2>/dev/null || found=$?
    ((found != 124)) || fail "xdotool got no answer in 10 s"
    cab=$(head -1 "$work/found")
    if [ -n "$cab" ]; then
      timeout 10 xprop -id "$cab" WM_NAME >/dev/null || fail "the cabinet window does not answer xprop"
      # the cabinet's lamps flash: two pictures a second apart differ
      a=$(timeout 10 import -silent -window "$cab" ppm:- 2>/dev/null | md5sum)
      sleep 1
      b=$(timeout 10 import -silent -window "$cab" ppm:- 2>/dev/null | md5sum)
      [ "$a" != "$b" ] && repaints=$((repaints + 1))
    fi
    r=$(rss_kb)
    [ -z "$first_rss" ] && first_rss=$r
    ((r < min_rss)) && min_rss=$r
    ((r > max_rss)) && max_rss=$r
    last_rss=$r
    rss_series+=" $((r / 1024))"
    [ -n "${SHOTS:-}" ] && import -silent -window root "$SHOTS/desktop-soak-$checks.png" 2>/dev/null
  fi
done
elapsed=$(( $(date +%s) - t0 ))
kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" && true || fail "the program died at the end"; }

echo "desktop soak on $display: $done_clicks clicks in ${elapsed}s, $starts program start(s), $exits exit(s) by the player"
echo "  responsiveness checks: $checks, of which the cabinet repainted within a second: $repaints"
if [ -n "$first_rss" ]; then
  echo "  memory (VmRSS, MB) at each check:$rss_series"
  echo "  first $((first_rss / 1024)) MB, last $((last_rss / 1024)) MB, min $((min_rss / 1024)) MB, max $((max_rss / 1024)) MB"
  (( starts > 1 )) && echo "  (| marks a new start after Exit; first and last are the last run's)"
  (( last_rss - first_rss <= grow_mb * 1024 )) ||
    fail "memory grew by $(( (last_rss - first_rss) / 1024 )) MB"
fi
(( checks == 0 || repaints > 0 )) || fail "the cabinet never repainted"
echo "desktop soak: the program stayed up, answering, and its memory stayed flat"
