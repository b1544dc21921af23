#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. "./play.sh dev" starts the development build.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
    "") game=ravelmor ;;
    dev) game=ravelmor-dev ;;
    *) echo "usage: $0 [dev]" >&2; exit 2 ;;
esac

scripts/install-packages.sh play
[[ -f build/release/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release --target "$game"
exec "build/release/$game"
