#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets into corpus/<target>/.
Inputs found by fuzzing are added next to them under their content hash."""
import hashlib
import math
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def put(target, data):
    d = os.path.join(here, "corpus", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "seed-" + hashlib.sha1(data).hexdigest()[:16]), "wb") as f:
        f.write(data)


def text(s):
    b = s.encode("ascii")
    return bytes([len(b)]) + b


# StrToDouble: first byte odd = the rest as raw UTF-8 (or Latin-1).
for s in ["12abc", "abc", "", " ", ".", "2e5", "1.5e", " \t+.5E-3x", "-5", "1,5", "12总", "总12",
          "inf", "-Infinity", "nan", "nan(123)", "1e999", "-1e999", "-0", "0x1p4", "0X1.8P1",
          "4.9e-324", "2.4e-324", "1e-400", "1.7976931348623157e308", "9" * 400, "0." + "0" * 300 + "1",
          "1e", "1e+", "1.2.3", "1 2", "\u3000" + "5", "\uff11\uff12", "12\x00" + "34", "1\u0301"]:
    put("str_to_double", b"\x01" + s.encode("utf-8"))
put("str_to_double", b"\x01\xff\xfe12")
put("str_to_double", b"\x00" + text("1.25"))

# Key filters: first byte 0 numeric field (each key preceded by a non-caret byte),
# 1 precision code, 2 ordinary code.
def number_keys(keys, caret_moves=()):
    out = b"\x00"
    for k in keys:
        out += b"\x01" + bytes([k])
    return out

put("key_filters", number_keys(b"1.2.3"))
put("key_filters", number_keys(b"2e5."))
put("key_filters", number_keys(b"1.5e"))
put("key_filters", number_keys(b"123456789\x08\x08.\x0d\x09e"))
put("key_filters", number_keys(b"+-,E a\x7f\x03\x16"))
put("key_filters", b"\x00\x01" + b"1" + b"\x01" + b"2" + b"\x08\x00" + b"\x01" + b".")
put("key_filters", b"\x01" + b"01A")
put("key_filters", b"\x01" + b"68x\x08\x08\x08" + b"96F9")
put("key_filters", b"\x01" + b"A1ZRSH12z")
put("key_filters", b"\x02" + b"4R7")
put("key_filters", b"\x02" + b"R47rR0")
put("key_filters", b"\x02" + b"4702\x08\x08R1")
put("key_filters", b"\x02" + b"1\x80\x81\x90\x09\x0d")

# Solve: page, target, then each field as [mode, ...]; mode 3 = text of given length.
def solve(page, target, fields):
    out = bytes([page, target])
    for f in fields:
        out += b"\x00" if f is None else b"\x03" + text(f)
    return out

put("solve", solve(0, 0, [None, "1000", "1000", "5"]))
put("solve", solve(0, 3, ["12", "10000", "5000", None]))
put("solve", solve(0, 2, ["12", "10000", None, "12"]))
put("solve", solve(0, 1, [None, None, "5", "2"]))
put("solve", solve(1, 0, [None, "30", "20"]))
put("solve", solve(1, 0, [None, "20", "20"]))
put("solve", solve(1, 0, [None, "5", "0"]))
put("solve", solve(1, 2, ["-5", "10", None]))
put("solve", solve(1, 2, ["5", "-5", None]))
put("solve", solve(2, 2, ["240", "720", None, "1.25"]))
put("solve", solve(2, 0, [None, "720", "1.25", "1.25"]))
put("solve", solve(2, 2, ["0", "720", None, "1.25"]))
put("solve", solve(3, 5, ["12", "8", "2000", "2000", "1000", None]))
put("solve", solve(3, 4, ["12", "9", "1000", "1000", None, "7"]))
put("solve", solve(3, 1, ["0", None, "1", "1", "1", "0"]))
put("solve", solve(3, 0, [None, "1e999", "1", "1", "0", "nan"]))
put("solve", solve(1, 1, ["inf", None, "0x1p4"]))

# Readings: 0 = a float's bits, 1 = precision code, 2 = ordinary code.
for v in [0.0, -0.0, 470.0, 1000.0, 4700.0, 1e6, 1.1e6, 9.9e10, 4.7, 0.47, -5.0, 3.4028234663852886e38,
          -3.4028234663852886e38, 1e-45, 1.1754942106924411e-38]:
    put("readings", b"\x00" + struct.pack(">f", v))
for bits in [0x7F800000, 0xFF800000, 0x7FC00000, 0xFFC00001, 0x447A0001, 0x49742401]:
    put("readings", b"\x00" + struct.pack(">I", bits))
for code in ["01A", "68x", "01Y", "01B", "96F", "00A", "97A", "1A1", "01Z", " 1A", "+1a", "-1A", "01"]:
    put("readings", b"\x01" + text(code))
for code in ["", "1", "12", "103", "4702", "1000", "000", "4R7", "47R", "R", "1R00", "99999", "-12", " 15", "9999"]:
    put("readings", b"\x02" + text(code))

# Value texts: first byte 2 = a resistance, 3 = a voltage, the rest as raw UTF-8;
# 4 = a resistance from the value-text alphabet (length, then one index a character).
for s in ["4700", "4.7k", "4k7", "4K7", "2M2", "2.2M", "R47", "0R1", "47R", "1G", "1000M", "4.7kΩ",
          "4k7\u2126", "100 ohm", "1MOHM", "4.7千欧", "4千7", "2兆2", "10欧姆", " 4k7\u3000", "4.7 k",
          ".5", "5.", "0g5", "999.999999999999M", "0.1",
          "", "k", "R", ".", "4..7", "4.7.1", "4k7k", "1N4148", "1e3", "-1", "+1", "nan", "inf",
          "1m", "4,7", "１２", "4 7", "4 k7", "47Ω Ω", "1234567890123456", "0", "0R0", "0.09", "1.1G",
          "1000000001", "1" + "0" * 30, "0." + "0" * 30 + "1"]:
    put("value_text", b"\x02" + s.encode("utf-8"))
for s in ["12", "3.3", "3V3", "5V", " 5 v ", "V5", "100000", "0.000001", "0", "100001", "0.0000009",
          "5k", "1kV", "3V3V", "-5"]:
    put("value_text", b"\x03" + s.encode("utf-8"))
put("value_text", b"\x04\x06\x03\x09\x04\x1d\x13\x16")

# Timing: series bits, circuit (0 tau, 1 cutoff, 2 monostable, 3 astable,
# 4 astable with the diode), count, then 32-bit fractions: the range ends of
# R (0.1 ohm to 1 Gohm) and C (1 pF to 10 mF) by ratio, the goal, the duty,
# the tolerances (0.01 to 99 % by ratio), then flags (1, 2: the series' own
# tolerances; 4: the goal near what the parts reach).


def fraction_by_ratio(value, low, high):
    return round((math.log(value) - math.log(low)) / (math.log(high) - math.log(low)) * 4294967295)


def timing(series, circuit, count, ohms, picofarads, goal, duty, tolerances, flags):
    out = bytes([series, circuit, count - 1])
    for v in ohms:
        out += struct.pack(">I", fraction_by_ratio(v, 0.1, 1e9))
    for v in picofarads:
        out += struct.pack(">I", fraction_by_ratio(v, 1, 1e10))
    out += struct.pack(">II", round(goal * 4294967295), round(duty * 4294967295))
    for t in tolerances:
        out += struct.pack(">I", fraction_by_ratio(t, 0.01, 99))
    return out + bytes([flags])


default_ohms, default_pf = (1e3, 1e6), (100, 1e9)
put("timing", timing(0, 0, 5, default_ohms, default_pf, 0.5, 0, (5, 10), 7))
put("timing", timing(1, 1, 5, default_ohms, default_pf, 0.3, 0, (5, 10), 7))
put("timing", timing(3, 2, 12, (100, 1e6), default_pf, 0.9, 0, (1, 20), 4))
put("timing", timing(2, 3, 5, default_ohms, default_pf, 0.5, 0.2, (5, 10), 7))
put("timing", timing(3, 4, 5, default_ohms, default_pf, 0.5, 0.01, (5, 10), 7))
put("timing", timing(1, 3, 1, (100, 680), (1, 1e10), 0.5, 0.99, (5, 10), 7))
put("timing", timing(0, 4, 8, (0.1, 1e9), (1e9, 1e10), 1.0, 0.99, (0.5, 50), 0))
put("timing", timing(1, 0, 3, (2e3, 2.1e3), (1.6e3, 2.1e3), 0.0, 0, (5, 10), 0))
