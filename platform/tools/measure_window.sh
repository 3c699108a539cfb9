#!/usr/bin/env bash
# Measures the labs in a real window on Xvfb, as on a machine without a graphics driver
# (OpenGL, if used, is Mesa's software one): CPU at rest, a frame's cost, start-up time and
# the time from a key to the changed frame. Usage, from the repository:
#   platform/tools/measure_window.sh [BUILD_DIR]     (default: build; built by ./lab test)
# Installs the X packages it needs (Debian, as root).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
export DEBIAN_FRONTEND=noninteractive
need=(xvfb xauth xdotool libgl1-mesa-dri libx11-dev libxdamage-dev libxtst-dev libsdl2-dev)
missing=()
for p in "${need[@]}"; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then apt-get update -q && apt-get install -y -q --no-install-recommends "${missing[@]}"; fi

tools=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$tools"' EXIT
g++ -O2 -o "$tools/window_probe" platform/tools/window_probe.cpp -lX11 -lXdamage -lXtst -lXfixes
g++ -O2 -o "$tools/bare_window" platform/tools/bare_window.cpp $(pkg-config --cflags --libs sdl2)

export DISPLAY=:57
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
sleep 1
export SDL_AUDIODRIVER=dummy   # a sound device whose audio thread runs as a real one does
afc=$build/labs/afc/afc_lab
stability=$build/labs/stability/stability_lab

# CPU time of all threads of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
# Per cent of a core a process uses over SECONDS.
cpu_percent() {
    local a b; a=$(cpu_ns "$1"); sleep "$2"; b=$(cpu_ns "$1")
    awk -v a="$a" -v b="$b" -v s="$2" 'BEGIN {printf "%.3f %%", (b - a) / 1e7 / s}'
}
threads() { ls /proc/"$1"/task | wc -l; }

echo "== start-up: to the first blue pixel at (400,300), 10 runs each"
for program in "$tools/bare_window" "$afc"; do
    echo "$program:"
    for i in $(seq 10); do "$tools/window_probe" start 0000AA 400 300 -- "$program"; sleep 0.3; done
done

seconds=${MEASURE_SECONDS:-60}
echo "== CPU at rest over $seconds s"
"$afc" & pid=$!
sleep 3
echo "afc_lab, blinking title: $(cpu_percent $pid "$seconds"), $(threads $pid) threads"
xdotool key Return; sleep 3
echo "afc_lab, answer boxes: $(cpu_percent $pid "$seconds"), $(threads $pid) threads"
echo "== key to changed frame, afc_lab's answer boxes"
"$tools/window_probe" keys afc_lab 60 Right Left
kill $pid; wait $pid 2>/dev/null || true

"$stability" & pid=$!
sleep 3
xdotool key Return; sleep 1; xdotool key Return; sleep 3
echo "stability_lab, yes/no question with the ruler: $(cpu_percent $pid "$seconds"), $(threads $pid) threads"
echo "== key to changed frame, stability_lab's ruler"
"$tools/window_probe" keys stability_lab 60 Right Left
kill $pid; wait $pid 2>/dev/null || true

echo "== a frame at 1280x1024: process CPU time, and the X server's beside it"
for frame in whole_page one_text_line; do
    before=$(cpu_ns $xvfb)
    line=$("$build/labs_benchmark" --benchmark_filter="Window.*$frame" --benchmark_min_time=2 2>/dev/null | grep BM_)
    after=$(cpu_ns $xvfb)
    echo "$line" | awk -v a="$before" -v b="$after" \
        '{printf "%s: %s %s process CPU, X server %.2f ms (%d frames)\n", $1, $4, $5, (b - a) / 1e6 / $6, $6}'
done
