#!/usr/bin/env bash
# usage: same_campaign_test.sh NATIVE_PLAYTEST FOREIGN_PLAYTEST
# One seed gives one game on both processors: the build machine's own scripted player and the cross-built one play the
# same campaign, and each level ends alike.
set -uo pipefail
native=$1
foreign=$2
campaign=(campaign --levels 6 --shorter-levels 0 --ads accept --seed 2)
[[ -x $native ]] || { echo "there is no native $native to compare with; build the release preset first"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$native" "${campaign[@]}" >"$scratch/native.txt" || { cat "$scratch/native.txt"; exit 1; }
"$foreign" "${campaign[@]}" >"$scratch/foreign.txt" || { cat "$scratch/foreign.txt"; exit 1; }
[[ $(wc -l <"$scratch/native.txt") -ge 6 ]] || { echo "the campaign ended early"; cat "$scratch/native.txt"; exit 1; }
if ! diff "$scratch/native.txt" "$scratch/foreign.txt"; then
    echo "the two processors played different games (< native, > cross-built)"
    exit 1
fi
cat "$scratch/foreign.txt"
