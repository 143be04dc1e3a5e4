"""The game in headless Chromium through chromedriver: a served build, real pointer input on the canvas,
and the page's driver hook to find where things are and to read the game's state."""
import json
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

import serve

class GameError(AssertionError):
    pass


class Server:
    """The build folder on 127.0.0.1 at a free port, in a thread; stop() takes it off the network.
    The files named in `hold` are answered only once release() is called."""

    def __init__(self, folder, hold=()):
        self.released = threading.Event()
        held, released = set(hold), self.released

        class Files(serve.GameFiles):
            def do_GET(self):
                if self.path.split("?")[0].lstrip("/") in held:
                    released.wait(300)
                super().do_GET()

        self.http = serve.serve(folder, 0, Files)
        self.url = f"http://127.0.0.1:{self.http.server_address[1]}/"
        self.thread = threading.Thread(target=self.http.serve_forever, daemon=True)
        self.thread.start()

    def release(self):
        self.released.set()

    def stop(self):
        self.release()
        self.http.shutdown()
        self.http.server_close()


def chromium_options(profile, downloads, width, height):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--autoplay-policy=user-gesture-required",
                 f"--user-data-dir={profile}", f"--window-size={width},{height}"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root with its sandbox
    options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                              "download.prompt_for_download": False})
    return options


class Browser:
    """One Chromium with a fresh profile; the page is the game at URL."""

    def __init__(self, url, width=412, height=732, pixel_ratio=1):
        self.url = url
        self.folder = tempfile.mkdtemp(prefix="pirouelle-web-")
        self.downloads = os.path.join(self.folder, "downloads")
        os.makedirs(self.downloads)
        self.driver = webdriver.Chrome(
            service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
            options=chromium_options(os.path.join(self.folder, "profile"), self.downloads, width, height))
        # A phone: its viewport, its pixel ratio, touch.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": pixel_ratio, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.driver.set_script_timeout(300)  # a long held advance on a busy machine
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)

    # The page

    def open(self, timeout=120):
        """Loads the page (with the test hook) and waits for the game's first frame."""
        self.driver.get(self.url + "?driver")
        return self.wait_for_first_frame(timeout)

    def reload(self, timeout=120):
        self.driver.refresh()
        return self.wait_for_first_frame(timeout)

    def wait_for_first_frame(self, timeout):
        WebDriverWait(self.driver, timeout, poll_frequency=0.1).until(
            lambda d: d.execute_script("return !!(window.Module && Module.firstFrameAt)"),
            message="the game never drew its first frame")
        return self.driver.execute_script("return Module.firstFrameAt")

    def audio_state(self):
        return self.driver.execute_script("return Module.audioState()")

    def content_arrived(self):
        return self.driver.execute_script("return Module.content.complete")

    def message(self):
        return self.driver.execute_script("const m = document.getElementById('message'); return m.hidden ? '' : m.textContent")

    # The game

    def game(self, **command):
        answer = json.loads(self.driver.execute_script(
            "return Module.ccall('pirouelle_driver', 'string', ['string'], [arguments[0]])", json.dumps(command)))
        if not answer.get("ok"):
            raise GameError(f"{command}: {answer.get('error')}")
        return answer

    def scene(self):
        return self.game(cmd="scene")["scene"]

    def store(self):
        return self.game(cmd="store")["keys"]

    def find(self, **what):
        return self.game(cmd="find", **what)["objects"]

    def shown(self, name):
        objects = self.find(name=name)
        return bool(objects) and objects[0]["active"]

    def wait(self, condition, message, timeout=30):
        WebDriverWait(self.driver, timeout, poll_frequency=0.05, ignored_exceptions=(GameError,)).until(
            lambda d: condition(), message=message)

    def wait_scene(self, name, timeout=60):
        self.wait(lambda: self.scene() == name, f"the scene {name} never came", timeout)

    # Real input

    def canvas_point(self, screen):
        """A design-screen point (1080 x 1920) as a point of the viewport, in CSS pixels: the game's
        picture (the design screen and the banner strip below it) is centred in the canvas."""
        left, top, width, height, pw, ph = self.driver.execute_script(
            "const r = document.getElementById('canvas').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, Module.picture.width, Module.picture.height]")
        scale = min(width / pw, height / ph)
        return (left + (width - pw * scale) / 2 + screen[0] * scale,
                top + (height - ph * scale) / 2 + screen[1] * scale)

    held = False

    def hold(self, on=True):
        """While held, the game runs a frame only when advance() asks: input lands on a known frame."""
        self.game(cmd="hold", on=on)
        self.held = on

    def advance(self, frames=1):
        self.game(cmd="advance", frames=frames)

    def settle(self):
        self.advance(1) if self.held else self.next_frames()

    def next_frames(self, count=2):
        """Returns once the page has drawn that many more frames."""
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; let left = arguments[0];"
            "const tick = () => (--left > 0 ? requestAnimationFrame(tick) : done());"
            "requestAnimationFrame(tick);", count)

    # A press and its release in different frames, as a finger makes them.
    def click_at(self, screen):
        x, y = self.canvas_point(screen)
        for kind, buttons in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 0)):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": x, "y": y, "button": "left", "buttons": buttons, "clickCount": 1})
            self.settle()

    def touch_at(self, screen):
        x, y = self.canvas_point(screen)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.settle()
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.settle()

    def tap(self, name=None, op=None, touch=False, timeout=30):
        """Waits until the object (or the button of that operation) can be tapped, then taps it for real.
        The frames are held from the moment its place is read until the finger is lifted, so nothing
        (a banner strip that refits the canvas, a panel sliding in) moves it in between."""
        point = {}
        was_held = self.held

        def ready():
            self.hold()
            try:
                point["at"] = self.game(cmd="tap" if name else "press", dry=True,
                                        **({"name": name} if name else {"op": op}))["screen"]
            except GameError:
                self.hold(was_held)  # frames run on while it is not there yet
                raise
            return True

        self.wait(ready, f"{name or op} never became tappable", timeout)
        try:
            (self.touch_at if touch else self.click_at)(point["at"])
        finally:
            self.hold(was_held)
        return point["at"]

    def screenshot(self, path):
        self.driver.save_screenshot(path)
