#!/usr/bin/python3
"""Plays the browser build in headless Chromium through real taps: play_test.py BUILD_FOLDER.

Start (the rest of the game held back until play is tapped, the sound starting on that tap), tutorial,
a garment bought and worn, a reload that keeps both, a second tab refused, the ring
game won, a photo downloaded, and a reload with the server gone. Frames are held while aiming, so no
step depends on how fast the machine is."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, GameError, Server  # noqa: E402

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


STARTED = time.monotonic()


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print(f"ok  {time.monotonic() - STARTED:5.0f} s  {what}", flush=True)


def wait_saved(b):
    """Returns once the game's commits have reached the browser's storage."""
    b.next_frames(3)
    b.wait(lambda: b.driver.execute_script("return !Module.saves.running && !Module.saves.again"),
           "the saves never reached the browser's storage")


def start_hub(b):
    b.tap(op="loadGame", touch=True)
    b.wait_scene("Main")


def first_tap_before_the_rest(b, server):
    """The start page is up while the rest of the game is held back: play waits for it, sound starts."""
    check(not b.content_arrived(), "the start page drew before the rest of the game arrived")
    # Headless Chromium lets sound start without a gesture; a phone's browser keeps it suspended
    # until one. The page is put in that state, as a phone has it.
    b.driver.execute_script("return Promise.all(Object.values(AL.contexts).map((c) => c.audioCtx.suspend()))")
    check(b.audio_state() == "suspended", "before any tap the sound is suspended")
    b.tap(op="loadGame", touch=True)
    b.wait(lambda: b.audio_state() == "running", "the first tap did not start the sound")
    check(b.scene() == "StartScene" and b.shown("loadingFill"), "play waits on the start page, the button filling")
    server.release()
    b.wait_scene("Main")
    check(b.content_arrived(), "the rest arrived and play went on to the hub by itself")


def buy_and_wear(b, kind, key):
    """Buys the first garment of that kind and puts it on; answers what the stored KEY holds then."""
    b.tap(op="ChooseTypeCloth:" + kind)
    tile = "pressCloth:0"
    price = "Canvas/wardrobe/scrollProduct/scrollProductContent/windowProduct0/window/cost"
    # The tiles are filled over a few frames: the price is read once it shows in the list's view.
    b.wait(lambda: [o for o in b.find(path=price) if o["visible"] and o["text"].isdigit()],
           "no garment tile shows its price")
    cost = int(b.find(path=price)[0]["text"])
    coins = b.store()["Coin"]
    b.tap(op=tile, touch=True)
    b.tap(op="pressBuy")
    b.wait(lambda: b.store()["Coin"] == coins - cost, "the purchase was not paid")
    b.wait(lambda: not b.shown("kassa"), "the product window stays open")
    b.tap(op=tile, touch=True)
    b.wait(lambda: b.store()[key].startswith(kind + "/"), f"the {kind} bought was not put on")
    return b.store()[key]


def second_tab_refused(b, url):
    first = b.driver.current_window_handle
    b.driver.switch_to.new_window("tab")
    b.driver.get(url)
    b.wait(lambda: "already open" in b.message(), "a second tab started a second game")
    refused = not b.driver.execute_script("return !!(window.Module && Module.firstFrameAt)")
    b.driver.close()
    b.driver.switch_to.window(first)
    return refused


def frames_until(b, condition, frames, what):
    for _ in range(frames):
        if condition():
            return
        b.advance(1)
    raise AssertionError(what)


def win_rings(b):
    b.tap(op="openGame")
    b.tap(op="loadRings")
    b.wait_scene("Rings")
    b.tap(op="startGame", touch=True)
    b.hold()
    try:
        for _ in range(80):
            if b.game(cmd="advance", frames=600, untilLinedUp=True)["linedUp"]:
                b.tap(op="press", touch=True)
                frames_until(b, lambda: not b.game(cmd="advance", frames=0)["linedUp"], 5, "the ball was not shot")
            elif b.shown("finger"):
                break
        check(b.shown("finger"), "every ring cleared: the present waits")
        hearts = sum(b.shown(f"heart{i}") for i in range(3))
        b.tap(name="present", touch=True)
        frames_until(b, lambda: b.shown("panelWinnerCount"), 600, "the present did not open to a win")
    finally:
        b.hold(False)
    return hearts


def take_photo(b):
    b.tap(op="getRewardWinner")
    b.tap(op="exit")  # on the panel that rests the game
    b.wait_scene("Main")
    b.tap(op="loadScreenshot")
    b.wait_scene("Screenshot")
    b.tap(op="CaptScreen")
    b.wait(lambda: any(n.endswith(".png") for n in os.listdir(b.downloads)), "no photo was downloaded", 60)
    name = next(n for n in os.listdir(b.downloads) if n.endswith(".png"))
    with open(os.path.join(b.downloads, name), "rb") as f:
        return name, f.read()


def main(folder):
    server = Server(folder, hold=["rest.data"])
    b = Browser(server.url, width=412, height=732, pixel_ratio=2)
    try:
        first = b.open()
        check(b.scene() == "StartScene", f"the start page drew its first frame {first:.0f} ms after the page opened")
        first_tap_before_the_rest(b, server)
        b.tap(op="closePanelStartGame")
        b.wait(lambda: not b.shown("panelStartGame"), "the tutorial stays open")
        check(True, "play and the tutorial's close answer taps")

        worn = {"PathUp": buy_and_wear(b, "blusa", "PathUp"), "PathDown": buy_and_wear(b, "jince", "PathDown")}
        coins = b.store()["Coin"]
        check(True, f"a top and jeans bought and put on: {worn}, {coins} coins left")
        # The shoes' tab lies beyond the visible part of the row: they are put on directly, so the
        # girl is dressed for the games.
        b.game(cmd="store", set={"PathShoes": "shoes/3"})
        wait_saved(b)
        check(second_tab_refused(b, server.url), "a second tab is refused with a message")

        b.reload()
        start_hub(b)
        keys = b.store()
        check(all(keys[k] == v for k, v in worn.items()) and keys["Coin"] == coins,
              "after a reload the garments are still worn and the coins as left")
        check(b.find(name="up")[0]["sprite"] == worn["PathUp"], "the hub's girl wears the top bought")

        hearts = win_rings(b)
        check(hearts == 3, "the ring game won through taps, no heart lost")
        name, png = take_photo(b)
        check(png.startswith(PNG_SIGNATURE) and len(png) > 10000, f"the photo {name} was downloaded as a PNG")

        b.next_frames(3)
        # The service worker takes over the page once it has kept every file.
        b.wait(lambda: b.driver.execute_script("return !!navigator.serviceWorker.controller"),
               "the service worker never kept the game for offline play", 120)
        server.stop()
        b.driver.set_network_conditions(offline=True, latency=0, download_throughput=0, upload_throughput=0)
        b.reload()
        check(b.scene() == "StartScene" and not b.message(), "offline, with the server gone, the game reloads and starts")
    except Exception:
        shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), "pirouelle-web-failure.png")
        try:
            b.screenshot(shot)
            print(f"the page at the failure: {shot}", file=sys.stderr)
            for entry in b.driver.get_log("browser")[-15:]:
                print("  " + entry["message"][:300], file=sys.stderr)
        except Exception:  # the browser itself may be the failure
            pass
        raise
    finally:
        b.close()
        try:
            server.stop()
        except Exception:
            pass
    print("web test passed")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: play_test.py BUILD_FOLDER")
    main(sys.argv[1])
