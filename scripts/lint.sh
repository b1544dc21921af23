#!/usr/bin/env bash
# Checks the format of every source file, then runs clang-tidy over all that the release preset compiles, which must
# have been configured. LINT_JOBS limits the parallel runs, and an argument limits clang-tidy to the batches that it
# matches, as in "scripts/lint.sh platform_Scene".
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${LINT_JOBS:-$(nproc)}
scripts/install-packages.sh lint
git ls-files -z '*.h' '*.cpp' | xargs -0 -n 100 -P "$jobs" clang-format-16 --dry-run --Werror

# The commands are GCC's, and name warnings that Clang does not know. Only the findings are worth printing.
run-clang-tidy-16 -p build/release -quiet -j "$jobs" -extra-arg=-Wno-unknown-warning-option "$@" 2>&1 |
    sed -E '/^clang-tidy-16 |^[0-9]+ warnings? generated\.$|^$/d'
