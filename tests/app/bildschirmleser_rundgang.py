#!/usr/bin/python3
"""Reads every window of the program through the accessibility bus (AT-SPI),
as a screen reader on Linux does, and fails on every control that would be
announced without a name of its own.

Usage: bildschirmleser_rundgang.py PROGRAM DE|EN DATA_FILE

PROGRAM (tvd_bildschirmleser_fenster) opens the windows one at a time and
says "SHOW <name>\\t<title>" for each; the walker reads that window's tree
and answers "NEXT". Started by bildschirmleser_test.sh, which provides the
display and both buses.

A control is faulty when its name is empty, merely repeats what it holds
(a combo box that says "Montag"), is its group's name, or is the name of
another control of the same window. Menu items are told apart within their
own menu: the menu a user is in already tells one "Drucken..." from another,
and a menu item rightly shares its name with the tool button of its command.

Static text is no control, even where the mouse may select it (such a label
takes the focus only on a click, and its text is its name); a read-only text
view is one. Scroll bars take no focus and scroll what the view's own keys
scroll. Tab widgets and tab bars hand their focus on to their tabs, which are
checked; a tab bar's name is its current tab's, as Qt gives it.
"""
import os
import select
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# What a user operates, and so needs to hear named. Anything else that takes
# the keyboard focus counts as well (the chart widgets among them): the
# keyboard stops there, so a screen reader announces it.
BEDIENELEMENTE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_DATE_EDITOR, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_DIAL, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_LINK,
}
MENUEINTRAEGE = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU}
# Their children are their rows, cells and headers, read as part of them.
ZEILENANSICHTEN = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST,
                   pyatspi.ROLE_LIST_BOX}
# A screen reader announces these with the control they belong to: a spin
# box's or an editable combo box's text field, a combo box's list.
ZUSAMMENGESETZT = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_DATE_EDITOR}
# Where a group's name sits, which its controls must not merely repeat.
GRUPPEN = {pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING, pyatspi.ROLE_FILLER, pyatspi.ROLE_SCROLL_PANE,
           pyatspi.ROLE_SECTION, pyatspi.ROLE_FORM, pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_PAGE_TAB}

# TVD_RUNDGANG_BAUM=1: every node read, on standard error.
BAUM_ZEIGEN = os.environ.get("TVD_RUNDGANG_BAUM") == "1"
FRIST_ANWENDUNG = 60
FRIST_FENSTER = 30
FRIST_PROGRAMM = 180


def warte(bedingung, frist, was):
    """bedingung() until it gives something, at most frist seconds."""
    ende = time.monotonic() + frist
    while True:
        try:
            ergebnis = bedingung()
        except GLib.Error:
            ergebnis = None
        if ergebnis:
            return ergebnis
        if time.monotonic() > ende:
            raise TimeoutError(f"timed out waiting for {was}")
        time.sleep(0.1)


def anwendung(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.get_process_id() == pid:
            return a
    return None


def fenster(app, titel):
    app.clear_cache()
    treffer = []
    for i in range(app.childCount):
        f = app.getChildAtIndex(i)
        if f is None or f.name != titel:
            continue
        zustand = f.getState()
        if zustand.contains(pyatspi.STATE_VISIBLE) and zustand.contains(pyatspi.STATE_SHOWING) and f.childCount > 0:
            treffer.append(f)
    return treffer[-1] if treffer else None


def rolle(a):
    return a.getRoleName()


def inhalt(a):
    """What the control holds, as a screen reader reads it out."""
    werte = []
    try:
        t = a.queryText()
        werte.append(t.getText(0, t.characterCount))
    except NotImplementedError:
        pass
    try:
        v = a.queryValue()
        zahl = v.currentValue
        werte.append(str(int(zahl)) if zahl == int(zahl) else str(zahl))
    except NotImplementedError:
        pass
    if a.getRole() == pyatspi.ROLE_COMBO_BOX:
        # The entry shown: the selected item of the list it opens, or its text field.
        stapel = [a]
        while stapel:
            k = stapel.pop()
            for i in range(k.childCount):
                c = k.getChildAtIndex(i)
                if c is None:
                    continue
                if c.getState().contains(pyatspi.STATE_SELECTED) and c.name:
                    werte.append(c.name)
                if c.getRole() == pyatspi.ROLE_TEXT:
                    werte.extend(inhalt(c))
                stapel.append(c)
    return [w.strip() for w in werte if w and w.strip()]


def hatText(a):
    try:
        a.queryText()
        return True
    except NotImplementedError:
        return False


def lesen(fensterobjekt):
    """The window's controls: (role, name, contents, path, group name, menu path)."""
    gefunden = []

    def gehen(a, pfad, gruppe, menue, teil):
        """Reads a's subtree; whether anything in it takes the focus."""
        zustand = a.getState()
        if not zustand.contains(pyatspi.STATE_VISIBLE):
            return False
        r = a.getRole()
        name = (a.name or "").strip()
        schritt = f"{rolle(a)} '{name}'"
        hier = pfad + [schritt]
        fokussierbar = zustand.contains(pyatspi.STATE_FOCUSABLE)
        if BAUM_ZEIGEN:
            werte = inhalt(a) if r in BEDIENELEMENTE else []
            print("  " * len(pfad) + schritt + (" focusable" if fokussierbar else "")
                  + (f" holding {werte}" if werte else ""), file=sys.stderr)
        platz = len(gefunden)
        gefunden.append(None)
        fokus_darin = False
        if r not in ZEILENANSICHTEN:
            gruppe_darin = name if r in GRUPPEN and name else gruppe
            menue_darin = menue
            if r in MENUEINTRAEGE or r in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_POPUP_MENU):
                menue_darin = " / ".join(hier)
            for i in range(a.childCount):
                k = a.getChildAtIndex(i)
                if k is not None:
                    fokus_darin = gehen(k, hier, gruppe_darin, menue_darin, teil or r in ZUSAMMENGESETZT) or fokus_darin
        # Taking the focus makes a control, unless the focus passes on to a
        # part of it (a tab widget to its tabs) or it is a label, whose
        # mouse-selectable text is still just its name; a read-only text
        # view (a label with a text to read) is one.
        if r == pyatspi.ROLE_LABEL:
            bedienelement = fokussierbar and hatText(a)
        else:
            bedienelement = r in BEDIENELEMENTE or (fokussierbar and not fokus_darin)
        if bedienelement and not teil and r != pyatspi.ROLE_SEPARATOR:
            gefunden[platz] = (rolle(a), name, inhalt(a), " / ".join(hier), gruppe,
                               menue if r in MENUEINTRAEGE else None)
        return fokussierbar or fokus_darin

    # The window's own title is no group caption of its controls.
    for i in range(fensterobjekt.childCount):
        k = fensterobjekt.getChildAtIndex(i)
        if k is not None:
            gehen(k, [f"{rolle(fensterobjekt)} '{fensterobjekt.name}'"], None, None, False)
    return [g for g in gefunden if g is not None]


def maengel(bedienelemente):
    probleme = []
    gesehen = {}
    for rolle_, name, werte, pfad, gruppe, menue in bedienelemente:
        wer = f"{rolle_} '{name}' at {pfad}"
        if not name:
            probleme.append(f"no name: {wer}")
            continue
        if any(name.casefold() == w.casefold() for w in werte):
            probleme.append(f"named by what it holds: {wer}")
        if gruppe and name.casefold() == gruppe.casefold():
            probleme.append(f"named only by its group '{gruppe}': {wer}")
        schluessel = (menue, name.casefold())
        if schluessel in gesehen:
            probleme.append(f"same name as {gesehen[schluessel]}: {wer}")
        else:
            gesehen[schluessel] = wer
    return probleme


def fensterLesen(app, name, titel):
    f = warte(lambda: fenster(app, titel), FRIST_FENSTER, f"window '{titel}' ({name}) on the bus")
    # The registry may still be filling in a window just shown: read once more
    # when the first reading failed or found no control.
    try:
        gefunden = lesen(f)
    except GLib.Error as e:
        print(f"{name}: reading again after: {e}", file=sys.stderr)
        gefunden = []
    if not gefunden:
        app.clear_cache()
        f = warte(lambda: fenster(app, titel), FRIST_FENSTER, f"window '{titel}' ({name}) on the bus")
        gefunden = lesen(f)
    return gefunden


def zeileLesen(programm):
    bereit, _, _ = select.select([programm.stdout], [], [], FRIST_PROGRAMM)
    if not bereit:
        raise TimeoutError("the program said nothing")
    return programm.stdout.readline().decode("utf-8")


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in ("DE", "EN"):
        print(__doc__, file=sys.stderr)
        return 2
    # Unbuffered: select() sees every line the program wrote.
    programm = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
    fehler = 0
    fenster_gelesen = 0
    gemeldet = set()
    try:
        app = None
        while True:
            zeile = zeileLesen(programm)
            if not zeile:
                print("the program ended before it had shown every window", file=sys.stderr)
                return 1
            zeile = zeile.rstrip("\n")
            if zeile == "END":
                break
            if not zeile.startswith("SHOW "):
                print(f"unexpected line: {zeile}", file=sys.stderr)
                return 1
            name, titel = zeile[5:].split("\t", 1)
            if app is None:
                app = warte(lambda: anwendung(programm.pid), FRIST_ANWENDUNG, "the program on the bus")
                # Every reading from the program itself, never from a cache filled by an earlier window.
                app.set_cache_mask(Atspi.Cache.NONE)
            bedienelemente = fensterLesen(app, name, titel)
            probleme = maengel(bedienelemente)
            if not bedienelemente:
                probleme.append("no control found")
            # A window shown once per tab or menu repeats the faults of what stays.
            neu = [p for p in probleme if p not in gemeldet]
            gemeldet.update(neu)
            fenster_gelesen += 1
            print(f"{name}: {len(bedienelemente)} controls, {len(neu)} new faults")
            for p in neu:
                print(f"  {name}: {p}")
            fehler += len(neu)
            programm.stdin.write(b"NEXT\n")
            programm.stdin.flush()
        status = programm.wait(timeout=60)
        if status != 0:
            print(f"the program ended with status {status}", file=sys.stderr)
            return 1
    finally:
        if programm.poll() is None:
            programm.kill()
            programm.wait()
    print(f"{sys.argv[2]}: {fenster_gelesen} windows read, {fehler} faults")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
