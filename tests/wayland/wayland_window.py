#!/usr/bin/python3
"""Voltaro's whole window on a Wayland desktop with client-side decorations.

Run inside run_weston.sh. Starts the real program three times on the same
headless weston:
  - as an X11 client of Xwayland (the reference: the window manager decorates
    it and the toolkit sizes it right),
  - as a native Wayland client, with no X display,
  - with both displays set, as a desktop session has them (GTK then takes
    Wayland).
Every page is chosen through its menu item's accessible action and the screen
is saved with weston-screenshooter. The X11 window's client area (menu bar and
page) is cut from its screenshot with the geometry xwininfo gives; on Wayland
the same area must be found whole on screen and show the same page: no pixel
may be missing, and apart from the colours of texts in an inactive window
(weston's headless desktop has no keyboard, so the Wayland window is never
active) the pixels are the same.

Usage: wayland_window.py VOLTARO OUT_DIR
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "access"))
import screen_reader_names as at  # noqa: E402

# Pixels of the client area that may differ (text colours of an inactive
# window); a window cut by even a column of fields differs in far more.
MAX_DIFFERING = 0.04
# The desktop's background (weston.ini in run_weston.sh).
BACKGROUND = "rgb(0,255,0)"
# Per channel, what counts as a different pixel.
TOLERANCE = 24

PAGES = [
    (None, "Voltaro-电阻串联分压", "series"),
    ("电阻并联阻值(P)", "Voltaro - 电阻并联阻值计算", "parallel"),
    ("三端稳压计算(T)", "Voltaro - 三端稳压电路计算", "regulator"),
    ("节点分压计算(N)", "Voltaro - 节点分压", "node"),
    ("色环电阻计算(R)", "Voltaro - 色环电阻阻值", "colour"),
    ("贴片电阻计算(A)", "Voltaro - 贴片电阻阻值识别", "smd"),
    ("关于我们", "Voltaro - 关于我们", "about"),
    ("标准阻值选配(E)", "Voltaro - 标准阻值选配", "standard"),
    ("电容代码(K)", "Voltaro - 电容代码", "capacitor"),
    ("LED限流电阻(L)", "Voltaro - LED限流电阻", "led"),
    ("欧姆定律(O)", "Voltaro - 欧姆定律", "ohm"),
    ("RC电路(M)", "Voltaro - RC电路", "rc"),
    ("555定时器(D)", "Voltaro - 555定时器", "timer"),
    ("运放增益(G)", "Voltaro - 运放增益", "amplifier"),
    ("电阻串联分压(S)", "Voltaro - 电阻串联分压", "series_again"),
]


class Image:
    """An RGB picture read through ImageMagick as binary PPM."""

    def __init__(self, path, crop=None):
        args = ["convert", path] + (["-crop", crop, "+repage"] if crop else []) + ["-depth", "8", "ppm:-"]
        data = subprocess.run(args, check=True, capture_output=True).stdout
        magic, size, _maximum, self.pixels = data.split(b"\n", 3)
        assert magic == b"P6"
        self.width, self.height = map(int, size.split())

    def row(self, y, x=0, width=None):
        width = self.width - x if width is None else width
        start = (y * self.width + x) * 3
        return self.pixels[start:start + width * 3]


def screenshot(out_path):
    """The whole Wayland desktop, saved as out_path."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shots = glob.glob(os.path.join(folder, "*.png"))
        if len(shots) != 1:
            raise RuntimeError("weston-screenshooter saved %d pictures" % len(shots))
        # The temporary folder may be on another file system (/tmp on tmpfs).
        shutil.move(shots[0], out_path)


def same_pixels(a, b):
    """Whether two screenshots show the same pixels."""
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return result.returncode == 0 and result.stderr.strip() == "0"


def still_screenshot(out_path, tries=20):
    """A screenshot of the desktop once it has stopped changing: on a loaded
    machine a page may still be drawing, or its widgets still fading into
    their inactive colours, when a fixed wait is over."""
    screenshot(out_path)
    with tempfile.TemporaryDirectory() as folder:
        again = os.path.join(folder, "again.png")
        for _ in range(tries):
            at.pump(0.25)
            screenshot(again)
            if same_pixels(out_path, again):
                return
            shutil.move(again, out_path)
    raise RuntimeError("the desktop keeps changing; see " + out_path)


def wait_for_empty_desktop(out_dir):
    """Waits until no window is left on the screen from an earlier run."""
    path = os.path.join(out_dir, "desktop.png")
    for _ in range(50):
        screenshot(path)
        trimmed = subprocess.run(["convert", path, "-trim", "-format", "%w", "info:"],
                                 check=True, capture_output=True, text=True).stdout
        if trimmed.strip() == "1":  # nothing but the background
            os.remove(path)
            return
        time.sleep(0.2)
    raise RuntimeError("a window stays on the desktop; see " + path)


# Weston draws an X11 window's frame with a shadow whose outer 20 pixels, at
# the left and the top, are wholly transparent: the background shows there.
FRAME_SHADOW = 20


def x11_client_geometry(xdisplay, shot_path):
    """WxH+X+Y of the program's X11 window (its client area) on the screen
    shot_path shows. Xwayland keeps the window's X position within its frame
    (+38+59), but weston places the frame on the screen where it likes, and
    the X coordinates of the frame do not always follow: the client area is
    found from the frame as the screenshot shows it."""
    tree = subprocess.run(["xwininfo", "-root", "-tree", "-display", xdisplay],
                          check=True, capture_output=True, text=True).stdout
    # ... "Voltaro - …": ("voltaro" "Voltaro")  566x537+38+59  +38+59
    match = re.search(r'"Voltaro[^"]*": \("[^"]*" "Voltaro"\)\s+(\d+x\d+)\+(\d+)\+(\d+)', tree)
    if not match:
        raise RuntimeError("no Voltaro window on the X display:\n" + tree)
    # Where anything but the background is: the frame, less its shadow's
    # transparent edge.
    box = subprocess.run(["convert", shot_path, "-fill", "black", "+opaque", BACKGROUND, "-fill", "white",
                          "-opaque", BACKGROUND, "-negate", "-trim", "-format", "%X %Y", "info:"],
                         check=True, capture_output=True, text=True).stdout.split()
    left, top = (int(v) for v in box)
    x = left - FRAME_SHADOW + int(match.group(2))
    y = top - FRAME_SHADOW + int(match.group(3))
    return "%s+%d+%d" % (match.group(1), x, y)


def find(reference, shot):
    """Where reference may lie in shot, as offsets of its top-left corner: the
    places where one of its most varied rows (or a half of one, or a stretch
    of 64 pixels) appears exactly. An inactive window draws some texts, its
    fields' and tables' faces and its radio buttons in other colours, so
    several rows are tried, and on a page where every row crosses such a
    control, stretches between them."""
    def variety(y, x=0, width=None):
        r = reference.row(y, x, width)
        return len({r[i:i + 3] for i in range(0, len(r), 3)})
    rows = sorted(range(reference.height), key=variety, reverse=True)
    half = reference.width // 2
    wide = ((0, reference.width), (0, half), (half, reference.width - half))
    stretches = [(x, 64) for x in range(0, reference.width - 64, 32)]
    anchors = [(y, x, width) for y in rows for x, width in wide]
    anchors += [(y, x, width) for y in rows for x, width in stretches]
    for anchor, x, width in anchors:
        # A plain stretch of row would match in many places.
        if variety(anchor, x, width) < 16:
            continue
        needle = reference.row(anchor, x, width)
        found = set()
        for y in range(shot.height):
            row = shot.row(y)
            i = row.find(needle)
            while i >= 0 and len(found) <= 4:
                if i % 3 == 0:
                    found.add((i // 3 - x, y - anchor))
                i = row.find(needle, i + 1)
        if 0 < len(found) <= 4:
            return sorted(found)
    return []


def differing(reference, shot, x0, y0):
    """The share of reference's pixels that shot shows otherwise at x0, y0;
    pixels off the screen count as differing."""
    count = 0
    for y in range(reference.height):
        if not 0 <= y0 + y < shot.height:
            count += reference.width
            continue
        a = reference.row(y)
        visible = max(0, min(reference.width, shot.width - x0))
        b = shot.row(y0 + y, x0, visible) if x0 >= 0 else b""
        count += reference.width - len(b) // 3
        for i in range(0, len(b), 3):
            if (abs(a[i] - b[i]) > TOLERANCE or abs(a[i + 1] - b[i + 1]) > TOLERANCE
                    or abs(a[i + 2] - b[i + 2]) > TOLERANCE):
                count += 1
    return count / (reference.width * reference.height)


def visit_pages(voltaro, env, out_dir, session, after_each=None):
    """Starts the program, shows every page and saves a screenshot of each."""
    env = dict(env)
    env.pop("NO_AT_BRIDGE", None)
    env.setdefault("LC_ALL", "C.UTF-8")
    wait_for_empty_desktop(out_dir)
    program = subprocess.Popen([voltaro], env=env, stderr=subprocess.DEVNULL)
    shots = {}
    try:
        app = at.wait_for(lambda: at.find_application(program.pid), 30)
        frame = app and at.wait_for(lambda: at.frame_of(app))
        if frame is None:
            at.fail("%s: the program shows no window" % session)
            return shots
        for item, title, page in PAGES:
            if item is None:
                if not at.wait_for(lambda: at.name(frame) == title):
                    at.fail("%s: the window opens titled %r" % (session, at.name(frame)))
                    continue
            elif not at.choose(frame, item, title):
                continue
            at.pump(0.7)  # drawn on screen
            path = os.path.join(out_dir, "%s-%s.png" % (session, page))
            still_screenshot(path)
            shots[page] = (path, after_each(path) if after_each else None)
    finally:
        program.terminate()
        program.wait(10)
    return shots


def main():
    voltaro, out_dir = sys.argv[1:3]
    os.makedirs(out_dir, exist_ok=True)
    xdisplay = os.environ["VOLTARO_XWAYLAND_DISPLAY"]
    wayland = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "GDK_BACKEND")}
    at.Atspi.init()

    x11 = dict(wayland, DISPLAY=xdisplay, GDK_BACKEND="x11")
    x11.pop("WAYLAND_DISPLAY", None)
    references = visit_pages(voltaro, x11, out_dir, "x11", lambda path: x11_client_geometry(xdisplay, path))
    if len(references) != len(PAGES):
        at.fail("the X11 reference screenshots are incomplete")
        return

    both = dict(wayland, DISPLAY=xdisplay)
    for session, env in (("wayland", wayland), ("wayland+x11", both)):
        shots = visit_pages(voltaro, env, out_dir, session)
        for _item, _title, page in PAGES:
            if page not in shots:
                at.fail("%s: no screenshot of page %s" % (session, page))
                continue
            ref_path, geometry = references[page]
            reference = Image(ref_path, geometry)
            shot = Image(shots[page][0])
            where = find(reference, shot)
            if not where:
                at.fail("%s: page %s: the window's client area (%dx%d) is not on the screen as on X11; see %s"
                        % (session, page, reference.width, reference.height, shots[page][0]))
                continue
            share, x0, y0 = min((differing(reference, shot, x, y), x, y) for x, y in where)
            if share > MAX_DIFFERING:
                at.fail("%s: page %s: %.1f%% of the client area (%dx%d at +%d+%d) differs from X11; see %s"
                        % (session, page, 100 * share, reference.width, reference.height, x0, y0,
                           shots[page][0]))
            else:
                print("ok: %s: page %s: whole client area %dx%d at +%d+%d, %.2f%% of pixels in other text colours"
                      % (session, page, reference.width, reference.height, x0, y0, 100 * share), flush=True)


if __name__ == "__main__":
    main()
    if at.failures:
        print("%d failure(s)" % len(at.failures))
        sys.exit(1)
    print("all checks passed")
