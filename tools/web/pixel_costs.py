#!/usr/bin/python3
"""What a screen of each kind of pixel costs the browser's drawing (in headless Chromium, drawing
in software unless a GPU is there): full-screen quads drawn N times a frame, filtered or not,
blended or not, textured or a plain colour; the cost of one screen is read from the frame rates
at two counts. The numbers say where a frame of the game spends its time: docs/web.md.
Usage: pixel_costs.py  (pin it as docs/web.md says to measure a two-core machine)"""
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402

KINDS = [("texBlendHalf", "a picture at half the screen's pixels, filtered, blended"),
         ("texOpaqueHalf", "the same, not blended"),
         ("texBlendFullLin", "a picture of the screen's pixels, filtered, blended"),
         ("copyNearest", "a picture of the screen's pixels, unfiltered, not blended (a still copy)"),
         ("colBlend", "a plain colour, blended"),
         ("colOpaque", "a plain colour, not blended")]
COUNTS = (2, 6)


def main():
    server = subprocess.Popen(["/usr/bin/python3", "-u", "-m", "http.server", "0", "-d", os.path.join(HERE, "pixel-costs"),
                               "-b", "127.0.0.1"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    port = server.stdout.readline().split("port ")[1].split()[0]
    browser = cdp.Browser(960, 640)
    try:
        browser.send("Page.navigate", url=f"http://127.0.0.1:{port}/pixel_costs.html")
        time.sleep(3)

        def rate(kind, count, seconds=3):
            browser.evaluate(f"window.kind = '{kind}'; window.n = {count}; 0")
            time.sleep(1)
            before, start = browser.evaluate("window.frames"), time.time()
            time.sleep(seconds)
            return (browser.evaluate("window.frames") - before) / (time.time() - start)

        print(f"clearing alone: {rate('none', 0):.1f} fps")
        for kind, what in KINDS:
            (low, f1), (high, f2) = [(n, rate(kind, n)) for n in COUNTS]
            per_screen = (1000 / f2 - 1000 / f1) / (high - low)
            print(f"{per_screen:5.2f} ms a screen: {what} ({f1:.1f} fps at {low}, {f2:.1f} at {high})", flush=True)
    finally:
        browser.close()
        server.terminate()


if __name__ == "__main__":
    main()
