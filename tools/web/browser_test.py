#!/usr/bin/python3
"""The web page in headless Chromium, played as a person would with taps: the page loads, the
splash fills, play leads to the board, dress-up is played, a photo is saved (a download) and the
settings survive a reload; the whole game is played by its script with the server gone, from the
page's own offline copy, every activity's frame rate watched; the board's other five cards each
open their activity, the dance stage's after its rewarded video; a hidden tab pauses the game and
its sound; quitting shows the goodbye card. A screenshot of each step goes to SHOTS; the budgets
are printed.
Usage: browser_test.py WEB_FOLDER SHOTS_FOLDER"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cairo  # noqa: E402
import numpy  # noqa: E402
import cdp  # noqa: E402
from page import Page  # noqa: E402

SOURCE = os.path.join(HERE, "..", "..")
WASM_BUDGET = 3e6
ASSETS_BUDGET = 12e6
FIRST_FRAME_BUDGET_MS = 3000
# A phone's link, for the first visit: 10 Mbit/s each way, 40 ms there and back.
LINK = (10, 40)
THROTTLED_FIRST_FRAME_MS = 2000
THROTTLED_ALL_LOADED_MS = 12000
FPS_BUDGET = 30
# "30 held": a second below this counts as a dropped second, one in twenty at most.
FPS_LOW = 28
VIEW = (960, 640)
# The board's other cards and the activity each opens. The dance stage's card is locked: a tap
# plays the host's rewarded video (five seconds), which unlocks it, so its taps are that far apart.
ACTIVITIES = [("@level2", "GamePlaySceneMakeUp", "make-up", 1.0),
              ("@level3", "GamePlaySceneNailSalon", "the nail salon", 1.0),
              ("@level4", "GamePlaySceneEating", "the dinner date", 1.0),
              ("@level5", "GamePlaySceneShopping", "shopping", 1.0),
              ("@level6", "GamePlaySceneStage", "the dance stage", 8.0)]
# The board's sound button, in design points from the bottom left.
SOUND_BUTTON = (690, 45)
# What the girl wears on her head and as her dress, before and after two taps in the grid.
WORN = ["@hairBone/crown", "@upperDressBone/dress1"]
# Taps what SDL's audio node sends to the speakers and keeps the loudest sample heard since the
# last look (moonvaleLoudest, which the test may set back to 0).
LISTEN = """(() => {
  if (window.moonvaleLoudest !== undefined) return 0;
  const sdl = Module.SDL2, ear = sdl.audioContext.createAnalyser(), samples = new Float32Array(2048);
  sdl.audio.scriptProcessorNode.connect(ear);
  window.moonvaleLoudest = 0;
  setInterval(() => {
    ear.getFloatTimeDomainData(samples);
    for (const v of samples) window.moonvaleLoudest = Math.max(window.moonvaleLoudest, Math.abs(v));
  }, 50);
  return 0;
})()"""
AUDIO_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
AUDIO_CLOCK = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.currentTime : -1"
LISTEN_FOR_PHOTOS = ("window.moonvalePhotos = []; window.addEventListener('moonvale-photo',"
                     " e => window.moonvalePhotos.push(e.detail)); 0")
# The files in a folder of the game's own file system ("." and ".." left out).
LISTING = "FS.readdir('{}').filter(n => n !== '.' && n !== '..')"

# What the game logs for a file it did not find.
NOT_FOUND = ("not found", "cannot load", "missing")


def not_found(lines):
    return [line for line in lines if any(words in line for words in NOT_FOUND)]


failures = []
checks = 0
budgets = []


def check(ok, what):
    global checks
    checks += 1
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def budget(what, value, goal, ok):
    line = f"budget: {what} {value} ({goal}) {'ok' if ok else 'OVER'}"
    budgets.append(line)
    print(line, flush=True)


def start_server(folder, port=0):
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "serve.py"), folder, str(port)],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    url = line.split(" at ")[1].split()[0]
    return server, url


def stop_server(server):
    if server.poll() is None:
        server.terminate()
        server.wait()


def first_visit(page):
    """The page from nothing: its first frame, the splash and the main menu, the menu's frames."""
    first = page.load()
    check(first is not None, "the page loads and draws its first frame")
    if first is None:
        return None
    time.sleep(1.5)  # the splash fades in from black
    page.shot("splash")
    check(page.wait_node("@playBtn", 20), "the splash fills and leads to the main menu")
    time.sleep(4)  # the title, the buttons and the girl come in
    page.shot("menu")
    before, start = page.frames(), time.time()
    time.sleep(3)
    fps = (page.frames() - before) / (time.time() - start)
    budget("first frame", f"{first:.0f} ms after navigation", f"under {FIRST_FRAME_BUDGET_MS} ms",
           first < FIRST_FRAME_BUDGET_MS)
    budget("main menu", f"{fps:.1f} fps", f"at least {FPS_BUDGET}", fps >= FPS_BUDGET - 0.5)
    return first


def throttled_first_visit(url, shots):
    """A first visit over a phone's link, in a browser of its own (nothing kept from before): the
    splash's first frame, every file arrived, and the bytes that came before the splash."""
    browser = cdp.Browser(*VIEW)
    try:
        browser.send("Emulation.setDeviceMetricsOverride", width=VIEW[0], height=VIEW[1], deviceScaleFactor=1,
                     mobile=True)
        browser.throttle(*LINK)
        page = Page(browser, url, shots)
        first = page.load(120)
        loaded = browser.wait_for("Module.moonvaleAllLoadedAt", 120)
        before = browser.evaluate(
            "(() => { const at = Module.firstFrameAt, nav = performance.getEntriesByType('navigation')[0];"
            " return performance.getEntriesByType('resource').filter(r => r.responseEnd <= at)"
            ".reduce((sum, r) => sum + r.transferSize, nav.transferSize); })()")
        check(first is not None and loaded is not None,
              f"over a link of {LINK[0]} Mbit/s and {LINK[1]} ms the page starts and every file arrives")
    finally:
        browser.close()
    if first is not None:
        budget(f"first frame at {LINK[0]} Mbit/s, {LINK[1]} ms", f"{first:.0f} ms after navigation",
               f"under {THROTTLED_FIRST_FRAME_MS} ms", first < THROTTLED_FIRST_FRAME_MS)
        print(f"info: the first visit's bytes before the splash: {before / 1e6:.2f} MB", flush=True)
    if loaded is not None:
        budget(f"everything loaded at {LINK[0]} Mbit/s, {LINK[1]} ms", f"{loaded:.0f} ms after navigation",
               f"under {THROTTLED_ALL_LOADED_MS} ms", loaded < THROTTLED_ALL_LOADED_MS)


def waiting_for_files(page):
    """The board's first card while the activities' files are held back: the game waits under a
    card of its style, with no missing picture, and opens dress-up the frame they arrive."""
    b = page.b
    before = len(b.console)
    time.sleep(6)  # the host's interstitial card closes by itself after five seconds
    page.shot("board")
    shown = "(() => { const c = document.getElementById('waiting'), i = c.querySelector('img');" \
            " return !c.hidden && i.complete && i.naturalWidth > 0; })()"
    card = page.tap_until("@level1", lambda: b.evaluate(shown), 60)
    clock = page.game_time()
    time.sleep(1)
    going = page.game_time() > clock
    page.shot("waiting-for-files")
    missing = not_found(b.console[before:])
    check(bool(card) and going and page.scene() == "GamePlaySceneSelection" and not missing,
          f"an activity whose files have not arrived waits under the page's card ({page.scene()}, card {card},"
          f" the game going on {going}, {missing or 'nothing missing'})")
    b.release()
    opened = page.poll(lambda: page.has("@btn0"), 60)
    hidden = b.evaluate("document.getElementById('waiting').hidden")
    check(opened and hidden, f"once they are there, dress-up opens and the card goes ({page.scene()})")


def installable(page):
    """The manifest read without errors, nothing in the way of installing, and the service worker
    active with this build's cache alone."""
    b = page.b
    manifest = b.send("Page.getAppManifest")
    errors = manifest.get("errors", [])
    check(manifest.get("url", "").endswith("manifest.webmanifest") and not errors,
          f"the manifest is parsed with no errors ({errors})")
    active = b.wait_for("navigator.serviceWorker.getRegistration().then(r => r && r.active &&"
                        " r.active.state === 'activated' && r.active.scriptURL)", 60)
    check(bool(active), f"the service worker is active ({active})")
    blocking = b.send("Page.getInstallabilityErrors")["installabilityErrors"]
    check(not blocking, f"Chromium finds nothing in the way of installing the page ({blocking})")
    return caches(page)


def caches(page):
    return page.b.evaluate("caches.keys().then(names => names.filter(n => n.startsWith('moonvale-')))")


def new_build(page, folder, port, scratch):
    """A new build served in place of the old: a reload brings its service worker, which keeps the
    new files under a new name and removes the old cache. Gives the server and the new build's
    folder."""
    b = page.b
    old = caches(page)
    newer = os.path.join(scratch, "new-build")
    shutil.rmtree(newer, ignore_errors=True)
    shutil.copytree(folder, newer, ignore=shutil.ignore_patterns("shots", "deps", "game", "*.gz"))
    with open(os.path.join(newer, "page.js"), "a") as f:
        f.write("window.moonvaleNewBuild = true;\n")
    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "offline.py"), newer,
                    os.path.join(SOURCE, "web", "sw.js")], check=True, stdout=subprocess.DEVNULL)
    server, _ = start_server(newer, port)
    page.load()
    b.evaluate("navigator.serviceWorker.getRegistration().then(r => r && r.update()).then(() => 0, () => 0)")
    # The new worker takes over once it has kept every file; the page after that is the new one.
    page.poll(lambda: len(caches(page)) == 1 and caches(page) != old, 120, every=0.5)
    now = caches(page)
    page.load()
    fresh = b.evaluate("window.moonvaleNewBuild === true")
    check(len(old) == 1 and len(now) == 1 and now != old and fresh,
          f"a new build replaces the old one: its files under a new cache, the old cache gone ({old} became {now},"
          f" the new page served: {fresh})")
    return server, newer


def sound_and_board(page):
    """Play's tap starts the sound, the board's music is heard."""
    b = page.b
    before_tap = b.evaluate(AUDIO_STATE)
    check(page.tap_until("@playBtn", lambda: page.has("@level1"), 15), "play leads to the board")
    after_tap = b.wait_for(f"({AUDIO_STATE}) === 'running' && 'running'", 5) or b.evaluate(AUDIO_STATE)
    # What the mixer hands the browser, listened to beside the speakers: the board's music.
    b.evaluate(LISTEN)
    loudest = b.wait_for("window.moonvaleLoudest > 0.01 && window.moonvaleLoudest", 5) or \
        b.evaluate("window.moonvaleLoudest")
    # Chromium runs with the policy that holds sound back until the page is touched.
    check(before_tap == "suspended" and after_tap == "running" and bool(loudest),
          f"sound starts with the first tap ({before_tap} before it, {after_tap} after, loudest sample {loudest})")
    page.shot("board-interstitial")


def hidden_tab(page):
    """Another tab in front hides the game's: its frames and its sound stop, and both come back
    with it, the sound heard again."""
    b = page.b
    other = b.tab("new", "?about:blank")
    b.tab("activate", "/" + other)
    hidden = b.wait_for("document.hidden && 'hidden'", 5)
    time.sleep(0.5)  # the game hears of it on its next pass
    frames, clock, game = page.frames(), b.evaluate(AUDIO_CLOCK), page.game_time()
    time.sleep(1.5)
    still = (page.frames() - frames, b.evaluate(AUDIO_CLOCK) - clock, page.game_time() - game)
    state = b.evaluate(AUDIO_STATE)
    check(hidden == "hidden" and still == (0, 0, 0) and state == "suspended",
          f"a hidden tab stops the game and silences its sound (frames, sound's clock and game's clock moved "
          f"{still[0]}, {still[1]:.2f} s and {still[2]:.2f} s in 1.5 s; sound {state})")
    b.tab("activate", "/" + b.page_id)
    b.tab("close", "/" + other)
    shown = b.wait_for("!document.hidden && 'shown'", 5)
    b.evaluate("window.moonvaleLoudest = 0")
    time.sleep(1.5)
    moved = (page.frames() - frames, b.evaluate(AUDIO_CLOCK) - clock)
    loudest = b.wait_for("window.moonvaleLoudest > 0.01 && window.moonvaleLoudest", 5)
    check(shown == "shown" and moved[0] > 20 and moved[1] > 0.5 and bool(loudest),
          f"back in front, the game goes on and its music is heard again ({moved[0]} frames,"
          f" the sound's clock {moved[1]:.2f} s on, loudest sample {loudest})")


def dress_up(page):
    """The board's first card, a crown and a dress chosen with taps, a photo saved."""
    b = page.b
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
    b.evaluate(LISTEN_FOR_PHOTOS)
    # A browser that shares files, as a phone's does (this one shares none): what reaches the sheet.
    b.evaluate("navigator.canShare = (data) => !!(data && data.files && data.files.length);"
               " navigator.share = (data) => { const f = data.files[0];"
               " window.moonvaleShared = {name: f.name, type: f.type, size: f.size}; return Promise.resolve(); }; 0")
    page.tap((127, 40)); time.sleep(2)
    page.shot("dressup-photo")
    # The frame settles before its buttons take a tap.
    time.sleep(3)
    check(page.tap("@frame/save"), "the camera shows the photo frame with its save button")
    offered = b.wait_for("window.moonvalePhotos.length && window.moonvalePhotos", 10)
    shared = b.evaluate("window.moonvaleShared")
    check(bool(offered) and offered[0]["how"] == "share" and bool(shared) and shared["type"] == "image/png"
          and shared["size"] > 1000 and shared["name"].endswith(".png"),
          f"where the browser shares files, the saved photo goes to the share sheet as a PNG ({offered}, {shared})")
    page.shot("dressup-saved")
    photos = b.evaluate(LISTING.format("/photos"))
    check(photos == [], f"the photo leaves the page's memory once the browser has it ({photos} left)")


def settings_kept(page):
    """A reload reads back the settings kept, and the browser's storage keeps nothing else."""
    b = page.b
    b.wait_for("!Module.keepingSettings", 10)
    kept = b.evaluate("FS.readFile('/moonvale-data/settings.json', {encoding: 'utf8'})")
    page.load()
    after = b.evaluate("Module.settingsAtStart")
    check(bool(kept) and after == kept, "the settings survive a reload")
    stored = b.evaluate(LISTING.format("/moonvale-data"))
    check(stored == ["settings.json"], f"the browser's storage holds the settings alone ({stored})")
    time.sleep(1.5)
    page.shot("reloaded")


def whole_game(page):
    """The whole game by its script, every photo saved, each activity's frame rate watched."""
    b = page.b
    page.load()
    page.call("moonvaleTraceOn", "null")
    b.evaluate(LISTEN_FOR_PHOTOS)
    page.key("Shift", 16)  # a key the game ignores: the browser lets its sound start
    problem, seconds = page.play(os.path.join(SOURCE, "scripts", "full-game.txt"), shot_prefix="game-")
    # What the game did, beside the screenshots, to compare with a headless run's trace.
    with open(os.path.join(page.shots, "whole-game-trace.jsonl"), "w") as f:
        f.write("\n".join(b.evaluate("Module.traceLines") or []) + "\n")
    downloads = [p for p in b.evaluate("window.moonvalePhotos") or [] if p["how"] == "download"]
    check(not problem and len(downloads) == 5,
          f"with no server, the whole game plays from the page's own copy by its script, from the splash to a photo"
          f" saved (a download, where files cannot be shared) in each of the five activities with a camera"
          f" ({problem or 'to its end'}; {len(downloads)} photos)")
    photos = b.evaluate(LISTING.format("/photos"))
    check(photos == [], f"none of the photos stays in the page's memory ({photos} left)")
    by_scene = {}
    for scene, fps in seconds:
        by_scene.setdefault(scene, []).append(fps)
    for scene, rates in by_scene.items():
        if not scene.startswith("GamePlayScene") or scene == "GamePlaySceneSelection":
            continue
        low = sum(1 for fps in rates if fps < FPS_LOW)
        budget(f"{scene} frame rate", f"lowest second {min(rates):.1f} fps, {low} of {len(rates)} seconds"
               f" under {FPS_LOW}", f"{FPS_BUDGET} held: at most 1 in 20 under {FPS_LOW}", low * 20 <= len(rates))


def board_cards(page):
    """Each activity from a page of its own, as a player coming back would open it."""
    for card, scene, name, every in ACTIVITIES:
        page.load()
        opened = page.to_board() and page.tap_until(card, lambda: page.scene() == scene, 60, every)
        time.sleep(6)  # its interstitial card closes
        before = page.frames()
        time.sleep(1)
        drawing = page.frames() - before
        check(opened and page.scene() == scene and drawing > 10,
              f"the board's {card[1:]} card opens {name}, drawn on ({page.scene()}, {drawing} frames a second)")
        page.shot(scene)


def quitting(page):
    """The back key's exit dialog and its "yes": the sound stops, the goodbye card shows, and its
    button plays the game again. (The first press opens the dialog while the privacy button is up.)"""
    b = page.b
    page.load()
    check(page.wait_node("@playBtn", 30), "the main menu again")
    time.sleep(4)
    page.key("Shift", 16)  # the menu's music plays
    b.wait_for(f"({AUDIO_STATE}) === 'running'", 5)
    page.key("Escape", 27)
    time.sleep(1.5)  # the dialog slides in
    page.shot("exit-dialog")
    dialog = page.where("@text/yes")
    check(dialog is not None and 0 < dialog[1] < VIEW[1], f"the back key opens the exit dialog (its yes at {dialog})")
    page.tap("@text/yes")
    ended = b.wait_for("Module.moonvaleEnded === true", 5)
    card = b.wait_for("(() => { const c = document.getElementById('goodbye'), i = c.querySelector('img');"
                      " return !c.hidden && i.complete && i.naturalWidth > 0; })()", 5)
    clock = b.evaluate(AUDIO_CLOCK)
    time.sleep(1)
    quiet = b.evaluate(AUDIO_CLOCK) == clock
    page.shot("goodbye")
    check(bool(ended) and bool(card) and quiet,
          f"\"yes\" quits: the sound stops and the goodbye card shows (ended {ended}, card {card}, quiet {quiet})")
    box = b.evaluate("(() => { const r = document.getElementById('again').getBoundingClientRect();"
                     " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    page.touch(*box)
    again = b.wait_for("typeof Module !== 'undefined' && Module.framesDrawn > 0 && !Module.moonvaleEnded", 30)
    check(bool(again) and page.wait_node("@playBtn", 30), "its button plays the game again from the splash")


PHONE = (844, 390, 3)


def colour(png_path, x, y, w=1, h=1):
    """The average (r, g, b) of a screenshot's block of pixels from (x, y)."""
    surface = cairo.ImageSurface.create_from_png(png_path)
    data, stride = surface.get_data(), surface.get_stride()
    sums = [0, 0, 0]
    for row in range(y, y + h):
        for col in range(x, x + w):
            b, g, r = data[row * stride + 4 * col: row * stride + 4 * col + 3]
            sums = [sums[0] + r, sums[1] + g, sums[2] + b]
    return tuple(round(v / (w * h)) for v in sums)


def sharpness(png_path, left=0, top=0, width=None, height=None):
    """How much the picture changes from one pixel to the next, on average: a soft picture of the
    same scene changes less."""
    surface = cairo.ImageSurface.create_from_png(png_path)
    w, h = surface.get_width(), surface.get_height()
    pixels = numpy.frombuffer(surface.get_data(), numpy.uint8).reshape(h, surface.get_stride())
    rgb = pixels[:, :w * 4].reshape(h, w, 4)[top:top + (height or h), left:left + (width or w), :3]
    light = rgb.astype(float).mean(axis=2)
    # Squared: a soft edge spreads the same step over more pixels, which a plain sum would not see.
    return float(numpy.sqrt((numpy.diff(light, axis=0) ** 2).mean() + (numpy.diff(light, axis=1) ** 2).mean()))


def desktop_board(size, folder):
    """The board as the desktop's window of `size` pixels shows it (a headless run), or None."""
    program = os.path.join(SOURCE, "build", "moonvale")
    script = os.path.join(folder, "board.txt")
    with open(script, "w") as f:
        f.write("wait 8.5\ntap @playBtn\nwait 16\nshot board\n")
    run = subprocess.run([program, "--headless", "--host", "auto", "--size", f"{size[0]}x{size[1]}",
                          "--script", script, "--shots", folder], capture_output=True)
    shot = os.path.join(folder, "board.png")
    return shot if run.returncode == 0 and os.path.exists(shot) else None


def storage(page):
    """The page asks the browser to keep its storage; with that storage full, one line says the
    settings are not kept and the game goes on; with room again, one line says they are."""
    b = page.b
    page.load()
    asked = b.wait_for("Module.moonvaleStorageKept !== undefined && String(Module.moonvaleStorageKept)", 10)
    check(asked in ("true", "false"), f"the page asks the browser to keep its storage for good (kept: {asked})")
    # The storage full, as IndexedDB says it (Chromium's own quota override lets small writes by).
    b.evaluate("window.moonvalePut = IDBObjectStore.prototype.put; IDBObjectStore.prototype.put ="
               " function() { throw new DOMException('the storage is full', 'QuotaExceededError'); }; 0")
    before = len(b.console)
    page.to_board()  # the board writes settings as it comes
    time.sleep(2)
    lines = [line for line in b.console[before:] if "would not keep the settings" in line]
    going = page.frames()
    time.sleep(1)
    check(len(lines) == 1 and page.frames() > going and page.has("@level1"),
          f"a full storage is one line and the game goes on ({lines})")
    b.evaluate("IDBObjectStore.prototype.put = window.moonvalePut; 0")
    # A change the player makes (the game stores only what changed): the music off on the board's
    # button, then on again. The button takes a tap once the board's interstitial card is gone.
    sound_on = "JSON.parse(FS.readFile('/moonvale-data/settings.json', {encoding: 'utf8'})).soundState"
    page.tap_until(SOUND_BUTTON, lambda: b.evaluate(sound_on) is False, 30, every=1.5)
    again = b.wait_for("!Module.settingsNotKept", 10)
    page.tap_until(SOUND_BUTTON, lambda: b.evaluate(sound_on) is True, 15, every=1.5)
    check(bool(again) and any("keeps the settings again" in line for line in b.console[before:]),
          "with room again the settings are kept again, and that is said once")


def phone(page, scratch):
    """A phone on its side at 844 x 390 and a ratio of 3, with touch: the first tap asks for the
    whole screen and the landscape lock, the space beside the game shows the scene's colours, and
    upright the game waits under the card that asks to turn the phone."""
    b = page.b
    w, h, ratio = PHONE
    b.send("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=ratio, mobile=True,
           screenOrientation={"type": "landscapePrimary", "angle": 90})
    page.load()
    check(page.wait_node("@playBtn", 30), "on a phone the game comes to its main menu")
    pixels = b.evaluate("[Module.canvas.width, Module.canvas.height, Module.canvas.getBoundingClientRect().width]")
    check(pixels[:2] == [round(pixels[2] * ratio), round(pixels[2] * ratio * 2 / 3)],
          f"the canvas has the screen's pixels: its box times the ratio of {ratio} ({pixels[0]} x {pixels[1]} for"
          f" {pixels[2]:.0f} CSS pixels)")
    sharper = b.wait_for("Module.moonvaleSharperAt", 60)
    check(bool(sharper), "a screen that shows more gets the fuller pictures, fetched in the background")
    time.sleep(4)
    page.tap_until("@playBtn", lambda: page.has("@level1"), 15)
    screen = b.wait_for("Module.moonvaleScreen && Module.moonvaleScreen !== 'full screen asked' && Module.moonvaleScreen", 5)
    check(bool(screen) and screen.startswith("full screen"), f"the first tap asks for the whole screen ({screen})")
    time.sleep(7)  # the board's interstitial card closes
    box = b.evaluate("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.right]; })()")
    y = int(h * ratio * 0.5)
    # Where the page reads the scene's edge: a block a hundredth of the canvas in, half way down.
    width = b.evaluate("Module.canvas.width")
    block = (round(width * 0.02), round(width * 2 / 3 * 0.04))

    def beside_and_edge(shot):
        return colour(shot, 2, y), colour(shot, int(box[0] * ratio) + round(width * 0.01), y - block[1] // 2, *block)

    def close(colours):
        return all(abs(a - c) <= 24 for a, c in zip(*colours))

    # The page reads the edges once a second: the card's shade may still be beside the game.
    probe = os.path.join(scratch, "backdrop.png")
    page.poll(lambda: b.screenshot(probe) or close(beside_and_edge(probe)), 5, every=1.0)
    page.shot("phone-board")
    shot = os.path.join(page.shots, f"{page.step:02d}-phone-board.png")
    beside, edge = beside_and_edge(shot)
    check(box[0] > 0 and close((beside, edge)),
          f"the space beside the game shows the scene's own colour within a second or two ({beside} beside,"
          f" {edge} at its edge)")
    # The board at device pixels against the desktop's window of the same size.
    reference = desktop_board(pixels[:2], scratch)
    game = sharpness(shot, int(round(box[0] * ratio)), 0, pixels[0], pixels[1])
    desktop = sharpness(reference) if reference else 0
    print(f"info: edges on the phone's board {game:.2f}, in the desktop's window of that size {desktop:.2f}", flush=True)
    check(desktop > 0 and game >= 0.9 * desktop,
          f"at device pixels the phone's board is as sharp as the desktop's window of its size"
          f" ({game:.2f} against {desktop:.2f}{'' if reference else '; no desktop build to compare with'})")

    b.send("Emulation.setDeviceMetricsOverride", width=h, height=w, deviceScaleFactor=ratio, mobile=True,
           screenOrientation={"type": "portraitPrimary", "angle": 0})
    card = b.wait_for("(() => { const c = document.getElementById('turn'), i = c.querySelector('img');"
                      " return getComputedStyle(c).display !== 'none' && i.complete && i.naturalWidth > 0; })()", 10)
    time.sleep(0.5)
    clock = page.game_time()
    time.sleep(1)
    waiting = page.game_time() == clock
    page.shot("phone-upright")
    check(bool(card) and waiting, f"upright, the card asks to turn the phone and the game waits (card {card}, waiting {waiting})")
    b.send("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=ratio, mobile=True,
           screenOrientation={"type": "landscapePrimary", "angle": 90})
    time.sleep(1)
    clock = page.game_time()
    time.sleep(1)
    moved = page.game_time() - clock
    check(moved > 0.3, f"turned back, the game goes on ({moved:.2f} s of the game in a second)")


def main():
    folder, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    wasm = os.path.getsize(os.path.join(folder, "moonvale.wasm"))
    packages = {n: os.path.getsize(os.path.join(folder, n)) for n in sorted(os.listdir(folder)) if n.endswith(".data")}
    # Every screen loads these; the fuller pictures only a screen that shows more.
    assets = sum(size for n, size in packages.items() if not n.startswith("moonvale-sharp."))
    server, url = start_server(folder)
    scratch = tempfile.mkdtemp(prefix="moonvale-web-test-")
    started = time.time()
    browser = None
    try:
        # First and alone: a browser starting beside it would take the same cores.
        throttled_first_visit(url, shots)
        browser = cdp.Browser(*VIEW)
        browser.send("Emulation.setDeviceMetricsOverride", width=VIEW[0], height=VIEW[1], deviceScaleFactor=1,
                     mobile=True)
        browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        browser.send("Page.setDownloadBehavior", behavior="deny")
        browser.evaluate("0")
        page = Page(browser, url, shots)

        # The activities' files are held back until the board's first card has been tried.
        browser.hold("*moonvale-rest.data*")
        if first_visit(page) is None:
            return
        missing = not_found(browser.console)
        check(not missing, f"the splash, the menu and the board have every file they need before the rest ({missing})")
        sound_and_board(page)
        hidden_tab(page)
        waiting_for_files(page)
        kept = installable(page)
        dress_up(page)
        settings_kept(page)
        controlled = browser.evaluate("!!navigator.serviceWorker.controller")
        check(controlled and len(kept) == 1, f"the reloaded page comes from the service worker's cache ({kept})")
        stop_server(server)
        port = url.rsplit(":", 1)[1].strip("/")
        server, newer = new_build(page, folder, port, scratch)
        # From here on with no server at all: the page plays from its own copy.
        stop_server(server)
        whole_game(page)
        board_cards(page)
        quitting(page)
        storage(page)
        # A phone's screen asks for the fuller pictures, which no visit before has fetched: they
        # come over the network once (the worker keeps them from then on).
        server, _ = start_server(newer, port)
        phone(page, scratch)
        check(not browser.failed_requests, f"every file the page asks for is there ({browser.failed_requests})")

        budget(".wasm", f"{wasm / 1e6:.2f} MB", f"under {WASM_BUDGET / 1e6:.2f} MB", wasm < WASM_BUDGET)
        budget("assets every screen loads", f"{assets / 1e6:.2f} MB", f"under {ASSETS_BUDGET / 1e6:.2f} MB",
               assets < ASSETS_BUDGET)
        print("info: the packages: " + ", ".join(f"{n} {size / 1e6:.2f} MB" for n, size in packages.items()))
        heap = browser.evaluate("Module.HEAP8 ? Module.HEAP8.length : 0")
        print(f"info: the game's memory on the page at the end: {heap / 2**20:.0f} MiB")
    finally:
        failed = failures[:]
        if browser:
            browser.close()
        stop_server(server)
        shutil.rmtree(scratch, ignore_errors=True)
        print(f"info: the browser test took {time.time() - started:.0f} s")
    passed = checks - len(failures)
    print("\n".join(budgets))
    print(f"web: {passed} passed, {len(failures)} failed")
    if failed and browser:
        print("\n".join("page console: " + line for line in browser.console[-30:]))


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
