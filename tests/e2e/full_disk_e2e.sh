#!/usr/bin/env bash
# The real program on a full disk: with one free page left on the configuration folder's file
# system (a 64 KB tmpfs of this test's own), a close by SIGTERM keeps Tumbix.conf byte for byte,
# leaves no temporary file, says so in one line on stderr and exits with status 0. Needs root
# for the mount (as in CI); skips otherwise. On Qt's offscreen platform.
# Usage: full_disk_e2e.sh PATH/TO/tumbix
set -uo pipefail

app_bin=${1:?usage: full_disk_e2e.sh PATH/TO/tumbix}
if [ -z "${TUMBIX_FULL_DISK_NS:-}" ]; then
  if [ "$(id -u)" != 0 ] || ! command -v unshare >/dev/null; then
    echo "SKIP: a small file system of its own needs root and unshare (CI runs as root)"
    exit 77
  fi
  # A mount namespace of its own: the tmpfs is seen by this test only and goes with it.
  exec unshare -m env TUMBIX_FULL_DISK_NS=1 bash "$0" "$@"
fi
mount --make-rprivate / || { echo "SKIP: no private mounts here"; exit 77; }
source "$(dirname "$0")/e2e_common.sh"

conf_dir=$work/config/Kelpor
mkdir -p "$conf_dir" "$work/data"
mount -t tmpfs -o size=64k tmpfs "$conf_dir" || { echo "SKIP: no tmpfs here"; exit 77; }
trap 'umount -l "$conf_dir" 2>/dev/null; e2e_cleanup' EXIT
printf '; kept by hand\n[Game]\nNext=1\n' >"$conf_dir/Tumbix.conf"
cp "$conf_dir/Tumbix.conf" "$work/before.conf"
# Fill it up, then give one page back: the lock file takes it, the save finds none.
dd if=/dev/zero of="$conf_dir/filler" bs=4096 2>/dev/null
truncate -s -4096 "$conf_dir/filler"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TUMBIX_REPORT_FIRST_PAINT=1
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
"$app_bin" >"$work/app.out" 2>"$work/app.err" &
app=$!
pids+=($app)
eventually 30 grep -qs first_paint "$work/app.out" || { echo "FAIL: never painted"; exit 1; }
kill -TERM "$app"
eventually 30 bash -c "! kill -0 $app 2>/dev/null"
wait "$app"
status=$?

check "exit status 0" [ "$status" -eq 0 ]
check "Tumbix.conf is kept byte for byte" cmp -s "$conf_dir/Tumbix.conf" "$work/before.conf"
check "no temporary file is left" \
  [ "$(ls -A "$conf_dir" | sort | tr '\n' ' ')" = "Tumbix.conf filler " ]
told=$(grep -c 'kept as it was' "$work/app.err")
check "one line on stderr says so" [ "$told" -eq 1 ]
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; cat "$work/app.err"; exit 1; }
