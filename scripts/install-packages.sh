#!/usr/bin/env bash
# Installs whatever is missing of scripts/packages.txt, up to the end of a section: play, test or lint.
set -euo pipefail

mapfile -t wanted < <(awk -v last="[$1]" '
    /^\[/ { if (done) exit; done = ($0 == last); next }
    /^[^#]/ { print }' "$(dirname "$0")/packages.txt")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure that you have your system's equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
if ! command -v apt-get >/dev/null; then
    echo "These packages are missing, and there is no apt-get to install them: ${missing[*]}" >&2
    exit 1
fi
if ! command -v "${as_root[0]:-true}" >/dev/null; then
    echo "Installing packages needs root or sudo; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
