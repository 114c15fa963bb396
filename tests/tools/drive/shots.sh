#!/usr/bin/env bash
# A screenshot of a relative name goes to the run's folder of pictures, the system's temporary one unless --shots names
# another, and never into the folder that the driver was started from, such as a checkout.
set -euo pipefail
drive=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/started-in" "$scratch/temporary"
cd "$scratch/started-in"

echo "shot title.png" | TMPDIR="$scratch/temporary" "$drive" - >/dev/null
[[ -s $scratch/temporary/title.png ]] || { echo "No title.png in the temporary folder." >&2; exit 1; }
echo "shot again/title.png" | "$drive" --shots "$scratch/shots" - >/dev/null
[[ -s $scratch/shots/again/title.png ]] || { echo "No again/title.png in the folder that --shots names." >&2; exit 1; }
left=$(ls -A)
[[ -z $left ]] || { echo "Left in the folder that the driver started from: $left" >&2; exit 1; }
