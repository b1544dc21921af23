#!/usr/bin/env bash
# Measures the release build under Xvfb: the time from the start of the process until its first frame has been shown,
# and the most memory that it holds by the time it has played for a few seconds.
#
# usage: scripts/measure-startup.sh [WIDTHxHEIGHT] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

display=${1:-1920x1080}
runs=${2:-20}
game=${GAME:-build/release/ravelmor}

if [[ -z ${MEASURING:-} ]]; then
    scripts/install-packages.sh test
    MEASURING=1 exec xvfb-run -a -s "-screen 0 ${display}x24 -noreset" scripts/measure-startup.sh "$@"
fi

work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT
mkfifo "$work/shown"

# Loaded in front of SDL, this reports the wall clock and the processor time, in microseconds, after the first swap.
c++ -shared -fPIC -x c++ -o "$work/probe.so" - <<'CODE'
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

static long Microseconds(clockid_t clock)
{
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec * 1000000 + time.tv_nsec / 1000;
}

extern "C" void SDL_GL_SwapWindow(void* window)
{
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static int swaps = 0;
    swap(window);
    if (++swaps > 1)
        return;
    std::FILE* report = std::fopen(std::getenv("PROBE_REPORT"), "w");
    std::fprintf(report, "%ld %ld\n", Microseconds(CLOCK_REALTIME), Microseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fclose(report);
}
CODE

# Starts the game, and notes the wall and the processor time of its first frame in milliseconds.
start_game() {
    local start=${EPOCHREALTIME/[.,]/} shown processor
    XDG_DATA_HOME=$work PROBE_REPORT=$work/shown LD_PRELOAD=$work/probe.so "$game" 2>"$work/log" &
    read -r -t 60 shown processor <>"$work/shown" || { cat "$work/log" >&2 && exit 1; }
    echo $(((shown - start) / 1000)) >>"$work/wall"
    echo $((processor / 1000)) >>"$work/processor"
}

stop_game() {
    kill $!
    wait $!
}

# Clicks down the middle of the window, which skips the title and finds New Game, until a run has stored its score.
play() {
    local WINDOW WIDTH HEIGHT percent
    eval "$(xdotool search --sync --all --onlyvisible --pid $! --name . getwindowgeometry --shell)"
    for percent in $(seq 20 2 80); do
        grep -qs SavedScore "$work/Olvane/Ravelmor/preferences.json" && break
        xdotool mousemove --window "$WINDOW" $((WIDTH / 2)) $((HEIGHT * percent / 100)) click 1 sleep 0.3
    done
    grep -qs SavedScore "$work/Olvane/Ravelmor/preferences.json" || { echo "No run was started." >&2 && exit 1; }
    for _ in $(seq 20); do
        xdotool mousemove --window "$WINDOW" $((WIDTH / 8)) $((HEIGHT * 2 / 5)) mousedown 1 sleep 0.2 \
            mousemove_relative $((WIDTH / 2)) 0 mouseup 1 sleep 0.3
    done
    echo "window: ${WIDTH}x${HEIGHT}"
}

summarise() {
    sort -n "$work/$1" | awk '{ ms[NR] = $1 } END { print "best " ms[1] " ms, median " ms[int((NR + 1) / 2)] " ms" }'
}

for _ in $(seq $((runs - 1))); do
    start_game
    stop_game
done
start_game
play
peak=$(awk '/VmHWM/ { print int($2 / 1024 + 0.5) }' /proc/$!/status)
stop_game

echo "first frame of $runs starts: $(summarise wall) (processor time: $(summarise processor))"
echo "peak memory: $peak MiB"
