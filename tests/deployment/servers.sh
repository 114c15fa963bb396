# Sourced by the tests of this folder: starts tasselkin-servers with the given flags on a folder of its own, waits for
# the deployment file that leads to them, and stops them and removes the folder when the test ends. Their clock starts at
# noon in the middle of a month, so that no game day or season turns while a test plays (at the end of a month the
# servers count votes and refuse publishing).
# Sets `work` (the test's folder) and `deployment` (the file).
# Usage: start_servers TASSELKIN-SERVERS [FLAG...]
work=$(mktemp -d)
deployment=$work/servers/deployment.json
serversPid=
cleanup() {
    if [[ -n $serversPid ]]; then kill "$serversPid" 2>/dev/null && wait "$serversPid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

start_servers() {
    local servers=$1
    shift
    "$servers" --home "$work/servers" --at 2026-03-14T12:00:00Z "$@" >"$work/servers.log" 2>&1 &
    serversPid=$!
    for _ in $(seq 100); do
        [[ -s $deployment ]] && return
        sleep 0.1
    done
    cat "$work/servers.log"
    exit 1
}
