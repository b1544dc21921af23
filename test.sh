#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, with no display or sound card.
# "./test.sh sanitize" does so under the sanitizers. Further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
scripts/install-packages.sh test
cmake --preset "$preset" -DBUILD_TESTING=ON "${@:2}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
