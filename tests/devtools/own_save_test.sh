#!/usr/bin/env bash
# usage: own_save_test.sh DEV_PROGRAM
# The developer program cheats in whatever save it opens, so without --save-dir it keeps one of its own.
set -uo pipefail
dev=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

"$dev" lobby >"$data/dev.log" 2>&1 &
for _ in {1..300}; do [[ -s $data/brasswake_dev/save.db ]] && break || sleep 0.1; done
kill -TERM %1
wait

[[ -s $data/brasswake_dev/save.db ]] || { echo "no save in brasswake_dev/"; cat "$data/dev.log"; exit 1; }
[[ ! -e $data/brasswake ]] || { echo "the player's save folder was touched"; exit 1; }
