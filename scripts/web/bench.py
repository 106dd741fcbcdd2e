#!/usr/bin/python3
"""Measures the web build (see scripts/bench-web.sh): prints one line per figure, with the goal
beside it, and the browser's figures over the native ones."""
import argparse
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/web"))
import browser_test  # noqa: E402  (the same server and browser set-up as the test)

SIZE_GOAL_MB = 6.0
FIRST_FRAME_GOAL_S = 2.0
RATIO_GOAL = 3.0


def site_size(site):
    """Each file as a web server sends it compressed."""
    total = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as file:
            total += len(gzip.compress(file.read(), 9))
    return total


def first_frames(url, loads):
    times = []
    for _ in range(loads):
        with tempfile.TemporaryDirectory(prefix="hexaflip-bench-") as profile:
            driver = browser_test.start_browser(profile, 540, 960)
            try:
                driver.get(url)
                browser_test.wait_running(driver)
                times.append(browser_test.page(driver, "firstFrame()") / 1000)
            finally:
                driver.quit()
    return times


def parse_figures(lines):
    figures = {}
    for line in lines:
        name, _, value = line.partition(" ")
        if value:
            figures[name] = float(value)
    return figures


def browser_figures(root_url):
    with tempfile.TemporaryDirectory(prefix="hexaflip-bench-") as profile:
        driver = browser_test.start_browser(profile, 540, 960)
        try:
            driver.get(root_url + "figures/")
            browser_test.wait_for("the figures page", lambda: driver.execute_script(
                "return typeof hexaflipFigures !== 'undefined' && hexaflipFigures.done;"), 600)
            return parse_figures(driver.execute_script("return hexaflipFigures.lines;"))
        finally:
            driver.quit()


def spread(values):
    """A median with the range of the values around it."""
    return (f"{statistics.median(values):.2f} (range {min(values):.2f}-{max(values):.2f}, "
            f"{len(values)} runs)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--figures-page", required=True)
    parser.add_argument("--native-figures", required=True)
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=3,
                        help="native and browser figures, one after the other, this many times")
    args = parser.parse_args()

    size = site_size(args.site) / 1e6
    print(f"site_gzip_mb {size:.2f} (goal <= {SIZE_GOAL_MB})")

    server, url = browser_test.start_server(args.site)
    try:
        frames = first_frames(url, args.loads)
    finally:
        server.terminate()
        server.wait()
    print(f"first_frame_s {spread(frames)} fresh loads (goal <= {FIRST_FRAME_GOAL_S})")

    # Each round measures natively and then in the browser, so that a ratio compares figures
    # taken at nearly the same moment on a machine whose load changes.
    root = os.path.dirname(os.path.abspath(args.figures_page.rstrip("/")))
    rounds = []
    server, url = browser_test.start_server(root)
    try:
        for _ in range(args.rounds):
            native = parse_figures(subprocess.run([args.native_figures], capture_output=True,
                                                  text=True, check=True).stdout.splitlines())
            rounds.append((native, browser_figures(url)))
    finally:
        server.terminate()
        server.wait()
    failed = size > SIZE_GOAL_MB or statistics.median(frames) > FIRST_FRAME_GOAL_S
    for name in sorted(rounds[0][0]):
        if any(name not in browser for _, browser in rounds):
            print(f"{name}: the browser gave no figure", file=sys.stderr)
            failed = True
            continue
        ratios = [browser[name] / max(native[name], 1e-9) for native, browser in rounds]
        print(f"{name} browser {spread([browser[name] for _, browser in rounds])} "
              f"native {spread([native[name] for native, _ in rounds])}")
        print(f"{name}_ratio {spread(ratios)} (goal <= {RATIO_GOAL})")
        failed = failed or statistics.median(ratios) > RATIO_GOAL
    print("web bench: " + ("a goal is missed" if failed else "every goal met"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
