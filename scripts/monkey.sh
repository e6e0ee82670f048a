#!/bin/bash
# Runs the random player over many seeds on the sanitizer build and stops at the first run that
# crashes, prints a sanitizer report, hangs, leaves a "missing" line in its trace or exits with
# anything but 0. It prints that seed and the script that replays it. `make monkey` calls it.
#
# The seeds are spread over starting points, so that every scene gets its share of the play
# rather than the first ones a launch leads to: a fresh launch, the board, just into each
# activity, the dance stage and its end with the game-end popup coming in (scripts/monkey-starts/,
# played before the random steps), some of them from saved settings that unlock the stage; and
# over screen sizes besides 960 x 640.
#
#   scripts/monkey.sh BUILD_DIR        (env: SEEDS, FIRST_SEED, MONKEY_SECONDS, JOBS, TIMEOUT)
#   scripts/monkey.sh one SEED         (one run; what the parallel workers call)
set -u

starts_folder=$(dirname "$0")/monkey-starts
unlocked="$starts_folder/stage-unlocked.json"
# name, start script ("-": the launch), saved settings ("-": a first run). The stage's end comes
# twice: the popup is left within seconds once its buttons answer.
starts=(
  "launch - -"
  "launch-unlocked - $unlocked"
  "board $starts_folder/board.txt -"
  "board-unlocked $starts_folder/board.txt $unlocked"
  "dressup $starts_folder/dressup.txt -"
  "makeup $starts_folder/makeup.txt -"
  "nailsalon $starts_folder/nailsalon.txt -"
  "dinnerdate $starts_folder/dinnerdate.txt -"
  "shopping $starts_folder/shopping.txt -"
  "stage $starts_folder/stage.txt $unlocked"
  "stage-end $starts_folder/stage-end.txt $unlocked"
  "stage-end $starts_folder/stage-end.txt $unlocked"
)
sizes=(960x640 1920x1080 960x640 1280x720 2400x1080 960x640 2048x1536 800x480)

if [ "${1:-}" = one ]; then
  seed=$2
  base="$MONKEY_OUT/seed-$seed"
  read -r start script settings <<<"${starts[$((seed % ${#starts[@]}))]}"
  size=${sizes[$(((seed / ${#starts[@]}) % ${#sizes[@]}))]}
  flags=(--size "$size")
  [ "$script" = - ] || flags+=(--monkey-from "$script")
  [ "$settings" = - ] || flags+=(--settings "$settings")
  # Mesa's driver leaks a few KB at exit in modules LeakSanitizer cannot name: leaks are not
  # checked here, as in the playthrough tests.
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 SDL_AUDIODRIVER=dummy \
    timeout -k 10 "$TIMEOUT" "$MONKEY_PROGRAM" --monkey "$seed" --seconds "$MONKEY_SECONDS" "${flags[@]}" \
      --monkey-script "$base.txt" --trace "$base.jsonl" --pictures "$base-pictures" \
      >/dev/null 2>"$base.err"
  status=$?
  problem=
  if [ $status = 124 ] || [ $status = 137 ]; then
    problem="hang: still running after $TIMEOUT s of wall-clock time"
  elif grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer|Assertion .* failed' "$base.err"; then
    problem="sanitizer report or failed assert (exit status $status)"
  elif [ $status != 0 ]; then
    problem="exit status $status"
  elif grep -q '"ev":"missing"' "$base.jsonl"; then
    problem="missing: $(grep -m1 '"ev":"missing"' "$base.jsonl")"
  fi
  if [ -n "$problem" ]; then
    # The script's first line holds the command that replays it, flags and all.
    replay=$(head -n 1 "$base.txt" 2>/dev/null | sed -n 's/^# monkey seed [0-9]*; replay: moonvale //p')
    {
      echo "monkey: seed $seed failed: $problem"
      echo "  start:  $start, $size"
      echo "  script: $base.txt"
      echo "  replay: $MONKEY_PROGRAM ${replay:-(the script was not written)}"
      echo "  trace:  $base.jsonl"
      echo "  last lines on standard error ($base.err):"
      tail -n 40 "$base.err" | sed 's/^/    /'
    } >&2
    exit 255  # makes xargs stop handing out seeds
  fi
  echo "$start $(grep '^monkey: seed ' "$base.err")" > "$base.summary"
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
echo "monkey: seeds $FIRST_SEED to $last, $MONKEY_SECONDS s of random play each, $JOBS at a time, into $MONKEY_OUT/"
echo "monkey: starting points in turn: $(printf '%s\n' "${starts[@]}" | cut -d' ' -f1 | tr '\n' ' ')"
if ! seq "$FIRST_SEED" "$last" | xargs -P "$JOBS" -n 1 "$0" one; then
  echo "monkey: stopped at the first failing run (above)" >&2
  exit 1
fi
wall=$(( $(date +%s) - started ))

# A summary reads "START monkey: seed 17, 1796 commands, 1850 touch events, 3600 frames, scenes:
# Policy:3 Splash:40 ...": each scene with the commands played there.
cat "$MONKEY_OUT"/seed-*.summary | awk -v seeds="$SEEDS" -v secs="$MONKEY_SECONDS" -v wall="$wall" '
  { commands += $5; touches += $7
    split($0, parts, "scenes: "); n = split(parts[2], shares, " ")
    for (i = 1; i <= n; i++) {
      split(shares[i], share, ":")
      if (!(share[1] in reached)) order[++names] = share[1]
      reached[share[1]]++; played[share[1]] += share[2]
    } }
  END {
    printf "monkey: %d seeds of %s s passed in %d s wall time: %d commands, %d touch events\n", seeds, secs, wall, commands, touches
    printf "monkey: scene: commands played there (share), seeds that reached it\n"
    for (i = 1; i <= names; i++) {
      s = order[i]
      printf "  %-24s %8d (%4.1f %%) %5d\n", s, played[s], commands ? 100 * played[s] / commands : 0, reached[s]
    } }'
