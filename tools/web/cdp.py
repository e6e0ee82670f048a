"""A small client of Chromium's debugging protocol: one page, commands and their answers, and the
page's console lines kept for the log."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


# Chromium will not start as root inside its sandbox; everyone else keeps the sandbox.
AS_ROOT = ["--no-sandbox"] if hasattr(os, "geteuid") and os.geteuid() == 0 else []


def chromium():
    """The browser to drive: $CHROMIUM, else chromium on the path."""
    found = os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise RuntimeError("web: no chromium on the path (make test-web installs Debian's; CHROMIUM= names another)")
    return found


class Browser:
    """Headless Chromium with its own profile folder (kept across reloads, so is IndexedDB)."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="moonvale-chromium-")
        self.process = subprocess.Popen(
            [chromium(), "--headless=new", *AS_ROOT, "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, f"--window-size={width},{height}",
             "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
             "--autoplay-policy=document-user-activation-required",
             "--no-first-run", "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
             # Nothing but the page: no updates, sync or other calls out of the machine.
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("web: chromium did not start")
            time.sleep(0.1)
        self.port = open(port_file).read().split()[0]
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        page = next(p for p in pages if p["type"] == "page")
        self.page_id = page["id"]
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.events = []
        # Every answer of the server that was no file: (status or error, address).
        self.failed_requests = []
        # Requests held back by hold() until release().
        self.held = []
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Network.enable")

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"web: {method}: {message['error']}")
                return message.get("result", {})
            self.note(message)

    def note(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            d = message["params"]["exceptionDetails"]; self.console.append("exception: " + str(d.get("exception", {}).get("description", d.get("text"))))
        elif message.get("method") == "Network.responseReceived":
            response = message["params"]["response"]
            if response["status"] >= 400:
                self.failed_requests.append((response["status"], response["url"]))
        elif message.get("method") == "Network.loadingFailed":
            params = message["params"]
            if not params.get("canceled"):
                self.failed_requests.append((params.get("errorText"), params.get("requestId")))
        elif message.get("method") == "Fetch.requestPaused":
            self.held.append(message["params"]["requestId"])
        elif "method" in message and not message["method"].startswith("Network."):
            self.events.append(message)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("web: " + json.dumps(result["exceptionDetails"])[:3000])
        return result["result"].get("value")

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.1)
        return None

    def tab(self, verb, what=""):
        """The browser's own list of tabs: "new" opens one (its id back), "activate" brings one to
        the front (hiding the one before, as a phone's switch to another app would), "close"."""
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/{verb}{what}",
                                         method="PUT" if verb == "new" else "GET")
        answer = urllib.request.urlopen(request).read()
        return json.loads(answer)["id"] if verb == "new" else None

    def hold(self, pattern):
        """Holds back every request for an address matching `pattern` ("*rest.data*")."""
        self.send("Fetch.enable", patterns=[{"urlPattern": pattern, "requestStage": "Request"}])

    def release(self):
        """Lets the requests held so far go on, and holds no more."""
        for request in self.held:
            self.send("Fetch.continueRequest", requestId=request)
        self.held = []
        self.send("Fetch.disable")

    def throttle(self, megabits=None, latency_ms=0, offline=False):
        """The link as the page sees it: `megabits` a second both ways and `latency_ms` a round
        trip; None for the machine's own."""
        rate = -1 if megabits is None else megabits * 1e6 / 8
        self.send("Network.emulateNetworkConditions", offline=offline, latency=latency_ms,
                  downloadThroughput=rate, uploadThroughput=rate)

    def screenshot(self, path):
        import base64
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        # Asked to close, the browser takes all its helper processes down with it.
        try:
            self.socket.send(json.dumps({"id": self.next_id + 1, "method": "Browser.close", "params": {}}))
            self.socket.close()
        except Exception:  # already gone: the terminate below finds nothing
            pass
        finally:
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                pass
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
