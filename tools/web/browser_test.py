#!/usr/bin/python3
"""The web page in headless Chromium, played as a person would with taps: the page loads, the
splash fills, play leads to the board, dress-up is played, a photo is saved (a download) and the
settings survive a reload; then the board's other five cards each open their activity, the dance
stage's after its rewarded video. A screenshot of each step goes to SHOTS; the budgets are printed.
Usage: browser_test.py WEB_FOLDER SHOTS_FOLDER"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

WASM_BUDGET = 3e6
ASSETS_BUDGET = 12e6
FIRST_FRAME_BUDGET_MS = 3000
MENU_FPS_BUDGET = 30
VIEW = (960, 640)
# The board's other cards and the activity each opens. The dance stage's card is locked: a tap
# plays the host's rewarded video (five seconds), which unlocks it, so its taps are that far apart.
ACTIVITIES = [("@level2", "GamePlaySceneMakeUp", "make-up", 1.0),
              ("@level3", "GamePlaySceneNailSalon", "the nail salon", 1.0),
              ("@level4", "GamePlaySceneEating", "the dinner date", 1.0),
              ("@level5", "GamePlaySceneShopping", "shopping", 1.0),
              ("@level6", "GamePlaySceneStage", "the dance stage", 8.0)]
# What the girl wears on her head and as her dress, before and after two taps in the grid.
WORN = ["@hairBone/crown", "@upperDressBone/dress1"]
# Taps what SDL's audio node sends to the speakers and keeps the loudest sample heard.
LISTEN = """(() => {
  const sdl = Module.SDL2, ear = sdl.audioContext.createAnalyser(), samples = new Float32Array(2048);
  sdl.audio.scriptProcessorNode.connect(ear);
  window.moonvaleLoudest = 0;
  setInterval(() => {
    ear.getFloatTimeDomainData(samples);
    for (const v of samples) window.moonvaleLoudest = Math.max(window.moonvaleLoudest, Math.abs(v));
  }, 50);
  return 0;
})()"""

failures = []
console = []
checks = 0


def check(ok, what):
    global checks
    checks += 1
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


class Page:
    def __init__(self, browser, url, shots):
        self.b, self.url, self.shots, self.step = browser, url, shots, 0

    def shot(self, name):
        self.step += 1
        path = os.path.join(self.shots, f"{self.step:02d}-{name}.png")
        self.b.screenshot(path)
        print(f"      screenshot {path}", flush=True)

    def where(self, target, dx=-1, dy=-1):
        """A node ("@name") or a design point ((x, y), origin bottom left) as a point on the page."""
        if isinstance(target, tuple):
            fx, fy = target[0] / 960, 1 - target[1] / 640
        else:
            answer = self.b.evaluate(f"Module.ccall('moonvaleWhere', 'string', ['string', 'number', 'number'], "
                                     f"['{target[1:]}', {dx}, {dy}])")
            if not answer:
                return None
            fx, fy = (float(v) for v in answer.split(","))
        box = self.b.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                              " return [r.left, r.top, r.width, r.height]; })()")
        return box[0] + fx * box[2], box[1] + fy * box[3]

    def tap(self, target, dx=-1, dy=-1):
        point = self.where(target, dx, dy)
        if point is None:
            return False
        x, y = point
        self.b.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(0.08)
        self.b.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        return True

    def has(self, node):
        return self.where(node) is not None

    @staticmethod
    def poll(done, seconds):
        """Whether `done()` comes true within `seconds`, asked five times a second."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if done():
                return True
            time.sleep(0.2)
        return False

    def wait_node(self, node, seconds):
        return self.poll(lambda: self.has(node), seconds)

    def tap_until(self, node, done, seconds, every=1.0):
        """Taps `node` every `every` seconds until `done()` comes true."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            self.tap(node)
            if self.poll(done, every):
                return True
        return False

    def image(self, node):
        """The picture the node shows ("" when none)."""
        return self.b.evaluate(f"Module.ccall('moonvaleImage', 'string', ['string'], ['{node[1:]}'])")

    def scene(self):
        """The class of what the running scene shows."""
        return self.b.evaluate("Module.ccall('moonvaleScene', 'string', [], [])")

    def to_board(self):
        """From a page just loaded: the splash, the menu, and play to the board."""
        return self.wait_node("@playBtn", 20) and self.tap_until("@playBtn", lambda: self.has("@level1"), 15)

    def frames(self):
        return self.b.evaluate("Module.framesDrawn || 0")

    def load(self):
        self.b.send("Page.navigate", url=self.url)
        return self.b.wait_for("typeof Module !== 'undefined' && Module.framesDrawn > 0 && Module.firstFrameAt", 60)


def start_server(folder):
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "serve.py"), folder, "0"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    url = line.split(" at ")[1].split()[0]
    return server, url


def main():
    folder, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    wasm = os.path.getsize(os.path.join(folder, "moonvale.wasm"))
    assets = os.path.getsize(os.path.join(folder, "moonvale.data"))
    server, url = start_server(folder)
    browser = cdp.Browser(*VIEW)
    try:
        browser.send("Emulation.setDeviceMetricsOverride", width=VIEW[0], height=VIEW[1], deviceScaleFactor=1,
                     mobile=True)
        browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        browser.send("Page.setDownloadBehavior", behavior="deny")
        browser.evaluate("0")
        page = Page(browser, url, shots)

        first = page.load()
        check(first is not None, "the page loads and draws its first frame")
        if first is None:
            return
        time.sleep(1.5)  # the splash fades in from black
        page.shot("splash")
        check(page.wait_node("@playBtn", 20), "the splash fills and leads to the main menu")
        time.sleep(4)  # the title, the buttons and the girl come in
        page.shot("menu")
        before, start = page.frames(), time.time()
        time.sleep(3)
        fps = (page.frames() - before) / (time.time() - start)

        audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        before_tap = browser.evaluate(audio)
        check(page.tap_until("@playBtn", lambda: page.has("@level1"), 15), "play leads to the board")
        after_tap = browser.wait_for(f"({audio}) === 'running' && 'running'", 5) or browser.evaluate(audio)
        # What the mixer hands the browser, listened to beside the speakers: the board's music.
        browser.evaluate(LISTEN)
        loudest = browser.wait_for("window.moonvaleLoudest > 0.01 && window.moonvaleLoudest", 5) or \
            browser.evaluate("window.moonvaleLoudest")
        # Chromium runs with the policy that holds sound back until the page is touched.
        check(before_tap == "suspended" and after_tap == "running" and bool(loudest),
              f"sound starts with the first tap ({before_tap} before it, {after_tap} after, loudest sample {loudest})")
        page.shot("board-interstitial")
        time.sleep(6)  # the host's interstitial card closes by itself after five seconds
        page.shot("board")
        check(page.tap_until("@level1", lambda: page.has("@btn0"), 60), "the board's first card leads to dress-up")
        time.sleep(1)
        page.shot("dressup")
        time.sleep(5)  # dress-up's interstitial card closes
        worn = [page.image(node) for node in WORN]
        page.tap("@btn0"); time.sleep(0.6)
        page.tap("@grid", 288.66, 43.52); time.sleep(2.5)
        page.tap("@btn1"); time.sleep(0.6)
        page.tap("@grid", 484.66, 49.52); time.sleep(2.5)
        chosen = [page.image(node) for node in WORN]
        check(all(now and now != before for before, now in zip(worn, chosen)),
              f"a crown and a dress are chosen with taps ({worn} became {chosen})")
        page.shot("dressup-played")
        browser.evaluate("window.moonvaleDownloads = []; window.addEventListener('moonvale-download',"
                         " e => window.moonvaleDownloads.push(e.detail)); 0")
        page.tap((127, 40)); time.sleep(2)
        page.shot("dressup-photo")
        # The frame settles before its buttons take a tap.
        time.sleep(3)
        check(page.tap("@frame/save"), "the camera shows the photo frame with its save button")
        downloads = browser.wait_for("window.moonvaleDownloads.length && window.moonvaleDownloads", 10)
        check(bool(downloads) and downloads[0]["size"] > 1000 and downloads[0]["name"].endswith(".png"),
              f"the saved photo becomes a download of the PNG ({downloads})")
        page.shot("dressup-saved")

        browser.wait_for("!Module.keepingSettings", 10)
        kept = browser.evaluate("FS.readFile('/moonvale-data/settings.json', {encoding: 'utf8'})")
        page.load()
        after = browser.evaluate("Module.settingsAtStart")
        check(bool(kept) and after == kept, "the settings survive a reload")
        time.sleep(1.5)
        page.shot("reloaded")

        # Each activity from a page of its own, as a player coming back would open it.
        for number, (card, scene, name, every) in enumerate(ACTIVITIES):
            if number:
                page.load()
            opened = page.to_board() and page.tap_until(card, lambda: page.scene() == scene, 60, every)
            time.sleep(6)  # its interstitial card closes
            before = page.frames()
            time.sleep(1)
            drawing = page.frames() - before
            check(opened and page.scene() == scene and drawing > 10,
                  f"the board's {card[1:]} card opens {name}, drawn on ({page.scene()}, {drawing} frames a second)")
            page.shot(scene)

        print(f"budget: .wasm {wasm / 1e6:.2f} MB (under {WASM_BUDGET / 1e6:.2f} MB)"
              f" {'ok' if wasm < WASM_BUDGET else 'OVER'}")
        print(f"budget: assets {assets / 1e6:.2f} MB (under {ASSETS_BUDGET / 1e6:.2f} MB)"
              f" {'ok' if assets < ASSETS_BUDGET else 'OVER'}")
        print(f"budget: first frame {first:.0f} ms after navigation (under {FIRST_FRAME_BUDGET_MS} ms)"
              f" {'ok' if first < FIRST_FRAME_BUDGET_MS else 'OVER'}")
        heap = browser.evaluate("Module.HEAP8 ? Module.HEAP8.length : 0")
        print(f"info: the game's memory on the page after the six activities: {heap / 2**20:.0f} MiB")
        print(f"budget: main menu {fps:.1f} fps (at least {MENU_FPS_BUDGET})"
              f" {'ok' if fps >= MENU_FPS_BUDGET - 0.5 else 'UNDER'}")
    finally:
        console.extend(browser.console[-20:] if failures else [])
        browser.close()
        server.terminate()
        server.wait()
    passed = checks - len(failures)
    print(f"web: {passed} passed, {len(failures)} failed")
    print("\n".join("page console: " + line for line in console))


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
