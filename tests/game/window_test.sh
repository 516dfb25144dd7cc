#!/usr/bin/env bash
# usage: window_test.sh GAME
# The real program: it refuses bad starts with one line, and opens and closes a window under a virtual display.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
export ALSOFT_DRIVERS=null
# A refusal is one line, also in a sanitized build, whose leak checker would list the suppressions it used.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0

fail() {
    echo "$1"
    cat ./*.log
    exit 1
}

# usage: expect_refusal WORDS COMMAND...
expect_refusal() {
    timeout 60 "${@:2}" >refusal.log 2>&1 && fail "not refused: ${*:2}"
    grep -q "^brasswake: .*$1" refusal.log || fail "no line about '$1' from: ${*:2}"
    [[ $(wc -l <refusal.log) -eq 1 ]] || fail "more than one line from: ${*:2}"
}

expect_refusal "--size" "$game" --size 10x
expect_refusal "--ads" "$game" --ads sometimes
expect_refusal "--seed" "$game" --seed abc
# Mesa can be told to offer nothing newer than OpenGL ES 2.0.
expect_refusal "no OpenGL ES 3.0" env SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --save-dir save
expect_refusal "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$game" --save-dir save

Xvfb -displayfd 3 -screen 0 800x1100x24 3>display 2>/dev/null &
for _ in {1..300}; do [[ -s display ]] && break || sleep 0.1; done
DISPLAY=:$(<display)
export DISPLAY SDL_VIDEODRIVER=x11

"$game" --save-dir save >game.log 2>&1 &
running=$!
for _ in {1..600}; do grep -qi "level.* started" game.log && break || sleep 0.1; done
grep -qi "level.* started" game.log || fail "the first level did not start"
xdotool search --name '^Brasswake$' getwindowgeometry | grep -q 540x960 || fail "there is no 540x960 window"

expect_refusal "already" "$game" --save-dir save

kill -TERM "$running"
wait "$running" || fail "the game did not close cleanly"
! grep -q "^error" game.log || fail "the game logged an error"
