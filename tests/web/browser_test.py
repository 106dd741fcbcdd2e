#!/usr/bin/python3
"""The web build in a real browser: Debian's chromium, headless, driven by chromium-driver.

Serves build-web/site on 127.0.0.1 and checks, as a player would see it:
  - the start screen appears (its pixels, from a screenshot, not only the page's elements);
  - level 1 is played by clicks on the canvas to the game-over dialog, the moves chosen by the
    game's own computer player (hexaflip-tool ai-move) so that the level is won;
  - after the page is hidden and reloaded, the save holds level 2 unlocked;
  - the sound starts with the first press, not before; "More games" opens a new tab;
  - a second tab says the game is open in another tab;
  - a browser set to German shows the start screen in German;
  - on a phone's screen (touch, 2.625 pixels a point) the canvas is sharp and a move is made by
    taps.

Usage: tests/web/browser_test.py --site build-web/site --tool build-web/host/tools/hexaflip-tool
       [--screenshots DIR]   also plays level 1 at 1920 x 1080 and by touch at 412 x 915, and
                             saves pictures of the start screen, the board and the game-over
                             dialog at each (DIR/start-1920x1080.png, ...)
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OTHER_TAB = "Hexaflip is already open in another tab."
# SDL's per-user folder in a browser (the same one folder named after the game as on the
# desktop), and the save file in it.
SAVE_FILE = "/libsdl/Hexaflip/userData/data0.dat"
# The address the test's page gives "More games" (the site's own page gives none).
MORE_GAMES_URL = "https://games.example/more"
# The start screen's two buttons as the German catalogue words them (the English says "Play
# level 1" and "Two players").
GERMAN_BUTTONS = ['button Play "Level 1 spielen"', 'button TwoPlayers "Zwei Spieler"']
# hexaflip-tool ai-move's status when the side has no move.
NO_MOVE_STATUS = 3


class Failure(Exception):
    pass


def wait_for(what, check, seconds=30, step=0.1):
    """Polls `check` until it returns something true; fails naming `what` after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(step)


def site_with_more_games(site, folder):
    """The site as a page that has an address for "More games" would serve it: its files linked
    into `folder`, the page's options given that address."""
    os.makedirs(folder)
    for name in os.listdir(site):
        if name != "index.html":
            os.symlink(os.path.abspath(os.path.join(site, name)), os.path.join(folder, name))
    with open(os.path.join(site, "index.html"), encoding="utf-8") as page_file:
        text = page_file.read()
    given = text.replace("arguments: [],", f"arguments: ['--more-games-url', '{MORE_GAMES_URL}'],")
    if given == text:
        raise Failure("the site's page gives the game no options to replace")
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as page_file:
        page_file.write(given)
    return folder


def start_server(site):
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts/web/serve.py"), "0",
                               site], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if " at " not in line:
        server.kill()
        raise Failure(f"the server did not start: {line!r}")
    return server, line.rsplit(" at ", 1)[1].strip()


def start_browser(profile, width, height, touch=False, scale=1, languages=None):
    """`languages`, as the browser's settings list them ("de-DE,de"), is what the page reads
    from navigator.languages; by default the browser's own."""
    options = webdriver.ChromeOptions()
    if languages:
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for argument in ["--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-extensions", "--mute-audio",
                     f"--user-data-dir={profile}", f"--window-size={width},{height}"]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium refuses to run as root without it
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    # The window's outer size includes no browser frame when headless, but be exact anyway.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": scale, "mobile": touch})
    if touch:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})
    return driver


def page(driver, expression):
    return driver.execute_script(f"return (typeof Module !== 'undefined' && Module.hexaflip) ? "
                                 f"Module.hexaflip.{expression} : null;")


def wait_running(driver):
    state = wait_for("the game to start", lambda: page(driver, "state()") in ("running", "failed"),
                     60)
    if page(driver, "state()") != "running":
        raise Failure("the game stopped while starting")
    return state


def press_at(driver, point, touch=False):
    kind = interaction.POINTER_TOUCH if touch else interaction.POINTER_MOUSE
    actions = ActionBuilder(driver, mouse=PointerInput(kind, "finger" if touch else "mouse"))
    actions.pointer_action.move_to_location(int(round(point["x"])), int(round(point["y"])))
    actions.pointer_action.pointer_down().pause(0.05).pointer_up()
    actions.perform()


def press_button(driver, name, touch=False, seconds=20):
    point = wait_for(f"the button '{name}'",
                     lambda: page(driver, f"button({name!r})"), seconds)
    press_at(driver, point, touch)


def screenshot_pixels(driver):
    """The page as an image: (width, height, rows of (r, g, b))."""
    png = driver.get_screenshot_as_png()
    return decode_png(png)


def decode_png(data):
    """A small PNG reader for the browser's screenshots: 8-bit RGB or RGBA, not interlaced."""
    import struct
    import zlib
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise Failure(f"unexpected screenshot format {header}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                    else corner)) & 255
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return width, height, rows


def check_start_screen(driver, where):
    """The start screen is drawn: the canvas shows many colours, and the Play button's face
    differs from the backdrop beside it."""
    wait_for("the start screen's Play button", lambda: page(driver, "button('Play')"), 30)
    time.sleep(1.0)  # the panel's opening animation
    width, height, rows = screenshot_pixels(driver)
    colours = {rows[y][x] for y in range(0, height, 7) for x in range(0, width, 7)}
    if len(colours) < 40:
        raise Failure(f"{where}: the start screen shows only {len(colours)} colours")
    play = page(driver, "button('Play')")
    ratio = width / driver.execute_script("return window.innerWidth;")  # pixels a page point
    x, y = int(play["x"] * ratio), int(play["y"] * ratio)
    if not (0 <= x < width and 0 <= y < height):
        raise Failure(f"{where}: the Play button is outside the screenshot")
    face = rows[y][x]
    backdrop = rows[min(height - 1, y)][max(0, min(width - 1, 3))]
    if sum(abs(a - b) for a, b in zip(face, backdrop)) < 30:
        raise Failure(f"{where}: the Play button ({face}) looks like the backdrop ({backdrop})")


def check_more_games(driver):
    """"More games" opens its address in a new tab. The page's window.open is watched rather
    than let through, so the test reaches nothing outside this machine."""
    driver.execute_script("window.hexaflipOpened = [];"
                          "window.open = function (url, target) {"
                          "  window.hexaflipOpened.push([url, target]); return null; };")
    press_button(driver, "MoreGames")
    opened = wait_for("More games to open a tab",
                      lambda: driver.execute_script("return window.hexaflipOpened;"), 10)
    url, target = opened[0]
    if target != "_blank" or url != MORE_GAMES_URL:
        raise Failure(f"More games opened {url!r} in {target!r}, not {MORE_GAMES_URL} in a new tab")


def close_help_if_shown(driver, touch=False):
    """The very first start shows the rules over the start screen."""
    wait_for("a screen", lambda: "StartPanel" in (page(driver, "ui()") or ""), 30)
    if "HelpPanel" in page(driver, "ui()"):
        press_button(driver, "HelpClose", touch)
        wait_for("the rules to close", lambda: "HelpPanel" not in page(driver, "ui()"), 10)


def computer_move(tool, board_text, moves):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as board:
        board.write(board_text)
    try:
        answer = subprocess.run([tool, "ai-move", "--board", board.name, "--side", "1",
                                 "--difficulty", "hard", "--player", "minimax", "--seed", "1",
                                 "--moves", str(moves)], capture_output=True, text=True)
    finally:
        os.unlink(board.name)
    if answer.returncode == NO_MOVE_STATUS:
        return None  # player one has no move: the automatic fill or the end comes next
    if answer.returncode != 0:
        raise Failure(f"ai-move failed ({answer.returncode}): {answer.stderr.strip()}")
    sx, sy, dx, dy = map(int, answer.stdout.split())
    return (sx, sy), (dx, dy)


def play_level_one(driver, tool, touch=False, picture=None):
    """Plays level 1 by presses on the canvas until the game-over dialog shows. `picture(name)`,
    when given, takes a picture of the board a few moves in ("board") and of the dialog
    ("game-over")."""
    press_button(driver, "Play", touch)
    wait_for("a board", lambda: page(driver, "turn()"), 20)
    deadline = time.monotonic() + 600
    board_shown = False
    while time.monotonic() < deadline:
        state = page(driver, "turn()")
        if state and state["turn"] == 0:
            break
        if not state or state["turn"] != 1:
            time.sleep(0.2)
            continue
        if picture and not board_shown and state["moves"] >= 6:
            time.sleep(1.0)  # the last move's pieces have turned
            picture("board")
            board_shown = True
        move = computer_move(tool, page(driver, "board()"), state["moves"])
        if move is None:
            time.sleep(0.2)
            continue
        for cell in move:
            press_at(driver, page(driver, f"cell({cell[0]}, {cell[1]})"), touch)
            time.sleep(0.15)
        # The move is made when the turn or the count of moves changes; a press that came
        # while the board was still busy is simply made again.
        try:
            wait_for("the move", lambda: page(driver, "turn()") != state, 4)
        except Failure:
            pass
    else:
        raise Failure("level 1 did not end")
    wait_for("the game-over dialog", lambda: page(driver, "button('NextButton')"), 30)
    if '"You won!"' not in page(driver, "ui()"):
        raise Failure("level 1 was not won")
    if picture:
        time.sleep(1.5)  # the dialog's opening animation
        picture("game-over")


def pictures_in(driver, shots, size):
    """A picture taker for play_level_one: SHOTS/NAME-SIZE.png; nothing without a folder."""
    if not shots:
        return None
    return lambda name: driver.save_screenshot(os.path.join(shots, f"{name}-{size}.png"))


def saved_record(driver, tool):
    """The save file as the page reads it from the browser's storage, shown by the tool."""
    text = driver.execute_script(
        "try { return Module.FS.readFile(arguments[0], {encoding: 'utf8'}); }"
        " catch (error) { return null; }", SAVE_FILE)
    if text is None:
        raise Failure(f"the page has no save file {SAVE_FILE}")
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as save:
        save.write(text)
    try:
        shown = subprocess.run([tool, "save-show", save.name], capture_output=True, text=True)
    finally:
        os.unlink(save.name)
    if shown.returncode != 0:
        raise Failure(f"the saved file does not read: {shown.stderr.strip()}")
    return json.loads(shown.stdout)


def check_other_tab(driver, url):
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    driver.get(url)
    wait_for("the second tab to say the game is open elsewhere",
             lambda: page(driver, "state()") == "waiting", 30)
    text = driver.execute_script("return document.getElementById('message').textContent;")
    if text != OTHER_TAB:
        raise Failure(f"the second tab says {text!r}")
    time.sleep(1.0)
    if page(driver, "state()") != "waiting":
        raise Failure("the second tab started the game")
    driver.close()
    driver.switch_to.window(first)


def touch_move(url, tool, profile, shots):
    """A phone's screen (412 x 915 points at 2.625 pixels a point) plays by touch: the rules
    closed, level 1 opened and one move made, all by taps on the canvas; with pictures asked
    for, level 1 is played to its end."""
    driver = start_browser(profile, 412, 915, touch=True, scale=2.625)
    try:
        driver.get(url)
        wait_running(driver)
        size = driver.execute_script("return [Module.canvas.width, Module.canvas.height];")
        # Within a pixel: the browser and SDL round the scaled size each their own way.
        if abs(size[0] - 412 * 2.625) > 1 or abs(size[1] - 915 * 2.625) > 1:
            raise Failure(f"the canvas has {size} pixels on a 412 x 915 screen at 2.625")
        close_help_if_shown(driver, touch=True)
        check_start_screen(driver, "412x915")
        picture = pictures_in(driver, shots, "412x915")
        if picture:
            picture("start")
            play_level_one(driver, tool, touch=True, picture=picture)
            return
        press_button(driver, "Play", touch=True)
        state = wait_for("a board", lambda: page(driver, "turn()"), 20)
        wait_for("player one's turn", lambda: page(driver, "turn()")["turn"] == 1, 20)
        state = page(driver, "turn()")
        move = computer_move(tool, page(driver, "board()"), state["moves"])
        if move is None:
            raise Failure("level 1 has no opening move for player one")
        for cell in move:
            press_at(driver, page(driver, f"cell({cell[0]}, {cell[1]})"), touch=True)
            time.sleep(0.15)
        wait_for("the move made by touch", lambda: page(driver, "turn()")["moves"] > 0, 10)
    finally:
        driver.quit()


def check_german(url, profile):
    """A browser set to German: the start screen's buttons speak German."""
    driver = start_browser(profile, 540, 960, languages="de-DE,de")
    try:
        driver.get(url)
        wait_running(driver)
        wait_for("a screen", lambda: "StartPanel" in (page(driver, "ui()") or ""), 30)
        try:
            wait_for("German buttons", lambda: all(button in page(driver, "ui()")
                                                   for button in GERMAN_BUTTONS), 10)
        except Failure:
            shown = [line.strip() for line in page(driver, "ui()").splitlines()
                     if line.strip().startswith("button ")]
            raise Failure(f"a browser set to German shows the buttons {shown}, "
                          f"not {GERMAN_BUTTONS}")
    finally:
        driver.quit()


def desktop_pictures(url, tool, profile, shots):
    """A desktop's screen, 1920 x 1080: the start screen, the board and the game-over dialog."""
    driver = start_browser(profile, 1920, 1080)
    try:
        driver.get(url)
        wait_running(driver)
        close_help_if_shown(driver)
        check_start_screen(driver, "1920x1080")
        picture = pictures_in(driver, shots, "1920x1080")
        picture("start")
        play_level_one(driver, tool, picture=picture)
    finally:
        driver.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default=os.path.join(ROOT, "build-web/site"))
    parser.add_argument("--tool", default=os.path.join(ROOT, "build-web/host/tools/hexaflip-tool"))
    parser.add_argument("--screenshots", help="a folder for pictures of the page")
    args = parser.parse_args()
    started = time.monotonic()
    profile = tempfile.mkdtemp(prefix="hexaflip-browser-")
    try:
        site = site_with_more_games(args.site, os.path.join(profile, "site"))
    except Failure as failure:
        print(f"browser: FAILED: {failure}", file=sys.stderr)
        return 1
    server, url = start_server(site)
    driver = None
    try:
        driver = start_browser(profile, 540, 960)
        driver.get(url)
        wait_running(driver)
        sound = ("return Module.SDL2 && Module.SDL2.audioContext ?"
                 " Module.SDL2.audioContext.state : null;")
        if driver.execute_script(sound) != "suspended":
            raise Failure(f"the sound is {driver.execute_script(sound)!r} before any press")
        close_help_if_shown(driver)
        wait_for("the sound to start with the first press",
                 lambda: driver.execute_script(sound) == "running", 10)
        check_start_screen(driver, "540x960")
        check_more_games(driver)
        play_level_one(driver, args.tool)
        print(f"browser: level 1 played to the game-over dialog "
              f"({time.monotonic() - started:.0f} s)")
        # A second tab: this one goes to the background (and saves, as a phone's would).
        check_other_tab(driver, url)
        print("browser: a second tab says the game is open in another tab")
        wait_for("the storage to be written", lambda: page(driver, "storageIdle()"), 20)
        driver.refresh()
        wait_running(driver)
        wait_for("the start screen after the reload",
                 lambda: page(driver, "button('Play')"), 30)
        record = saved_record(driver, args.tool)
        if record.get("UnlockedLevels", 0) < 2:
            raise Failure(f"after the reload the save unlocks {record.get('UnlockedLevels')} "
                          f"level(s), not 2")
        print("browser: after a reload the save holds level 2 unlocked")
        driver.quit()
        driver = None
        if args.screenshots:
            os.makedirs(args.screenshots, exist_ok=True)
            desktop_pictures(url, args.tool, os.path.join(profile, "desktop"), args.screenshots)
        touch_move(url, args.tool, os.path.join(profile, "phone"), args.screenshots)
        print("browser: a phone's screen plays by touch")
        check_german(url, os.path.join(profile, "german"))
        print("browser: a browser set to German shows the game in German")
    except Failure as failure:
        print(f"browser: FAILED: {failure}", file=sys.stderr)
        if driver is not None:
            try:
                driver.save_screenshot(os.path.join(profile, "failure.png"))
                print(f"browser: the page at the failure: {profile}/failure.png", file=sys.stderr)
                for entry in driver.get_log("browser")[-20:]:
                    print(f"browser console: {entry['message']}", file=sys.stderr)
            except Exception:
                pass
        return 1
    finally:
        if driver is not None:
            driver.quit()
        server.terminate()
        server.wait()
    print(f"browser: passed in {time.monotonic() - started:.0f} s")
    shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
