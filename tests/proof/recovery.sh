#!/usr/bin/env bash
# The short form of every-kind.sh: a few faults that make their journey fail, each of which the recovery steps must
# mend, and recovery steps that fail, which must fail the run.
#
#   tests/proof/recovery.sh DRIVE
set -uo pipefail
drive=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
journeys=$here/../journeys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$drive")" || exit 1
failed=0

# FAULT, JOURNEY
cases=(
    "server refuse AccountCheck2 9|lobby/skipped-tutorials"
    "server strip AttendanceCheck|network/lost-reply"
    "server cut BattleJoin|battle/resume"
)
for entry in "${cases[@]}"; do
    fault=${entry%|*} journey=$journeys/${entry#*|}.journey
    { echo "$fault"; cat "$journey"; } > "$work/script"
    if ! "$drive" --seed 7 --recover "$here/recover.steps" "$work/script" > "$work/log" 2>&1; then
        echo "not recovered: $fault, then ${entry#*|}"; tail -20 "$work/log"; failed=1
    elif ! grep -q '^recovering with' "$work/log"; then
        echo "passed without recovering, so it no longer tries the recovery: $fault, then ${entry#*|}"; failed=1
    fi
done

# Recovery steps that fail themselves decide the run.
printf 'server mend\nsee NoSuchNode\n' > "$work/failing.steps"
{ echo "server refuse AccountCheck2 9"; cat "$journeys/lobby/skipped-tutorials.journey"; } > "$work/script"
if "$drive" --seed 7 --recover "$work/failing.steps" "$work/script" > "$work/log" 2>&1; then
    echo "a failing recovery passed the run"; failed=1
fi
exit $failed
