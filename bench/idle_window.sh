#!/usr/bin/env bash
# An idle screen in a window for 10 s of game time under SDL's offscreen driver, where vsync
# never waits: the CPU time and the peak memory of the whole program, all threads counted.
# Usage: bench/idle_window.sh [PROGRAM [RESOURCES]] (default: build/orvanta beside its resources)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/orvanta}
resources=${2:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
args=(--data-dir "$data" --seconds 10 --log-level error)
if [[ -n $resources ]]; then
    args+=(--resources "$resources")
fi
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f \
    "wall %e s, CPU %U s user + %S s system, peak RSS %M KiB" "$program" "${args[@]}"
