#!/usr/bin/env bash
# Checks the project's own scripts against scripts/packages.txt: each program that a script runs comes from a package
# that the section it installs names, or from one that every Debian system has; and when packages are missing and
# cannot be installed, the script says what is needed to install them.
set -uo pipefail
cd "$(dirname "$0")/../.."

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The packages named in the sections up to and including this one, and those that they depend on directly, as g++
# brings the compiler of its version.
listed_packages() {
    local named
    named=$(awk -v last="[$1]" '/^\[/ { if (done) exit; done = ($0 == last); next } /^[^#]/ { print }' \
        scripts/packages.txt)
    echo "$named"
    for package in $named; do
        dpkg-query -W -f '${Depends}\n' "$package" 2>/dev/null | tr ',|' '\n\n' | sed -E 's/^ *([^ :]+).*/\1/'
    done
}

package_of() {
    local path
    path=$(command -v "$1") || return 1
    dpkg-query -S "$(readlink -f "$path")" 2>/dev/null | head -1 | cut -d: -f1 ||
        dpkg-query -S "$path" 2>/dev/null | head -1 | cut -d: -f1
}

is_on_every_system() {
    [[ $(dpkg-query -W -f '${Essential} ${Priority}' "$1" 2>/dev/null) =~ ^yes|required$ ]]
}

# Every word of the script that names a program on this machine, outside comments, quotes and the bodies of
# here-documents, which hold prose, patterns and other languages; a word that is assigned to is a variable.
programs_of() {
    awk '/<<-?'"'"'?[A-Z]+'"'"'?$/ { print; match($0, /[A-Z]+'"'"'?$/); end = substr($0, RSTART); sub(/'"'"'/, "", end); next }
         end != "" { if ($0 == end) end = ""; next }
         { print }' "$1" |
        sed -E -e 's/#.*$//' -e "s/'[^']*'//g" -e 's/"([^"\\]|\\.)*"//g' |
        grep -oP '(?<=^|[\s;|&(`])[A-Za-z][\w.+-]*(?=$|[\s;|&)`])' |
        sort -u | while read -r word; do
            [[ $(type -t "$word") == file ]] && echo "$word"
        done
}

check_programs() {
    local script=$1 section
    section=$(grep -oE 'install-packages\.sh [a-z]+' "$script" | head -1 | cut -d' ' -f2)
    local listed
    listed=$([[ -n $section ]] && listed_packages "$section")
    for program in $(programs_of "$script"); do
        local package
        package=$(package_of "$program") || continue
        [[ -n $package ]] || continue
        is_on_every_system "$package" && continue
        grep -qxF "$package" <<<"$listed" ||
            fail "$script runs $program, from the package $package, which its section ${section:-(none)} does not name"
    done
}

check_missing_packages_message() {
    local work
    work=$(mktemp -d)
    cp scripts/install-packages.sh "$work/"
    printf '[play]\nravelmor-no-such-package\n' >"$work/packages.txt"
    chmod -R a+rX "$work"

    # An ordinary user on a machine without sudo.
    local output status
    output=$(env -i PATH=/usr/bin:/bin setpriv --reuid=65534 --regid=65534 --clear-groups \
        bash -c 'command -v sudo >/dev/null && exit 99; "$0/install-packages.sh" play' "$work" 2>&1)
    status=$?
    rm -rf "$work"
    if ((status == 99)); then
        echo "skipped: sudo is installed, so the message cannot be seen here"
        return
    fi
    ((status == 1)) || fail "a missing package that cannot be installed gives exit $status, not 1"
    [[ $output == *ravelmor-no-such-package* ]] || fail "the message does not name the package: $output"
    [[ $output == *"root or sudo"* ]] || fail "the message does not say that root or sudo is needed: $output"
    [[ $(wc -l <<<"$output") == 1 ]] || fail "the message is not one line: $output"
}

for script in .ci/run test.sh play.sh scripts/*.sh; do
    check_programs "$script"
done
check_missing_packages_message

echo "$((failures == 0 ? 1 : 0)) passed, $((failures > 0 ? 1 : 0)) failed"
((failures == 0))
