"""The game's page as the browser test plays it: taps where the game says a node is, what the game
shows, and its automation scripts played on the game's own clock."""
import os
import time

DESIGN = (960, 640)


class Page:
    def __init__(self, browser, url, shots):
        self.b, self.url, self.shots, self.step = browser, url, shots, 0

    def shot(self, name):
        self.step += 1
        path = os.path.join(self.shots, f"{self.step:02d}-{name}.png")
        self.b.screenshot(path)
        print(f"      screenshot {path}", flush=True)

    def call(self, name, returns="string", *args):
        """One of the game's own functions for the page (web/main.cpp), by name."""
        kinds = ", ".join("'number'" if isinstance(a, (int, float)) else "'string'" for a in args)
        values = ", ".join(repr(a) if isinstance(a, (int, float)) else f"{a!r}" for a in args)
        return self.b.evaluate(f"Module.ccall('{name}', '{returns}', [{kinds}], [{values}])")

    def where(self, target, dx=-1, dy=-1):
        """A node ("@name") or a design point ((x, y), origin bottom left) as a point on the page."""
        if isinstance(target, tuple):
            fx, fy = target[0] / DESIGN[0], 1 - target[1] / DESIGN[1]
        else:
            answer = self.call("moonvaleWhere", "string", target[1:], float(dx), float(dy))
            if not answer:
                return None
            fx, fy = (float(v) for v in answer.split(","))
        box = self.b.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                              " return [r.left, r.top, r.width, r.height]; })()")
        return box[0] + fx * box[2], box[1] + fy * box[3]

    def touch(self, x, y):
        self.b.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(0.08)
        self.b.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap(self, target, dx=-1, dy=-1):
        point = self.where(target, dx, dy)
        if point is None:
            return False
        self.touch(*point)
        return True

    def key(self, name, code):
        """A key pressed and let go, as a keyboard (or a phone's back button) sends it."""
        for kind in ("keyDown", "keyUp"):
            self.b.send("Input.dispatchKeyEvent", type=kind, key=name, code=name, windowsVirtualKeyCode=code)
            time.sleep(0.05)

    def has(self, node):
        return self.where(node) is not None

    @staticmethod
    def poll(done, seconds, every=0.2):
        """Whether `done()` comes true within `seconds`, asked every `every` seconds."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if done():
                return True
            time.sleep(every)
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
        return self.call("moonvaleImage", "string", node[1:])

    def scene(self):
        """The class of what the running scene shows."""
        return self.call("moonvaleScene", "string")

    def game_time(self):
        return self.call("moonvaleTime", "number")

    def to_board(self):
        """From a page just loaded: the splash, the menu, and play to the board."""
        return self.wait_node("@playBtn", 30) and self.tap_until("@playBtn", lambda: self.has("@level1"), 15)

    def frames(self):
        return self.b.evaluate("Module.framesDrawn || 0")

    def load(self, seconds=60):
        """Navigates to the page; the milliseconds from navigation to the game's first frame, or
        None when it draws none."""
        # The page before answers until the new one has come: it is told apart by a mark.
        self.b.evaluate("window.moonvalePageBefore = true")
        self.b.send("Page.navigate", url=self.url)
        return self.b.wait_for("!window.moonvalePageBefore && typeof Module !== 'undefined' && Module.framesDrawn > 0"
                               " && Module.firstFrameAt", seconds)

    def play(self, script, shot_prefix=""):
        """Plays an automation script on the game from now (PageScript.h): each command at the end
        of the frame its waits lead to, as a headless run has it. Gives what went wrong ("" for
        nothing) and the frames drawn in each whole second of the wall clock, with the scene that
        ran then: [(scene, frames)]. Screenshots for the `shot` lines when `shot_prefix` is given,
        taken as soon as the test sees the line was reached; their seconds are not counted."""
        with open(script) as f:
            problem = self.call("moonvalePlayScript", "string", f.read())
        if problem:
            return f"{os.path.basename(script)}: {problem}", []
        seconds = []
        last_count, last_at, last_scene = self.frames(), time.time(), self.scene()
        while True:
            state = self.call("moonvaleScriptState", "string")
            for name in filter(None, self.call("moonvaleScriptShots", "string").split("\n")):
                if shot_prefix:
                    self.shot(shot_prefix + name)
                    last_count, last_at = self.frames(), time.time()
            if state != "playing":
                return (f"{os.path.basename(script)}: {state}" if state else ""), seconds
            if time.time() - last_at >= 1.0:
                count, at = self.frames(), time.time()
                seconds.append((last_scene, (count - last_count) / (at - last_at)))
                last_count, last_at, last_scene = count, at, self.scene()
            time.sleep(0.25)
