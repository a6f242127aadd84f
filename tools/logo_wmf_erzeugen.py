#!/usr/bin/env python3
"""Writes the program's banner logo app/logo.wmf: a speed display showing an
amber "30" in segments on a dark rounded panel, and the word "TVD".

Usage: tools/logo_wmf_erzeugen.py [output]   (default: app/logo.wmf)
"""
import pathlib
import struct
import sys

BREITE, HOEHE = 3150, 1000  # the small logo's frame is 3.15 : 1
ZOLL = 1000

DUNKEL = (0x20, 0x22, 0x26)
RAHMEN = (0x70, 0x74, 0x7A)
BERNSTEIN = (0xFF, 0xB0, 0x00)
WEISS = (0xF0, 0xF0, 0xF0)


def farbe(rgb):
    return struct.pack("<BBBB", *rgb, 0)


class Metadatei:
    def __init__(self):
        self.datensaetze = []
        self.objekte = 0

    def satz(self, funktion, parameter=b""):
        if len(parameter) % 2:
            parameter += b"\0"
        self.datensaetze.append(struct.pack("<IH", 3 + len(parameter) // 2, funktion) + parameter)

    def stift(self, rgb, breite, stil=0):
        self.objekte += 1
        self.satz(0x02FA, struct.pack("<Hhh", stil, breite, 0) + farbe(rgb))

    def pinsel(self, rgb, stil=0):
        self.objekte += 1
        self.satz(0x02FC, struct.pack("<H", stil) + farbe(rgb) + struct.pack("<H", 0))

    def waehlen(self, index):
        self.satz(0x012D, struct.pack("<H", index))

    def loeschen(self, index):
        self.satz(0x01F0, struct.pack("<H", index))

    def polygon(self, punkte):
        self.satz(0x0324, struct.pack("<h", len(punkte)) + b"".join(struct.pack("<hh", x, y) for x, y in punkte))

    def bytes(self):
        koerper = b"".join(self.datensaetze) + struct.pack("<IH", 3, 0)
        groesste = max(len(d) for d in self.datensaetze) // 2
        kopf = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(koerper)) // 2, self.objekte, groesste, 0)
        plaziert = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, BREITE, HOEHE, ZOLL, 0)
        summe = 0
        for (wort,) in struct.iter_unpack("<H", plaziert):
            summe ^= wort
        return plaziert + struct.pack("<H", summe) + kopf + koerper


# Seven segments in a cell of w x h at (x, y), thickness d: a..g as usual.
def segmente(x, y, w, h, d):
    m = y + h // 2
    waag = lambda yy: [(x + d, yy), (x + w - d, yy), (x + w - d, yy + d), (x + d, yy + d)]
    senk = lambda xx, y0, y1: [(xx, y0), (xx + d, y0), (xx + d, y1), (xx, y1)]
    return {
        "a": waag(y),
        "b": senk(x + w - d, y + d, m),
        "c": senk(x + w - d, m + d, y + h - d),
        "d": waag(y + h - d),
        "e": senk(x, m + d, y + h - d),
        "f": senk(x, y + d, m),
        "g": waag(m),
    }


ZIFFERN = {"3": "abcdg", "0": "abcdef"}


def logo():
    m = Metadatei()
    m.satz(0x020B, struct.pack("<hh", 0, 0))  # SETWINDOWORG
    m.satz(0x020C, struct.pack("<hh", HOEHE, BREITE))  # SETWINDOWEXT
    m.satz(0x0106, struct.pack("<H", 2))  # SETPOLYFILLMODE winding
    m.satz(0x0102, struct.pack("<H", 1))  # SETBKMODE transparent

    # The panel: objects 0 (pen) and 1 (brush).
    m.stift(RAHMEN, 24)
    m.pinsel(DUNKEL)
    m.waehlen(0)
    m.waehlen(1)
    m.satz(0x061C, struct.pack("<hhhhhh", 240, 240, HOEHE - 20, BREITE - 20, 20, 20))  # ROUNDRECT

    # The digits: a null pen (2) and an amber brush (3).
    m.stift(BERNSTEIN, 0, stil=5)
    m.pinsel(BERNSTEIN)
    m.waehlen(2)
    m.waehlen(3)
    for i, z in enumerate("30"):
        teile = segmente(220 + i * 560, 150, 460, 700, 90)
        for s in ZIFFERN[z]:
            m.polygon(teile[s])

    # "TVD" in white, and an amber rule beneath it.
    m.satz(0x02FB, struct.pack("<hhhhhBBBBBBBB", -560, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0)
           + b"DejaVu Sans".ljust(32, b"\0"))  # CREATEFONTINDIRECT -> 4
    m.objekte += 1
    m.waehlen(4)
    m.satz(0x0209, farbe(WEISS))  # SETTEXTCOLOR
    m.satz(0x012E, struct.pack("<H", 24 | 6))  # SETTEXTALIGN baseline, centre
    text = b"TVD"
    m.satz(0x0521, struct.pack("<h", len(text)) + text + b"\0" + struct.pack("<hh", 680, 2250))  # TEXTOUT
    m.stift(BERNSTEIN, 40)  # -> 5
    m.waehlen(5)
    m.satz(0x0214, struct.pack("<hh", 820, 1550))  # MOVETO
    m.satz(0x0213, struct.pack("<hh", 820, 2950))  # LINETO
    for i in (5, 4, 3, 2, 1, 0):
        m.loeschen(i)
    return m


if __name__ == "__main__":
    ziel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "app" / "logo.wmf")
    ziel.write_bytes(logo().bytes())
