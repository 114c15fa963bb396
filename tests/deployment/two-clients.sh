#!/usr/bin/env bash
# Two clients, each a process of its own, meet in a duel on one run of tasselkin-servers. They must cut the same
# picture, put the same seeded blocks on it, and count each other's lines; then the second leaves, and the first sees
# so on the other's card and in its win.
# Usage: two-clients.sh TASSELKIN-SERVERS TASSELKIN-DRIVE
set -euo pipefail
servers=$1
drive=$2
source "$(dirname "$0")/servers.sh"
start_servers "$servers" --duels --offer-skip

# Each client draws a different number of lines, and then waits for the other's to arrive; then it plays its end.
play() {
    local name=$1 seed=$2 lines=$3 end=$4
    "$drive" --deployment "$deployment" --home "$work/$name" --seed "$seed" - <<SCRIPT
lobby as-is
see SystemUI Would you like to play the tutorial?
tap SystemUI/btnCancel
tap SystemUI/btnOk
dismiss
tap tabVersus
tap btnCP_Division
see CardsOfDuel/playerCard
battle-facts $work/$name.start
solve $lines
run 8
battle-facts $work/$name.end
$end
SCRIPT
}
play first 2 3 "see CardsOfDuel/playerCard/txtRemainLineCount Left
see RaceOver/txtLeft
see RaceOver/txtPlace You win!" &
first=$!
play second 3 5 "tap btnExit
tap SystemUI/btnOk
gone Panel_Game" &
second=$!
wait "$first" && wait "$second"

fail() { echo "$1"; head -n 50 "$work"/*.start "$work"/*.end; exit 1; }

# The same two pictures, seats and seeded blocks.
[[ $(grep '^board' "$work/first.start") == $(grep '^board' "$work/second.start") ]] || fail "the boards differ"
[[ $(grep '^blocks' "$work/first.start") == $(grep '^blocks' "$work/second.start") ]] || fail "the blocks differ"
[[ $(grep -c '^board' "$work/first.start") == 2 ]] || fail "a duel has two boards"
[[ $(grep '^blocks' "$work/first.start") != blocks ]] || fail "a duel's board has attack lines"

firstSeat=$(awk '$1 == "me" { print $2 }' "$work/first.start")
secondSeat=$(awk '$1 == "me" { print $2 }' "$work/second.start")
[[ $firstSeat != "$secondSeat" ]] || fail "both clients took one seat"

# Each counts the other's lines as the other does.
lines=$(awk -v idx="$firstSeat" '$1 == "board" && $2 == idx { print $4 }' "$work/first.start")
for seat in "$firstSeat" "$secondSeat"; do
    seen=$(awk -v idx="$seat" '$1 == "left" && $2 == idx { print $3 }' "$work/first.end")
    [[ $seen == $(awk -v idx="$seat" '$1 == "left" && $2 == idx { print $3 }' "$work/second.end") ]] ||
        fail "the clients count seat $seat's lines differently"
done
[[ $(awk -v idx="$firstSeat" '$1 == "left" && $2 == idx { print $3 }' "$work/second.end") == $((lines - 3)) ]] ||
    fail "the second client did not see the first one's three lines"
[[ $(awk -v idx="$secondSeat" '$1 == "left" && $2 == idx { print $3 }' "$work/first.end") == $((lines - 5)) ]] ||
    fail "the first client did not see the second one's five lines"
echo "two clients met and saw each other's lines"
