#!/usr/bin/env bash
# The real program ended by SIGTERM (a logout), SIGINT (Ctrl+C) and SIGHUP (a closed terminal):
# each closes it as Exit does, so it exits with status 0 and the window position is written,
# next to what the player's file already held. On Qt's offscreen platform, with a private
# configuration folder. Usage: signals_e2e.sh PATH/TO/tumbix
set -uo pipefail

app_bin=${1:?usage: signals_e2e.sh PATH/TO/tumbix}
work=$(mktemp -d)
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TUMBIX_REPORT_FIRST_PAINT=1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for sig in TERM INT HUP; do
  home=$work/$sig
  mkdir -p "$home/Kelpor"
  printf '; kept by hand\n[Game]\nNext=1\n' >"$home/Kelpor/Tumbix.conf"
  XDG_CONFIG_HOME=$home "$app_bin" >"$work/$sig.out" 2>"$work/$sig.err" &
  app_pid=$!
  # The first painted frame says the event loop runs, and the signals are watched.
  for _ in $(seq 300); do
    grep -q first_paint "$work/$sig.out" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q first_paint "$work/$sig.out"; then
    fail "SIG$sig: the window never painted"; cat "$work/$sig.err"; continue
  fi
  kill -s "$sig" "$app_pid"
  # A generous bound that only stops a program that would never end; not a speed check.
  for _ in $(seq 300); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    fail "SIG$sig: still running 30 s after the signal"
    kill -9 "$app_pid"
  fi
  wait "$app_pid"
  status=$?
  app_pid=
  conf=$(cat "$home/Kelpor/Tumbix.conf")
  [ "$status" -eq 0 ] || fail "SIG$sig: exit status $status, expected 0"
  grep -q '^Top=-\?[0-9]\+$' <<<"$conf" || fail "SIG$sig: no Top written: $conf"
  grep -q '^Left=-\?[0-9]\+$' <<<"$conf" || fail "SIG$sig: no Left written: $conf"
  grep -q '^; kept by hand$' <<<"$conf" || fail "SIG$sig: the comment was lost: $conf"
  [ "$status" -eq 0 ] && grep -q '^Top=' <<<"$conf" && echo "PASS: SIG$sig closes as Exit does"
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
