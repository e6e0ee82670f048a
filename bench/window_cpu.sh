#!/bin/bash
# The game in a real 1440 x 960 window (under Xvfb, so no display is needed), held to two cores
# as on a small machine: the CPU the whole process takes (its own thread and the software OpenGL
# driver's) on the main menu, reached by itself after the splash, and in dress-up, reached with
# two clicks. Printed beside the goal; passes or fails nothing.
#   bench/window_cpu.sh BUILD_DIR
# Needs xvfb-run and xdotool (Debian: apt-get install xvfb xdotool); says so when they are missing.
set -u
build=${1:-build}
game="$build/moonvale"
if [ "${WINDOW_CPU_INSIDE:-}" != 1 ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "window CPU               not measured: $tool is missing (apt-get install xvfb xdotool)"
            exit 0
        fi
    done
    [ -x "$game" ] || { echo "window CPU               not measured: $game is not built"; exit 0; }
    WINDOW_CPU_INSIDE=1 exec xvfb-run -a -s "-screen 0 1440x960x24" "$0" "$@"
fi

writable=$(mktemp -d)
trap 'rm -rf "$writable"' EXIT
ticks=$(getconf CLK_TCK)
SDL_AUDIODRIVER=dummy taskset -c 0,1 "$game" --assets "$build/assets" --writable "$writable" \
    --size 1440x960 --trace "$writable/trace.jsonl" >/dev/null 2>&1 &
pid=$!

cpuTicks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Cores busy over `seconds` of wall time.
cores() {
    local before start after end
    before=$(cpuTicks); start=$(date +%s.%N)
    sleep "$1"
    after=$(cpuTicks); end=$(date +%s.%N)
    echo "($after - $before) / $ticks / ($end - $start)" | bc -l
}
# Design point (x, y up) to window pixel: the 960 x 640 design stretched by 1.5.
click() {
    xdotool mousemove --window "$window" "$(echo "$1 * 1.5 / 1" | bc)" "$(echo "(640 - $2) * 1.5 / 1" | bc)" click 1
}

# The splash hands over to the menu at 7 s; its intro is over by 14 s.
sleep 14
menu=$(cores 15)
window=$(xdotool search --name Moonvale | head -1)
click 326 260   # Play
sleep 28        # the board's intro, once per run
click 272 396   # the dress-up card
sleep 16        # the host's card, then the buttons come in
dressup=$(cores 15)
kill "$pid"; wait "$pid" 2>/dev/null

# The trace is complete once the game has ended: it tells whether the clicks got there.
reached=$(grep -c '"name":"GamePlaySceneDressUp"' "$writable/trace.jsonl")
printf "window 1440x960, 2 cores: main menu %5.2f cores   goal < 1 core\n" "$menu"
if [ "$reached" -gt 0 ]; then
    printf "window 1440x960, 2 cores: dress-up  %5.2f cores   goal < 1 core\n" "$dressup"
else
    echo "window 1440x960, 2 cores: dress-up  not reached (the clicks missed its buttons)"
fi
