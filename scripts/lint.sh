#!/usr/bin/env bash
# Checks the format of every source file. Needs the release preset to have been configured.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh lint
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format-16 --dry-run --Werror
