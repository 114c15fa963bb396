#!/usr/bin/env bash
# Puts each fault first in a journey that sends the kind, for every kind that the client sends, and plays it with the
# recovery steps: refused, stripped, late and cut.
#
#   tests/proof/every-kind.sh DRIVE OUT [JOBS [LEARNING-DRIVE]]
#
# First every journey is played once to learn which kinds it sends (OUT/kinds/). Then, for each kind, the shortest
# journey that sends it is played four times (OUT/runs/). OUT/summary lists every run: passed, recovered or failed, or
# unstruck when it passed and a fault of that kind never struck. As a restart ends the faults, a fault that did not
# strike before one is tried again, after each restart too.
set -uo pipefail
drive=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
jobs=${3:-8}
learner=$(realpath "${4:-$1}")
here=$(cd "$(dirname "$0")" && pwd)
journeys=$(cd "$here/../journeys" && pwd)
recover="$here/recover.steps"
mkdir -p "$out/kinds" "$out/runs"
cd "$(dirname "$learner")" || exit 1

# The kinds that the client's sender can send.
awk '/enum Type/{p=1} p&&/}/{exit} p&&/=/{print $1}' "$here/../../src/protocol/Protocol.proto" | sort > "$out/types"
{ grep -rhoE '(Send|SendEmpty|SendEnvelope)\(OneMessage::[A-Z_0-9]+' "$here/../../src" | sed 's/.*:://'; echo PING; } |
    sort -u | comm -12 - "$out/types" > "$out/client-kinds"

learn() {
    local journey=$1 name
    name=${journey#"$journeys"/}
    name=${name%.journey}
    mkdir -p "$(dirname "$out/kinds/$name")"
    [[ -s "$out/kinds/$name" ]] && return
    rm -f "$out/kinds/$name.part"
    timeout 900 "$learner" --kinds "$out/kinds/$name.part" "$journey" > /dev/null 2>&1
    cut -d' ' -f1 "$out/kinds/$name.part" 2>/dev/null | sort -u > "$out/kinds/$name"
    rm -f "$out/kinds/$name.part"
}
export -f learn
export learner out journeys
find "$journeys" -name '*.journey' ! -path '*/proof/*' | sort | xargs -P "$jobs" -I{} bash -c 'learn {}'

# For each kind, the shortest journey that sends it.
: > "$out/plan"
while read -r kind; do
    best=$(grep -rlx "$kind" "$out/kinds" 2>/dev/null | while read -r file; do
        journey="$journeys/${file#"$out/kinds/"}.journey"
        [[ -f "$journey" ]] && echo "$(wc -l < "$journey") $journey"
    done | sort -n | head -1 | cut -d' ' -f2)
    echo "$kind ${best:--}" >> "$out/plan"
done < "$out/client-kinds"

fault() {
    case $2 in
        refused) echo "server refuse $1 9" ;;
        stripped) echo "server strip $1" ;;
        late) echo "server delay $1 14" ;;
        cut) echo "server cut $1" ;;
    esac
}
# Whether any fault of the kind that the script arranges struck: fewer were left unstruck than were arranged.
struck() {
    local kind=$1 name=$2 arranged left
    arranged=$(grep -ciE "^server (refuse|drop|lose|delay|strip|cut) $kind( |\$)" "$out/runs/$name.journey")
    left=$(grep -cx "unstruck $kind" "$out/runs/$name.kinds")
    [[ $left -lt $arranged ]]
}
play() {
    local kind=$1 journey=$2 effect=$3 name="$1-$3" script code
    script="$out/runs/$name.journey"
    { fault "$kind" "$effect"; cat "$journey"; } > "$script"
    rm -f "$out/runs/$name.kinds"
    timeout 1200 "$drive" --recover "$recover" --kinds "$out/runs/$name.kinds" "$script" > "$out/runs/$name.log" 2>&1
    code=$?
    if [[ $code -eq 0 ]] && ! struck "$kind" "$name"; then
        # A restart ends the faults, and the kind may be sent only after one: the fault goes after each as well.
        fault "$kind" "$effect" > "$out/runs/$name.fault"
        awk -v fault="$(cat "$out/runs/$name.fault")" '{ print } /^(restart|kill)( |$)/ { print fault }' "$journey" |
            { fault "$kind" "$effect"; cat; } > "$script"
        rm -f "$out/runs/$name.kinds" "$out/runs/$name.fault"
        timeout 1200 "$drive" --recover "$recover" --kinds "$out/runs/$name.kinds" "$script" > "$out/runs/$name.log" 2>&1
        code=$?
    fi
    if [[ $code -ne 0 ]]; then
        echo "$kind $effect failed ($code) $journey" > "$out/runs/$name.result"
    elif grep -q '^recovering with' "$out/runs/$name.log"; then
        echo "$kind $effect recovered $journey" > "$out/runs/$name.result"
    elif ! struck "$kind" "$name"; then
        echo "$kind $effect unstruck $journey" > "$out/runs/$name.result"
    else
        echo "$kind $effect passed $journey" > "$out/runs/$name.result"
    fi
}
export -f fault struck play
export drive recover
cd "$(dirname "$drive")" || exit 1  # the driver finds the packed content there
grep -v ' -$' "$out/plan" | while read -r kind journey; do
    for effect in refused stripped late cut; do echo "$kind $journey $effect"; done
done | xargs -P "$jobs" -L1 bash -c 'play "$@"' _

cat "$out"/runs/*.result | sort > "$out/summary"
echo "kinds the client sends: $(wc -l < "$out/client-kinds"), sent by some journey: $(grep -vc ' -$' "$out/plan")"
echo "runs: $(wc -l < "$out/summary"), passed: $(grep -c ' passed ' "$out/summary"),"\
     "recovered: $(grep -c ' recovered ' "$out/summary"), unstruck: $(grep -c ' unstruck ' "$out/summary"),"\
     "failed: $(grep -c ' failed ' "$out/summary")"
grep ' failed ' "$out/summary"
