#!/usr/bin/python3
"""Checks a page as a browser built it (chromium --dump-dom) for what
assistive technology needs: the language, a heading outline with one h1 and
no skipped level, a caption and header cells on every table, a text
alternative on every picture, and nothing that runs or loads from elsewhere.
Usage: seite_pruefen.py DOM.html LANG [MIN_TABLES MIN_SVGS]"""
import re
import sys
from html.parser import HTMLParser

EXTERN = re.compile(r"(?i)(https?:|//|url\(\s*['\"]?\s*(?!#|data:))")


class Pruefer(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.fehler = []
        self.lang = None
        self.ebenen = []
        self.tabellen = []  # [caption text, th count, th without scope]
        self.offen = []
        self.svgs = 0
        self.svg = None  # [aria-label, title text] of the open svg
        self.im_titel = False
        self.im_stil = False
        self.im_caption = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html":
            self.lang = a.get("lang")
        if tag == "script":
            self.fehler.append("a <script> element")
        if tag in ("iframe", "object", "embed", "link", "base"):
            self.fehler.append(f"a <{tag}> element")
        for name, wert in attrs:
            if name.startswith("on"):
                self.fehler.append(f"an event handler {name} on <{tag}>")
            if wert and name in ("href", "src", "xlink:href", "srcset", "action", "style", "poster", "data") \
                    and EXTERN.search(wert):
                self.fehler.append(f"an outside reference {name}={wert!r} on <{tag}>")
        m = re.fullmatch(r"h([1-6])", tag)
        if m:
            self.ebenen.append(int(m.group(1)))
        if tag == "table":
            self.tabellen.append(["", 0, 0])
            self.offen.append(self.tabellen[-1])
        if tag == "caption" and self.offen:
            self.im_caption = True
        if tag == "th" and self.offen:
            self.offen[-1][1] += 1
            if "scope" not in a:
                self.offen[-1][2] += 1
        if tag == "svg":
            self.svgs += 1
            if a.get("role") != "img":
                self.fehler.append("an <svg> without role=img")
            self.svg = [a.get("aria-label", "").strip(), ""]
        if tag == "title" and self.svg is not None:
            self.im_titel = True
        if tag == "img" and not a.get("alt", "").strip():
            self.fehler.append("an <img> without alt")
        if tag == "style":
            self.im_stil = True

    def handle_endtag(self, tag):
        if tag == "table" and self.offen:
            self.offen.pop()
        if tag == "caption":
            self.im_caption = False
        if tag == "title":
            self.im_titel = False
        if tag == "style":
            self.im_stil = False
        if tag == "svg" and self.svg is not None:
            label, titel = self.svg
            if not label or not titel.strip():
                self.fehler.append("an <svg> without aria-label or <title>")
            self.svg = None

    def handle_data(self, data):
        if self.im_caption and self.offen:
            self.offen[-1][0] += data
        if self.im_titel and self.svg is not None:
            self.svg[1] += data
        if self.im_stil and EXTERN.search(re.sub(r"/\*.*?\*/", "", data, flags=re.S)):
            self.fehler.append("an outside reference in a style sheet")


def main():
    dom, lang = sys.argv[1], sys.argv[2]
    min_tabellen = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    min_svgs = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    p = Pruefer()
    p.feed(open(dom, encoding="utf-8").read())
    p.close()
    f = p.fehler
    if p.lang != lang:
        f.append(f"lang is {p.lang!r}, expected {lang!r}")
    if p.ebenen.count(1) != 1 or not p.ebenen or p.ebenen[0] != 1:
        f.append(f"headings start {p.ebenen[:3]} with {p.ebenen.count(1)} h1")
    for vorher, jetzt in zip(p.ebenen, p.ebenen[1:]):
        if jetzt > vorher + 1:
            f.append(f"h{jetzt} after h{vorher}")
    if len(p.tabellen) < min_tabellen:
        f.append(f"{len(p.tabellen)} tables, expected at least {min_tabellen}")
    for caption, th, ohne in p.tabellen:
        if not caption.strip():
            f.append("a table without caption")
        if th == 0:
            f.append(f"table {caption.strip()!r} without th")
        if ohne:
            f.append(f"table {caption.strip()!r}: {ohne} th without scope")
    if p.svgs < min_svgs:
        f.append(f"{p.svgs} svg pictures, expected at least {min_svgs}")
    for fehler in dict.fromkeys(f):
        print("FAIL:", fehler)
    if f:
        sys.exit(1)
    print(f"ok: lang {lang}, {len(p.ebenen)} headings, {len(p.tabellen)} tables, {p.svgs} pictures")


main()
