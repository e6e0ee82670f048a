#!/usr/bin/python3
"""The playthrough video of a short run: every frame there, in its place, and the game's sound at
its times. Runs scripts/video.sh on tests/video/short.txt (nine seconds: the silent splash, then the
main menu whose music starts at 7 s) and looks at the result with ffprobe and ffmpeg.

    video_test.py BUILD_DIR SOURCE_DIR
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD, SOURCE = sys.argv[1], sys.argv[2]
SIZE = (480, 320)
SECONDS = 9
FPS = 30


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True)


def psnr(video, frame, picture):
    """How close frame `frame` of `video` is to the PNG `picture`, in dB (higher is closer)."""
    out = run("ffmpeg", "-nostdin", "-hide_banner", "-i", video, "-i", picture, "-filter_complex",
              f"[0:v]select=eq(n\\,{frame})[f];[f][1:v]psnr", "-f", "null", "-").stderr
    found = re.search(r"average:([0-9.]+|inf)", out)
    if not found:
        raise AssertionError(f"no PSNR for frame {frame} against {picture}:\n{out}")
    return float(found.group(1))


def loudness(video, start, length):
    """(mean, max) volume in dB of the sound from `start` for `length` seconds."""
    out = run("ffmpeg", "-nostdin", "-hide_banner", "-ss", str(start), "-t", str(length), "-i", video,
              "-vn", "-af", "volumedetect", "-f", "null", "-").stderr
    mean = re.search(r"mean_volume: (-?[0-9.inf]+) dB", out)
    peak = re.search(r"max_volume: (-?[0-9.inf]+) dB", out)
    if not mean or not peak:
        raise AssertionError(f"no volume for {start}+{length} s:\n{out}")
    return float(mean.group(1)), float(peak.group(1))


class PlaythroughVideo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [t for t in ("ffmpeg", "ffprobe") if not shutil.which(t)]
        if missing:
            raise AssertionError(f"{' and '.join(missing)} missing: `make deps` installs ffmpeg")
        cls.folder = tempfile.mkdtemp(prefix="video-", dir=os.environ.get("TEST_TMPDIR"))
        cls.video = os.path.join(cls.folder, "short.mp4")
        cls.shots = os.path.join(cls.folder, "shots")
        # Mesa's driver leaks a little at exit where LeakSanitizer cannot name it (a sanitizer
        # build runs this too), as in the playthrough tests.
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        subprocess.run([os.path.join(SOURCE, "scripts", "video.sh"), BUILD,
                        os.path.join(SOURCE, "tests", "video", "short.txt"), cls.video,
                        "--size", f"{SIZE[0]}x{SIZE[1]}", "--shots", cls.shots],
                       check=True, stdout=subprocess.DEVNULL, env=env)
        probe = run("ffprobe", "-v", "error", "-count_frames", "-show_streams", "-show_format",
                    "-of", "json", cls.video).stdout
        cls.probe = json.loads(probe)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def stream(self, kind):
        found = [s for s in self.probe["streams"] if s["codec_type"] == kind]
        self.assertEqual(len(found), 1, f"one {kind} stream")
        return found[0]

    def test_every_frame_is_there_at_its_size_and_rate(self):
        video = self.stream("video")
        self.assertEqual((video["width"], video["height"]), SIZE)
        self.assertEqual(video["r_frame_rate"], f"{FPS}/1")
        self.assertEqual(int(video["nb_read_frames"]), SECONDS * FPS)
        self.assertEqual(video["codec_name"], "h264")

    def test_frames_show_what_the_game_drew_at_that_moment(self):
        # A shot after 3 s is the 90th frame the run stepped; one at 8.5 s the 255th. A frame half
        # a second off shows the splash's bar elsewhere or the menu still coming in.
        for shot, frame in (("splash", 89), ("menu", 254)):
            picture = os.path.join(self.shots, f"{shot}.png")
            with self.subTest(shot=shot):
                self.assertGreater(psnr(self.video, frame, picture), 35)
                for off in (frame - 15, min(frame + 15, SECONDS * FPS - 1)):
                    self.assertLess(psnr(self.video, off, picture), 30, f"frame {off}")

    def test_sound_runs_the_whole_length_and_starts_with_the_menu_music(self):
        audio = self.stream("audio")
        self.assertEqual((int(audio["sample_rate"]), audio["channels"]), (44100, 2))
        self.assertAlmostEqual(float(audio["duration"]), SECONDS, delta=0.05)
        _, peak = loudness(self.video, 0, 6.9)
        self.assertLess(peak, -80, "the splash is silent")
        mean, _ = loudness(self.video, 7.05, 1.3)
        self.assertGreater(mean, -40, "the menu's music plays from 7 s")

    def test_a_still_of_every_thirtieth_second_lies_beside_it(self):
        stills = os.path.join(self.folder, "short-stills")
        self.assertEqual(os.listdir(stills), ["at-00m00s.png"])
        with open(os.path.join(stills, "at-00m00s.png"), "rb") as still:
            self.assertEqual(still.read(8), b"\x89PNG\r\n\x1a\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
