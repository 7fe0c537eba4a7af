#!/usr/bin/python3
"""What a screen reader finds in Voltaro's window, read through AT-SPI.

Starts the real program on the display and session bus it is given (run it
under xvfb-run and dbus-run-session), visits every page through the menu items'
accessible actions, and checks on each page:
  - every control that can take the focus has exactly the name it should have;
  - the pictures have their names and descriptions;
  - the result texts can be read and report their changes.

Usage: screen_reader_names.py VOLTARO ORGANISATION_NAME WEB_ADDRESS
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(predicate, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        pump(0.1)
    return None


def children(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return []
    result = []
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            result.append(child)
    return result


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def has_state(node, state):
    try:
        return node.get_state_set().contains(state)
    except GLib.Error:
        return False


def showing(node):
    return has_state(node, Atspi.StateType.SHOWING) and has_state(node, Atspi.StateType.VISIBLE)


def role(node):
    try:
        return node.get_role()
    except GLib.Error:
        return None


def name(node):
    try:
        return node.get_name() or ""
    except GLib.Error:
        return ""


def description(node):
    try:
        return node.get_description() or ""
    except GLib.Error:
        return ""


def offers(node, interface):
    try:
        return interface in node.get_interfaces()
    except GLib.Error:
        return False


def text_of(node):
    if not offers(node, "Text"):
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def act(node):
    """Does what a click would: the node's first accessible action."""
    if not offers(node, "Action"):
        return False
    return Atspi.Action.do_action(node, 0)


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def frame_of(app):
    for child in children(app):
        if role(child) == Atspi.Role.FRAME:
            return child
    return None


def menu_item(frame, label):
    for node in descendants(frame):
        if role(node) == Atspi.Role.MENU_ITEM and name(node) == label:
            return node
    return None


def in_menus(node, frame):
    """True for the menu bar and everything in it."""
    while node is not None and node != frame:
        if role(node) in (Atspi.Role.MENU_BAR, Atspi.Role.MENU):
            return True
        try:
            node = node.get_parent()
        except GLib.Error:
            return False
    return False


def page_nodes(frame):
    return [n for n in descendants(frame) if showing(n) and not in_menus(n, frame)]


def focusable(node):
    return has_state(node, Atspi.StateType.FOCUSABLE)


def focusable_names(frame):
    """The names of the focusable controls. A focusable part of a focusable
    control (the table inside a list's scrolled window) is read with it."""
    def part_of_control(node):
        try:
            return focusable(node.get_parent())
        except GLib.Error:
            return False
    return sorted(name(n) for n in page_nodes(frame) if focusable(n) and not part_of_control(n))


def pictures(frame):
    return [n for n in page_nodes(frame) if role(n) in (Atspi.Role.IMAGE, Atspi.Role.ICON)]


def choose(frame, item_label, title):
    # GTK prints a few criticals when a menu item is activated this way while
    # its menu is closed (it looks for the menu's window); the item works.
    item = menu_item(frame, item_label)
    if item is None:
        fail("no menu item " + item_label)
        return False
    if not act(item):
        fail("menu item %s offers no action" % item_label)
        return False
    if not wait_for(lambda: name(frame) == title):
        fail("after %s the window is titled %r, not %r" % (item_label, name(frame), title))
        return False
    pump(0.3)
    return True


def expect_focusable(frame, page, expected):
    found = focusable_names(frame)
    for n in found:
        if not n.strip():
            fail("%s: a focusable control has no name" % page)
    if found != sorted(expected):
        missing = sorted(set(expected) - set(found))
        extra = sorted(set(found) - set(expected))
        fail("%s: focusable controls named %s; missing %s, unexpected %s" % (page, found, missing, extra))
    else:
        print("ok: %s: %d focusable controls, all named" % (page, len(found)), flush=True)


def expect_pictures(frame, page, expected):
    """expected: (name, start of the description) of each picture shown."""
    found = [(name(p), description(p)) for p in pictures(frame)]
    if len(found) != len(expected):
        fail("%s: %d pictures %s, expected %d" % (page, len(found), found, len(expected)))
        return
    for (got_name, got_description), (want_name, want_description) in zip(found, expected):
        if got_name != want_name or not got_description.startswith(want_description):
            fail("%s: picture %r described %r, expected %r / %r..."
                 % (page, got_name, got_description, want_name, want_description))
        else:
            print("ok: %s: picture %s: %s" % (page, got_name, got_description), flush=True)


def labels_described(frame, wanted):
    for node in page_nodes(frame):
        if role(node) == Atspi.Role.LABEL and description(node) == wanted:
            return node
    return None


def watch_change(frame, page, result_description, reading, change):
    """Runs change(); the result text described so must then read reading,
    readable through AT-SPI, and must have raised a change event."""
    watch_changes(frame, page, [(result_description, reading)], change)


def watch_changes(frame, page, readings, change):
    """As watch_change, for several result texts at once: readings holds
    (description, reading) pairs, a reading being the text itself or a test
    of it."""
    results = []
    for result_description, reading in readings:
        result = labels_described(frame, result_description)
        if result is None:
            fail("%s: no result text described %r" % (page, result_description))
            return
        matches = reading if callable(reading) else (lambda text, want=reading: text == want)
        results.append((result_description, result, reading, matches))

    events = {}

    def on_event(event):
        for result_description, result, _, _ in results:
            if event.source == result:
                events.setdefault(result_description, []).append(event.type)

    kinds = ["object:text-changed", "object:property-change:accessible-name"]
    listener = Atspi.EventListener.new(on_event)
    for kind in kinds:
        listener.register(kind)
    pump(0.2)
    if change():
        for result_description, result, reading, matches in results:
            if not wait_for(lambda: matches(text_of(result)), 5):
                fail("%s: %s reads %r, expected %r" % (page, result_description, text_of(result), reading))
            elif not wait_for(lambda: events.get(result_description), 5):
                fail("%s: %s changed without telling the screen reader" % (page, result_description))
            else:
                print("ok: %s: %s reads %r and reported %s" % (page, result_description, text_of(result),
                                                               sorted(set(events[result_description]))),
                      flush=True)
    for kind in kinds:
        listener.deregister(kind)


def type_into(frame, page, field_name, text):
    """Returns a change that focuses the named field and sets its text
    through AT-SPI."""
    def change():
        # A label may read as the field's name: the field is the one that
        # takes text.
        field = next((n for n in page_nodes(frame) if name(n) == field_name and offers(n, "EditableText")), None)
        if field is None:
            fail("%s: no editable field %s" % (page, field_name))
            return False
        Atspi.Component.grab_focus(field)
        return Atspi.EditableText.set_text_contents(field, text)
    return change


def press(frame, page, button_name):
    """Returns a change that presses the named button through AT-SPI."""
    def change():
        button = next((n for n in page_nodes(frame) if name(n) == button_name), None)
        if button is None or not act(button):
            fail("%s: cannot press %s" % (page, button_name))
            return False
        return True
    return change


def in_turn(*changes):
    """Returns a change made of the given changes, one after the other."""
    return lambda: all(change() for change in changes)


def main():
    voltaro, organisation, web_address = sys.argv[1:4]
    env = dict(os.environ)
    env.pop("NO_AT_BRIDGE", None)
    env["GDK_BACKEND"] = "x11"
    env.setdefault("LC_ALL", "C.UTF-8")
    Atspi.init()
    program = subprocess.Popen([voltaro], env=env)
    try:
        app = wait_for(lambda: find_application(program.pid), 30)
        if app is None:
            fail("the program never appeared on the accessibility bus")
            return
        frame = wait_for(lambda: frame_of(app))
        if frame is None:
            fail("the program shows no window")
            return
        run_pages(frame, organisation, web_address)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


def numeric_page(quantities):
    names = []
    for quantity, unit in quantities:
        names += [quantity, "%s，%s" % (quantity, unit)]
    return names + ["重置"]


DIGITS = ["黑", "棕", "红", "橙", "黄", "绿", "蓝", "紫", "灰", "白"]


def run_pages(frame, organisation, web_address):
    pages = [
        ("电阻串联分压(S)", "Voltaro - 电阻串联分压",
         numeric_page([("U总", "伏"), ("R1", "欧姆"), ("R2", "欧姆"), ("Ua", "伏")]),
         [("电阻串联分压电路图", "电阻串联分压电路图")]),
        ("电阻并联阻值(P)", "Voltaro - 电阻并联阻值计算",
         numeric_page([("R1", "欧姆"), ("R2", "欧姆"), ("R总", "欧姆")]),
         [("电阻并联电路图", "电阻并联电路图")]),
        ("三端稳压计算(T)", "Voltaro - 三端稳压电路计算",
         numeric_page([("R1", "欧姆"), ("R2", "欧姆"), ("Vout", "伏"), ("Ref", "伏")]),
         [("三端稳压电路图", "三端稳压电路图")]),
        ("节点分压计算(N)", "Voltaro - 节点分压",
         numeric_page([("U1", "伏"), ("U2", "伏"), ("R1", "欧姆"), ("R2", "欧姆"), ("R3", "欧姆"), ("U3", "伏")]),
         [("节点分压电路图", "节点分压电路图")]),
    ]
    for item, title, names, pics in pages:
        if choose(frame, item, title):
            expect_focusable(frame, title, names)
            expect_pictures(frame, title, pics)

    # Colour-band page, four bands: the radio group offers its chosen button,
    # band 4 only its tolerance colours, band 5 is hidden.
    title = "Voltaro - 色环电阻阻值"
    if choose(frame, "色环电阻计算(R)", title):
        four = ["四环电阻", "五环电阻"]
        four += ["第一环 " + c for c in DIGITS] + ["第二环 " + c for c in DIGITS]
        four += ["第三环 " + c for c in DIGITS + ["银", "金"]]
        four += ["第四环 " + c for c in ["棕", "红", "绿", "蓝", "紫", "灰", "银", "金"]]
        expect_focusable(frame, title + " (四环)", four)
        expect_pictures(frame, title, [])
        for band in ["第一环", "第二环", "第三环", "第四环"]:
            if labels_described(frame, band + "的颜色") is None:
                fail("%s: no colour display described %s的颜色" % (title, band))
        reading = labels_described(frame, "色环电阻的阻值")
        if reading is None or text_of(reading) != "读数:":
            fail("%s: the reading is not readable: %r" % (title, reading and text_of(reading)))
        watch_change(frame, title, "第一环的颜色", "棕", press(frame, title, "第一环 棕"))
        watch_change(frame, title, "色环电阻的阻值", "读数: 1000.00Ω", press(frame, title, "第三环 红"))
        watch_change(frame, title, "色环电阻的误差", "误差:± 5.00 %", press(frame, title, "第四环 金"))

        five_button = next((n for n in page_nodes(frame) if name(n) == "五环电阻"), None)
        if five_button is not None:
            act(five_button)
            wait_for(lambda: any(name(n) == "第五环 棕" for n in page_nodes(frame)), 5)
            five = ["四环电阻", "五环电阻"]
            for band in ["第一环", "第二环", "第三环"]:
                five += [band + " " + c for c in DIGITS]
            five += ["第四环 " + c for c in DIGITS + ["银", "金"]]
            five += ["第五环 " + c for c in ["棕", "红", "银", "金", "绿", "蓝", "紫", "灰"]]
            expect_focusable(frame, title + " (五环)", five)

    title = "Voltaro - 贴片电阻阻值识别"
    if choose(frame, "贴片电阻计算(A)", title):
        expect_focusable(frame, title, ["精密电阻代码", "普通贴片代码"])
        expect_pictures(frame, title, [])
        watch_change(frame, title, "精密电阻的阻值", "读数: 100.00Ω", type_into(frame, title, "精密电阻代码", "01A"))
        watch_change(frame, title, "普通贴片的阻值", "读数: 4.70KΩ", type_into(frame, title, "普通贴片代码", "472"))

    # Standard values. The divider fields are named by what their labels
    # say in the chosen mode.
    title = "Voltaro - 标准阻值选配"
    if choose(frame, "标准阻值选配(E)", title):
        # ATK reports the drawn bands focusable too, though Tab never stops
        # there; the series choice is not, as GTK's combo boxes never are.
        # ATK reports the regulator's adjustment current focusable as a
        # divider too, though it is disabled then and Tab passes it by.
        shared = ["目标阻值，欧姆", "查找", "分压电路", "三端稳压", "选配", "分压电阻选配结果", "所选组合的元件",
                  "按保证精度排序", "调整端电流，微安", "要求精度，正负百分之"]
        shared += [row + "的色环图" for row in ["偏小", "最接近", "偏大"]]
        expect_focusable(frame, title + " (分压电路)", shared + ["总阻值约，欧姆", "U总，伏", "Ua，伏"])
        expect_pictures(frame, title, [])
        series = [n for n in page_nodes(frame) if role(n) == Atspi.Role.COMBO_BOX]
        if [(name(n), description(n)) for n in series] != [
                ("阻值系列", "标准阻值系列，E24为5%误差的常用系列；我的元件…读入自己的元件清单"),
                ("元件精度", "计算输出范围所用的元件误差；默认为系列的精度（E24为5%等），元件清单则取其中最宽的")]:
            fail("%s: choices %s" % (title, [(name(n), description(n)) for n in series]))
        else:
            print("ok: %s: the choices are named 阻值系列 and 元件精度" % title, flush=True)

        # The rows read as the texts they show, and tell when a search
        # changes them. E24 around 3.8 kΩ: 3.6 kΩ below (-5.26 %), 3.9 kΩ
        # above and nearest (+2.63 %, orange white red gold, code 392).
        def network(text):
            return text is not None and "误差" in text
        rows = [("偏小的标准阻值", "3.60KΩ"), ("最接近的标准阻值", "3.90KΩ"), ("偏大的标准阻值", "3.90KΩ"),
                ("偏小的标准阻值与目标的偏差", "-5.26%"), ("最接近的标准阻值与目标的偏差", "+2.63%"),
                ("最接近的色环颜色", "橙白红金"), ("最接近的贴片代码", "392")]
        rows += [(kind + "最接近目标阻值的组合", network) for kind in ["两只串联", "两只并联", "三只组合"]]
        watch_changes(frame, title, rows,
                      in_turn(type_into(frame, title, "目标阻值，欧姆", "3k8"), press(frame, title, "查找")))
        # A member itself: 4.7 kΩ, yellow violet red gold, 472.
        watch_changes(frame, title, [("最接近的标准阻值", "4.70KΩ"), ("最接近的标准阻值与目标的偏差", "0.00%"),
                                     ("最接近的色环颜色", "黄紫红金"), ("最接近的贴片代码", "472")],
                      in_turn(type_into(frame, title, "目标阻值，欧姆", "4k7"), press(frame, title, "查找")))

        # The divider table reads as a table: its headers, and the first row
        # cell by cell, each cell described by the row's whole text. Of the
        # E24 pairs whose total lies within 5k to 20k, 4.7k over 1.8k comes
        # nearest 3.3 V. The first row is chosen, and the text beside its
        # parts tells its worst case: 3.569 V is 8.15 % above 3.3 V.
        best = "R1 4.70KΩ，R2 1.80KΩ：输出 3.323V，误差 +0.70%，范围 3.088V～3.569V，电流 1.85mA"
        def worst_case(text):
            return text is not None and text.startswith("最坏 ±8.15%")
        watch_changes(frame, title, [("所选组合的最坏偏差，稳压电路R1电流过小时的提示", worst_case)],
                      in_turn(type_into(frame, title, "U总，伏", "12"), type_into(frame, title, "Ua，伏", "3.3"),
                              press(frame, title, "选配")))
        tables = [n for n in page_nodes(frame) if role(n) in (Atspi.Role.TABLE, Atspi.Role.TREE_TABLE)
                  and name(n) == "分压电阻选配结果" and offers(n, "Table")]
        headers = ["R1", "R2", "输出", "误差", "范围", "电流"]
        cells = ["4.70KΩ", "1.80KΩ", "3.323V", "+0.70%", "3.088V～3.569V", "1.85mA"]

        def first_row(table):
            return [name(Atspi.Table.get_accessible_at(table, 0, c)) for c in range(len(cells))]
        if not tables:
            fail("%s: no table is named 分压电阻选配结果: %s" % (title, [(str(role(n)), n.get_interfaces()) for n in page_nodes(frame) if name(n) == "分压电阻选配结果"]))
        else:
            table = tables[0]
            shown = [name(Atspi.Table.get_column_header(table, c)) for c in range(Atspi.Table.get_n_columns(table))]
            if shown != headers:
                fail("%s: the table's headers read %s" % (title, shown))
            else:
                print("ok: %s: the table's headers read %s" % (title, shown), flush=True)
            if wait_for(lambda: first_row(table) == cells, 5):
                print("ok: %s: the first row reads %s" % (title, cells), flush=True)
            else:
                fail("%s: the first row reads %s" % (title, first_row(table)))
            described = description(Atspi.Table.get_accessible_at(table, 0, 0))
            if described != best:
                fail("%s: the first row is described as %r, not %r" % (title, described, best))
            else:
                print("ok: %s: the first row is described as %r" % (title, best), flush=True)

        if press(frame, title, "三端稳压")():
            wait_for(lambda: any(name(n) == "Ref，伏" for n in page_nodes(frame)), 5)
            expect_focusable(frame, title + " (三端稳压)", shared + ["R1约，欧姆", "Ref，伏", "Vout，伏"])

    # Capacitor codes: the readings are read as typed.
    title = "Voltaro - 电容代码"
    if choose(frame, "电容代码(K)", title):
        # GTK's combo boxes are never focusable: the series choice is
        # checked by its role.
        expect_focusable(frame, title, ["电容标记", "电容值"])
        series = [(name(n), description(n)) for n in page_nodes(frame) if role(n) == Atspi.Role.COMBO_BOX]
        if series != [("电容系列", "从此系列中选两只电容并联或串联，凑出电容值")]:
            fail("%s: choices %s" % (title, series))
        watch_change(frame, title, "电容标记的读数", "100000pF = 100nF = 0.1μF，±5%，100V",
                     type_into(frame, title, "电容标记", "2A104J"))
        watch_changes(frame, title, [
            ("电容值的三位代码", "代码 392，3900pF = 3.9nF = 0.0039μF"),
            ("两只并联最接近电容值的组合", "两只并联 680pF (681) 与 3.3nF (332) = 3.98nF，误差 +2.05%"),
            ("两只串联最接近电容值的组合", "两只串联 4.7nF (472) 与 22nF (223) = 3.87nF，误差 -0.70%"),
        ], type_into(frame, title, "电容值", "3.9n"))

    # The LED resistor: the worked example from the defaults (5 V, red, 20 mA).
    title = "Voltaro - LED限流电阻"
    if choose(frame, "LED限流电阻(L)", title):
        # ATK reports the drawn circuit focusable, as the drawn bands above,
        # though Tab never stops there.
        expect_focusable(frame, title, ["电源电压，伏", "正向压降，伏", "电流，毫安", "低电流", "串联数量", "计算",
                                        "精确阻值", "LED限流电路图"])
        watch_changes(frame, title, [("选用的标准阻值和实际电流", "E24 150.00Ω，电流 20.00mA"),
                                     ("电阻功耗和可用的封装", "电阻功耗 60.00mW，可用 0805 贴片或 1/8W 插件")],
                      press(frame, title, "计算"))

    # Ohm's law: 5 V at 20 mA, set through AT-SPI as typed, then «计算».
    title = "Voltaro - 欧姆定律"
    if choose(frame, "欧姆定律(O)", title):
        expect_focusable(frame, title, ["电压，伏", "电流，安", "电阻，欧姆", "功率，瓦", "计算"])
        series = [name(n) for n in page_nodes(frame) if role(n) == Atspi.Role.COMBO_BOX]
        if series != ["阻值系列"]:
            fail("%s: choices %s" % (title, series))
        type_into(frame, title, "电压，伏", "5")()
        type_into(frame, title, "电流，安", "20mA")()
        watch_changes(frame, title, [("最接近的标准阻值，及其电流或电压和功率", "E24 240.00Ω：电流 20.83mA，功率 104.2mW"),
                                     ("功率和可用的封装", "功率 100.0mW，可用 1206 贴片或 1/4W 插件")],
                      press(frame, title, "计算"))

    # RC电路 and 555定时器: the parts' rows, the table of the mode, the
    # chosen row's parts and the picture, named with its numbers. ATK reports
    # the drawn bands and the picture focusable, as the LED page's circuit,
    # though Tab never stops there; the choices are checked by their role.
    timing_shared = ["选配", "电阻下限，欧姆", "电阻上限，欧姆", "电容下限，法", "电容上限，法",
                     "所选一行第1只电阻的色环图", "所选一行第2只电阻的色环图"]
    timing_choices = ["电阻系列", "电阻精度", "电容系列", "电容精度"]

    def expect_choices(page, expected):
        found = [name(n) for n in page_nodes(frame) if role(n) == Atspi.Role.COMBO_BOX]
        if found != expected:
            fail("%s: choices %s, expected %s" % (page, found, expected))
        else:
            print("ok: %s: the choices are named %s" % (page, found), flush=True)

    def expect_picture(page, picture_name, description_start):
        def described():
            node = next((n for n in page_nodes(frame) if name(n) == picture_name), None)
            return node is not None and description(node).startswith(description_start) and node
        node = wait_for(described, 5)
        if not node:
            found = [(name(n), description(n)) for n in page_nodes(frame) if name(n) == picture_name]
            fail("%s: no picture %s described %r...: %s" % (page, picture_name, description_start, found))
        else:
            print("ok: %s: picture %s: %s" % (page, picture_name, description(node)), flush=True)

    def expect_table(page, table_name, headers, cells, whole):
        tables = [n for n in page_nodes(frame) if role(n) in (Atspi.Role.TABLE, Atspi.Role.TREE_TABLE)
                  and name(n) == table_name and offers(n, "Table")]
        if len(tables) != 1:
            fail("%s: %d tables named %s shown" % (page, len(tables), table_name))
            return
        table = tables[0]
        shown = [name(Atspi.Table.get_column_header(table, c)) for c in range(Atspi.Table.get_n_columns(table))]
        if shown != headers:
            fail("%s: the table's headers read %s, not %s" % (page, shown, headers))
        first = lambda: [name(Atspi.Table.get_accessible_at(table, 0, c)) for c in range(len(headers))]
        if cells is not None and not wait_for(lambda: first() == cells, 5):
            fail("%s: the first row reads %s, not %s" % (page, first(), cells))
        described = description(Atspi.Table.get_accessible_at(table, 0, 0))
        if not described.startswith(whole):
            fail("%s: the first row is described as %r, not %r..." % (page, described, whole))
        else:
            print("ok: %s: the table %s reads %s, its first row %r" % (page, table_name, shown, described), flush=True)

    title = "Voltaro - RC电路"
    if choose(frame, "RC电路(M)", title):
        expect_focusable(frame, title, timing_shared + ["时间常数", "截止频率", "时间常数，秒", "RC选配结果",
                                                        "RC充电曲线"])
        expect_choices(title, timing_choices)
        expect_picture(title, "RC充电曲线", "RC充电曲线：选配后画出")
        # 4.7 ms: 1 MΩ with 4.7 nF exactly, the smallest capacitor of the
        # exact pairs; brown black green gold, 105; ±5 % and ±20 %.
        watch_changes(frame, title, [("所选一行第1只电阻的阻值", "1000.00KΩ"), ("所选一行第1只电阻的色环颜色", "棕黑绿金"),
                                     ("所选一行第1只电阻的贴片代码", "105"), ("所选一行的电容及其代码", "C 4.7nF (472)"),
                                     ("范围所按的元件精度；目标达不到时应放宽哪个范围", "范围按电阻±5%、电容±20%计")],
                      in_turn(type_into(frame, title, "时间常数，秒", "4.7ms"), press(frame, title, "选配")))
        expect_table(title, "RC选配结果", ["R", "C", "时间常数", "误差", "范围"],
                     ["1000KΩ", "4.7nF (472)", "4.700ms", "0.00%", "3.57～5.92ms"],
                     "R 1000.00KΩ，C 4.7nF (472)：时间常数 4.700ms，误差 0.00%，范围 3.57～5.92ms")
        expect_picture(title, "RC充电曲线", "RC充电曲线：电容经R充电，经过τ = 4.700ms电压升到电源的63.2%")
        if press(frame, title, "截止频率")():
            wait_for(lambda: any(name(n) == "截止频率，赫兹" for n in page_nodes(frame)), 5)
            expect_focusable(frame, title + " (截止频率)", timing_shared + ["时间常数", "截止频率", "截止频率，赫兹",
                                                                          "RC选配结果", "RC频率响应"])
            press(frame, title, "选配")()
            expect_table(title + " (截止频率)", "RC选配结果", ["R", "C", "频率", "误差", "范围"], None, "R ")
            expect_picture(title + " (截止频率)", "RC频率响应", "RC低通频率响应（高通与之左右对称）：截止频率")

    title = "Voltaro - 555定时器"
    if choose(frame, "555定时器(D)", title):
        expect_focusable(frame, title, timing_shared + ["单稳", "多谐", "R2并联二极管", "频率，赫兹", "占空比，百分之",
                                                        "555选配结果", "555输出波形"])
        expect_choices(title, timing_choices)
        # The astable at 1 kHz and 60 % the page starts with.
        def times(text):
            return text is not None and text.startswith("高电平 ") and "，低电平 " in text
        watch_changes(frame, title, [("所选一行第1只电阻的名称", "R1"), ("所选一行第2只电阻的名称", "R2"),
                                     ("所选一行的高电平和低电平时间", times)],
                      press(frame, title, "选配"))
        expect_table(title, "555选配结果", ["R1", "R2", "C", "频率", "占空比", "误差", "范围"], None, "R1 ")
        expect_picture(title, "555输出波形", "555多谐输出波形：高电平")
        if press(frame, title, "单稳")():
            wait_for(lambda: any(name(n) == "脉宽，秒" for n in page_nodes(frame)), 5)
            # The duty and the diode are the astable's: disabled, ATK still
            # reports them focusable, as the standard page's adjustment
            # current.
            expect_focusable(frame, title + " (单稳)", timing_shared + ["单稳", "多谐", "R2并联二极管", "脉宽，秒",
                                                                      "占空比，百分之", "555选配结果", "555输出波形"])
            expect_picture(title + " (单稳)", "555输出波形", "555单稳输出波形：选配后画出")

    # The op-amp gain: the leg and the picture are named by the circuit;
    # 4.7 times inverted, Rin near 10 kΩ, set through AT-SPI as typed, then
    # «选配»: 47 kΩ over 10 kΩ, read as a table, its details beside it.
    title = "Voltaro - 运放增益"
    if choose(frame, "运放增益(G)", title):
        # As on the other pages, ATK reports the drawn circuit focusable.
        shared = ["同相放大", "反相放大", "增益，倍", "选配", "按保证精度排序", "要求精度，正负百分之", "运放电阻选配结果",
                  "所选组合的元件"]
        expect_focusable(frame, title + " (同相放大)", shared + ["Rg约，欧姆", "同相放大电路图"])
        expect_choices(title, ["阻值系列", "元件精度"])
        if press(frame, title, "反相放大")():
            wait_for(lambda: any(name(n) == "Rin约，欧姆" for n in page_nodes(frame)), 5)
            expect_focusable(frame, title + " (反相放大)", shared + ["Rin约，欧姆", "反相放大电路图"])
            expect_picture(title, "反相放大电路图", "反相放大电路图：输入Vin经Rin")

        def details(text):
            return text is not None and text.replace("\n", "").startswith("输入阻抗 = Rin = 10.00KΩ最坏 ±10.53%")
        watch_changes(frame, title, [("所选组合的输入阻抗和最坏偏差", details)],
                      in_turn(type_into(frame, title, "增益，倍", "4.7"), press(frame, title, "选配")))
        expect_table(title, "运放电阻选配结果", ["Rf", "Rin", "增益", "误差", "范围"],
                     ["47.00KΩ", "10.00KΩ", "4.7000", "0.00%", "4.2524～5.1947"],
                     "Rf 47.00KΩ，Rin 10.00KΩ：增益 4.7000，误差 0.00%，范围 4.2524～5.1947")

    title = "Voltaro - 关于我们"
    if choose(frame, "关于我们", title):
        expect_focusable(frame, title, [organisation])
        expect_pictures(frame, title, [("网址二维码", "二维码，内容为网址 " + web_address)])


if __name__ == "__main__":
    main()
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("all checks passed")
