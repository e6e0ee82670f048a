#!/bin/bash
# Runs the random player over many seeds on the sanitizer build and stops at the first run that
# crashes, prints a sanitizer report, hangs, leaves a "missing" line in its trace or exits with
# anything but 0. It prints that seed and the script that replays it. `make monkey` calls it.
#
#   scripts/monkey.sh BUILD_DIR        (env: SEEDS, FIRST_SEED, MONKEY_SECONDS, JOBS, TIMEOUT)
#   scripts/monkey.sh one SEED         (one run; what the parallel workers call)
set -u

if [ "${1:-}" = one ]; then
  seed=$2
  base="$MONKEY_OUT/seed-$seed"
  # Mesa's driver leaks a few KB at exit in modules LeakSanitizer cannot name: leaks are not
  # checked here, as in the playthrough tests.
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 SDL_AUDIODRIVER=dummy \
    timeout -k 10 "$TIMEOUT" "$MONKEY_PROGRAM" --monkey "$seed" --seconds "$MONKEY_SECONDS" \
      --monkey-script "$base.txt" --trace "$base.jsonl" --pictures "$base-pictures" \
      >/dev/null 2>"$base.err"
  status=$?
  problem=
  if [ $status = 124 ] || [ $status = 137 ]; then
    problem="hang: still running after $TIMEOUT s of wall-clock time"
  elif grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' "$base.err"; then
    problem="sanitizer report (exit status $status)"
  elif [ $status != 0 ]; then
    problem="exit status $status"
  elif grep -q '"ev":"missing"' "$base.jsonl"; then
    problem="missing: $(grep -m1 '"ev":"missing"' "$base.jsonl")"
  fi
  if [ -n "$problem" ]; then
    {
      echo "monkey: seed $seed failed: $problem"
      echo "  script: $base.txt"
      echo "  replay: $MONKEY_PROGRAM --headless --host auto --seconds $MONKEY_SECONDS --script $base.txt"
      echo "  trace:  $base.jsonl"
      echo "  last lines on standard error ($base.err):"
      tail -n 40 "$base.err" | sed 's/^/    /'
    } >&2
    exit 255  # makes xargs stop handing out seeds
  fi
  grep '^monkey: seed ' "$base.err" > "$base.summary"
  rm -rf "$base.jsonl" "$base.err" "$base-pictures"
  exit 0
fi

build=${1:?usage: scripts/monkey.sh BUILD_DIR}
SEEDS=${SEEDS:-200}
FIRST_SEED=${FIRST_SEED:-1}
MONKEY_SECONDS=${MONKEY_SECONDS:-120}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
TIMEOUT=${TIMEOUT:-300}
export MONKEY_PROGRAM="$build/moonvale" MONKEY_OUT="$build/monkey" MONKEY_SECONDS TIMEOUT
rm -rf "$MONKEY_OUT" && mkdir -p "$MONKEY_OUT"

started=$(date +%s)
last=$((FIRST_SEED + SEEDS - 1))
echo "monkey: seeds $FIRST_SEED to $last, $MONKEY_SECONDS s of game time each, $JOBS at a time, into $MONKEY_OUT/"
if ! seq "$FIRST_SEED" "$last" | xargs -P "$JOBS" -n 1 "$0" one; then
  echo "monkey: stopped at the first failing run (above)" >&2
  exit 1
fi
wall=$(( $(date +%s) - started ))

cat "$MONKEY_OUT"/seed-*.summary | awk -v seeds="$SEEDS" -v secs="$MONKEY_SECONDS" -v wall="$wall" '
  { commands += $4; touches += $6
    split($0, parts, "scenes: "); n = split(parts[2], names, " ")
    for (i = 1; i <= n; i++) reached[names[i]]++ }
  END {
    printf "monkey: %d seeds of %s s passed in %d s wall time: %d commands, %d touch events\n", seeds, secs, wall, commands, touches
    printf "monkey: scenes reached (seeds):"
    for (s in reached) printf " %s (%d)", s, reached[s]
    printf "\n" }'
