#!/usr/bin/env bash
# usage: unsaved_progress_test.sh PLAYTEST
# On a save folder that is full, and then read-only, `playtest campaign` fails with a line that names the levels it
# could not save, and leaves the files as they were, with nothing beside them.
set -uo pipefail
playtest=$1
root=$(mktemp -d)
disk=$root/disk
save=$disk/save
mkdir "$disk"
trap 'umount -l "$disk" 2>/dev/null; rm -rf "$root"' EXIT

if ! mount -t tmpfs -o size=2m tmpfs "$disk" 2>"$root/mount.log"; then
    echo "skipped: cannot mount a file system here: $(cat "$root/mount.log")"
    exit 77
fi

# Every file in the folder, hidden ones too, with a digest of what it holds.
listing() { (cd "$save" && for file in $(ls -A); do sha1sum "$file"; done); }

"$playtest" campaign --levels 1 --save-dir "$save" >"$root/first.log" 2>&1 ||
    { echo "the first level was not saved"; tail -n 3 "$root/first.log"; exit 1; }
before=$(listing)

expect_unsaved() {
    local trouble=$1
    if "$playtest" campaign --levels 2 --save-dir "$save" >"$root/$trouble.log" 2>&1; then
        echo "$trouble: playtest exited 0"
        exit 1
    fi
    grep -q "not saved: the wins of levels 2 to 3" "$root/$trouble.log" ||
        { echo "$trouble: the unsaved levels are not named"; tail -n 3 "$root/$trouble.log"; exit 1; }
    [[ $(listing) == "$before" ]] ||
        { echo "$trouble: the save folder changed"; diff <(echo "$before") <(listing); exit 1; }
    echo "$trouble: $(grep 'not saved' "$root/$trouble.log")"
}

cat /dev/zero >"$disk/filler" 2>/dev/null
expect_unsaved full
rm "$disk/filler"
mount -o remount,ro "$disk"
expect_unsaved read-only
