#!/bin/bash
# A video of a headless run: every frame the game steps (30 a second) encoded with ffmpeg, the
# game's own sound rebuilt from the run's trace (moonvale-soundtrack) muxed in, and a still of
# every 30th second beside it. `make video` calls it with the whole-game script.
#
#   scripts/video.sh BUILD_DIR SCRIPT OUT.mp4 [more game flags: --size WxH, --shots DIR, ...]
#
# Leaves OUT.mp4, the stills in OUT-stills/ (at-00m00s.png, at-00m30s.png, ...) and the run's
# trace as OUT.jsonl.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: scripts/video.sh BUILD_DIR SCRIPT OUT.mp4 [game flags]" >&2
  exit 2
fi
build=$1 script=$2 out=$3
shift 3
for tool in ffmpeg ffprobe; do
  command -v "$tool" >/dev/null || { echo "video: $tool is missing (make deps installs it)" >&2; exit 1; }
done

size=960x640
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  [ "${args[$i]}" = --size ] && size=${args[$((i + 1))]:-$size}
done

base=${out%.mp4}
work="$base.parts"
rm -rf "$work" && mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# The frames go out on descriptor 3 straight into the encoder; the game's own output goes to
# standard error so that nothing else lands in the pipe. The script's own shots are dropped with the
# rest of the work folder unless --shots says where to keep them.
echo "video: playing $script headless, every frame into the encoder"
SDL_AUDIODRIVER=dummy "$build/moonvale" --headless --host auto --script "$script" \
    --trace "$base.jsonl" --writable "$work/writable" --pictures "$work/pictures" \
    --shots "$work/shots" --frames /dev/fd/3 "$@" 3>&1 1>&2 |
  ffmpeg -nostdin -v error -f rawvideo -pix_fmt rgb24 -video_size "$size" -framerate 30 -i pipe:0 \
    -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p "$work/frames.mkv"

echo "video: the sound from the trace"
"$build/moonvale-soundtrack" --trace "$base.jsonl" --assets "$build/assets" --out "$work/sound.wav"

ffmpeg -nostdin -v error -i "$work/frames.mkv" -i "$work/sound.wav" -map 0:v -map 1:a \
  -c:v copy -c:a aac -b:a 160k -movflags +faststart -y "$work/whole.mp4"
mv -f "$work/whole.mp4" "$out"

# A still of every 30th second: frames 0, 900, 1800 ...
stills="$base-stills"
rm -rf "$stills" && mkdir -p "$stills"
ffmpeg -nostdin -v error -i "$work/frames.mkv" -vf 'select=not(mod(n\,900))' -fps_mode vfr \
  "$work/still-%d.png"
n=1
while [ -f "$work/still-$n.png" ]; do
  s=$(( (n - 1) * 30 ))
  mv "$work/still-$n.png" "$stills/$(printf 'at-%02dm%02ds.png' $((s / 60)) $((s % 60)))"
  n=$((n + 1))
done

seconds=$(ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$out")
echo "video: $out ($seconds s, $(du -h "$out" | cut -f1)), stills in $stills/"
