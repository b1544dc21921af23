#!/bin/sh
# Plays every player at every difficulty over seeds 1 to 10, and prints the balance table.
# usage: scripts/balance.sh [path of ravelmor-playtest] [number of seeds]
set -eu

playtest=${1:-build/release/ravelmor-playtest}
seeds=${2:-10}
runs=$(mktemp -d)
trap 'rm -r "$runs"' EXIT

# A run that fails is counted in its row, so its exit code need not stop the others.
for player in idle casual expert; do
    for difficulty in 0 1 2; do
        seq -f "$player $difficulty %g" "$seeds"
    done
done | xargs -P "$(nproc)" -L 1 sh -c '"$0" --player "$2" --difficulty "$3" --seed "$4" >"$1/$2-$3-$4" || true' \
    "$playtest" "$runs"

summarise='
    function note(name, value) {
        if (!(name in least) || value < least[name]) least[name] = value
        if (!(name in most) || value > most[name]) most[name] = value
    }
    function span(name, format) {
        return name in least ? sprintf(format "-" format, least[name], most[name]) : "-"
    }
    { gsub(/[{}":,%]/, "") }
    $1 == "stage" && $(NF - 2) == "boss" && $6 > 0 { note("boss" $2, $(NF - 1)) }
    $1 == "outcome" {
        note("stage", $4)
        if ($4 >= 5) reached++
        if ($2 == "won") { won++; note("minutes", $8 * 0.025 / 60) }
        if ($2 != "stuck" && $10 == 0) sound++
    }
    END {
        printf "| %s | %d | %d | %s | %s | %s, %s, %s, %s | %d |\n", row, won, reached, span("stage", "%d"),
            span("minutes", "%.1f"), span("boss4", "%d"), span("boss6", "%d"), span("boss8", "%d"),
            span("boss10", "%d"), ARGC - 1 - sound
    }'

echo "| player | difficulty | won | reached stage 5 | last stage | minutes to win | seconds to beat each boss | failed |"
echo "|---|---|---|---|---|---|---|---|"
for player in idle casual expert; do
    difficulty=0
    for name in Easy Medium Hard; do
        awk -v row="$player | $name" "$summarise" "$runs/$player-$difficulty"-*
        difficulty=$((difficulty + 1))
    done
done
