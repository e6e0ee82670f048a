#!/bin/sh
# Runs every fuzz target (or those in FUZZ_TARGETS) for SECONDS each, FUZZ_JOBS (6) at a time, and
# fails if any of them finds a crash, a leak, a timeout or a sanitizer report, naming the target
# and the input that did it.
#   fuzz/run.sh FUZZ_BUILD ASSETS SECONDS WORK
# Seeds: the real layouts, particle files, small pictures and sounds under ASSETS, the game's
# scripts, the hand-made texts in fuzz/seeds and the bytes fuzz/seeds/binary.py makes; each target
# also gets the words of its format from fuzz/dictionaries. WORK holds, per target, seeds/,
# corpus/ (the new inputs found, kept for the next run), logs/ and artifacts/.
set -u
build=$1 assets=$2 seconds=$3 work=$4
jobs=${FUZZ_JOBS:-6}
here=$(cd "$(dirname "$0")" && pwd)
bin="$build/fuzz"
all="layout particles settings replies look pictures picture_pixels sounds script options capture user_dirs"
# FUZZ_TARGETS="pictures script" runs only those.
targets=${FUZZ_TARGETS:-$all}

[ -d "$assets" ] || { echo "fuzz: the asset folder $assets is missing (make build makes it)"; exit 1; }

# The seeds, gathered afresh each run from what they stand for.
seeds="$work/seeds"
rm -rf "$seeds"
for t in $all; do mkdir -p "$seeds/$t"; done
find "$assets" -name '*.csb' -exec cp {} "$seeds/layout/" \;
find "$assets" -name '*.plist' -exec cp {} "$seeds/particles/" \;
# Small ones only: a few kilobytes hold every chunk a picture or a sound has.
find "$assets" -name '*.png' -size -4k -exec cp {} "$seeds/pictures/" \;
find "$assets" -name '*.mp3' -size -12k -exec cp {} "$seeds/sounds/" \;
cp "$here"/seeds/settings/* "$seeds/settings/"
cp "$here"/seeds/replies/* "$seeds/replies/"
cp "$here"/seeds/look/* "$seeds/look/"
cp "$here"/seeds/script/* "$here"/../scripts/*.txt "$seeds/script/"
cp "$here"/seeds/user_dirs/* "$seeds/user_dirs/"
# A command line is one argument a line in fuzz/seeds; the target takes them NUL-separated.
for f in "$here"/seeds/options/*; do tr '\n' '\0' <"$f" >"$seeds/options/$(basename "$f")"; done
/usr/bin/python3 "$here/seeds/binary.py" "$seeds" || { echo "fuzz: fuzz/seeds/binary.py failed"; exit 1; }
cp "$seeds"/pictures/* "$seeds/capture/"
for t in layout particles pictures sounds; do
  [ -n "$(ls "$seeds/$t")" ] || { echo "fuzz: no seeds for $t in $assets"; exit 1; }
done

corpus_root="$work/corpus"
logs="$work/logs"
artifacts="$work/artifacts"
mkdir -p "$logs"

# -close_fd_mask=3 silences the readers' own log lines; libFuzzer and the sanitizers keep
# reporting on a copy of standard error.
start() {
  t=$1
  mkdir -p "$corpus_root/$t" "$artifacts/$t"
  rm -f "$artifacts/$t"/*
  "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts/$t/" -dict="$here/dictionaries/$t.dict" \
    "$corpus_root/$t" "$seeds/$t" >"$logs/$t.log" 2>&1 &
  eval "pid_$t=$!"
}

# At most $jobs at once: when that many run, the oldest is waited for (all run as long) first.
running=""
for t in $targets; do
  set -- $running
  if [ $# -ge "$jobs" ]; then
    eval "wait \$pid_$1"
    eval "status_$1=$?"
    shift
    running="$*"
  fi
  start "$t"
  running="$running $t"
done
for t in $running; do
  eval "wait \$pid_$t"
  eval "status_$t=$?"
done

# A figure libFuzzer prints at the end (-print_final_stats).
figure() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }

failed=0
# cov: code edges reached; ft: libFuzzer's finer features; corpus: inputs kept / their size
printf '%-15s %10s %8s %8s %8s %12s %7s %6s\n' target executions exec/s cov ft corpus time rss
for t in $targets; do
  eval "status=\$status_$t"
  log="$logs/$t.log"
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(echo "$last" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  ft=$(echo "$last" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  corp=$(echo "$last" | sed -n 's/.* corp: \([^ ]*\).*/\1/p')
  printf '%-15s %10s %8s %8s %8s %12s %6ss %5sMb\n' "$t" "$(figure number_of_executed_units)" \
    "$(figure average_exec_per_sec)" "${cov:-?}" "${ft:-?}" "${corp:-?}" "${took:--}" "$(figure peak_rss_mb)"
  found=$(ls "$artifacts/$t")
  if [ "$status" -ne 0 ] || [ -n "$found" ]; then
    failed=1
    echo "FUZZ FAILURE in fuzz_$t (exit $status); log: $log"
    for f in $found; do echo "  input: $artifacts/$t/$f"; done
    { grep -E 'ERROR: |SUMMARY: |runtime error:|fuzz_[a-z_]*: ' "$log" || tail -3 "$log"; } | head -5 | sed 's/^/  /'
  fi
done
exit $failed
