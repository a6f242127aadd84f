"""Reads a workbook of tvd-cli back with openpyxl and compares it with what
tvd-cli prints for the same file and filter (en_US): stats, summary, table,
diagram 1 … 6. Exits with the first difference.

  workbook_pruefen.py fall DIR X ALLOWED SHA256 VERSION TODAY
  workbook_pruefen.py gross DIR
  workbook_pruefen.py namen XLSX NAME...
"""
import datetime as dt
import json
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

import openpyxl


class Dez(str):
    """A JSON number with a decimal point, kept as written: its decimals count."""


def eq(was, got, want):
    if got != want:
        raise SystemExit(f"{was}: {got!r}, expected {want!r}")


def stellen(fmt):
    m = re.fullmatch(r"0(?:\.(0+))?", fmt)
    return len(m.group(1) or "") if m else None


def zelle(c):
    """A cell as it reads: a number with the decimals its format shows, a
    date, a time, a text, or None."""
    v = c.value
    if v is None or v == "":
        return None
    if isinstance(v, (int, float)) and not isinstance(v, bool):
        return (float(v), stellen(c.number_format))
    return v


def aus_text(t):
    """The same for a cell text of tvd-cli under en_US."""
    t = t.strip()
    if t == "":
        return None
    if re.fullmatch(r"-?\d+(\.\d+)?", t):
        return (float(t), len(t.split(".")[1]) if "." in t else 0)
    if re.fullmatch(r"\d\d:\d\d", t):
        return dt.time.fromisoformat(t)
    if re.fullmatch(r"\d{1,2}/\d{1,2}/\d{4}", t):
        return dt.datetime.strptime(t, "%m/%d/%Y")
    return t


def aus_json(v):
    if v is None:
        return None
    if isinstance(v, Dez):
        return (float(v), len(v.split(".")[1]))
    if isinstance(v, int):
        return (float(v), 0)
    return v


def moment(iso):
    return dt.datetime.fromisoformat(iso) if iso else None


def ohne_leere_enden(werte):
    werte = list(werte)
    while werte and werte[-1] is None:
        werte.pop()
    return werte


def bloecke(ws):
    """The sheet's rows in blocks, as blank rows part them."""
    teile, block = [], []
    for zeile in ws.iter_rows():
        if all(c.value is None for c in zeile):
            if block:
                teile.append(block)
            block = []
        else:
            block.append(list(zeile))
    if block:
        teile.append(block)
    return teile


def zeilen(pfad):
    with open(pfad, encoding="utf-8", newline="") as f:
        return [z for z in f.read().split("\r\n") if z]


def tabellenzeile(text):
    """A line of tvd-cli table, each cell followed by TAB, as the sheet holds it."""
    felder = text.split("\t")[:-1]
    erwartet = [dt.datetime.fromisoformat(felder[0]), dt.time.fromisoformat(felder[1]), int(felder[2]),
                int(felder[3]) if felder[3] else None]
    return erwartet + felder[4:]


def datensaetze_pruefen(ws, tabelle, von, bis, name):
    """Rows von … bis - 1 of the table on sheet ws below its heading: dates are
    dates, times are times, speeds whole numbers."""
    kopf = tabelle[0].split("\t")[:-1]
    reihen = ws.iter_rows(values_only=False)
    eq(f"{name} heading", [c.value for c in next(reihen)], kopf)
    i = von
    for zeile in reihen:
        if i >= bis:
            raise SystemExit(f"{name}: more rows than the table's {bis - von}")
        werte = ohne_leere_enden(c.value for c in zeile)
        erwartet = ohne_leere_enden(tabellenzeile(tabelle[i + 1]))
        if werte != erwartet or not all(type(w) is int for w in werte[2:4] if w is not None):
            raise SystemExit(f"{name} row {i - von + 2}: {werte!r}, expected {erwartet!r}")
        i += 1
    eq(f"{name} rows", i, bis)


def fall(ordner, x, erlaubt, sha, version, heute):
    wb = openpyxl.load_workbook(f"{ordner}/m.xlsx")
    stats = dict(z.split("\t") for z in zeilen(f"{ordner}/stats.txt"))
    s = json.load(open(f"{ordner}/summary.json", encoding="utf-8"), parse_float=Dez)
    eq("sheets", wb.sheetnames, ["Statistik", "Messungen"] + [f"Diagramm {n}" for n in range(1, 7)]
       + ["Wochentag × Stunde", "Standort und Datei"])

    # The statistics sheet: the panel as stats prints it, the speeds and the
    # display's effect as summary gives them, then scope and source.
    panel, geschw, wirkung, umfang = bloecke(wb["Statistik"])
    erwartet = [("Anzahl der Messwerte", stats["count"]), ("Vd (km/h)", stats["Vd"]), (f"V{x} (km/h)", stats["Vx"]),
                ("Vmax (km/h)", stats["Vmax"]), ("Vred (km/h)", stats["Vred"]),
                ("Geschwindigkeitsübertretung (%)", stats["speeding"]), ("Erlaubte Geschwindigkeit (km/h)", erlaubt)]
    eq("panel", [(z[0].value, zelle(z[1])) for z in panel[1:]], [(b, aus_text(w)) for b, w in erwartet])

    def pct(i):
        return lambda g: g["percentiles"] and g["percentiles"][("v15", "v50", "v85", "v95")[i]]

    def intervall(i):
        return lambda g: g["v85_interval_interpolated"] and g["v85_interval_interpolated"][i]

    def ueber(k):
        return lambda g: g["exceedance"][k]["share"]

    figuren = [lambda g: g["count"], lambda g: g["vd"], lambda g: g["sd"], pct(0), pct(1), pct(2), pct(3),
               intervall(0), intervall(1), lambda g: g["vmax"], ueber("above"), ueber("above_10"),
               ueber("above_20"), lambda g: g["mean_above_limit"]]
    spalten = [s] + ([s["by_direction"]["+"], s["by_direction"]["-"]] if s["by_direction"] else [])
    plus = s["site"]["direction_plus"]
    minus = s["site"]["direction_minus"]
    kopf = ["Geschwindigkeiten", "Alle"] + (
        [f"Richtung + ({plus})" if plus else "Richtung +", f"Richtung − ({minus})" if minus else "Richtung −"]
        if s["by_direction"] else [])
    eq("speeds heading", ohne_leere_enden(c.value for c in geschw[0]), kopf)
    eq("speeds rows", len(geschw) - 1, len(figuren))
    for zeile, figur in zip(geschw[1:], figuren):
        eq(f"speeds: {zeile[0].value}", ohne_leere_enden(zelle(c) for c in zeile[1:4]),
           ohne_leere_enden(aus_json(figur(g)) for g in spalten))

    e, n = s["effectiveness"], s["effect"]["net_reduction"]
    eq("effect", [zelle(z[1]) for z in wirkung[1:]],
       [aus_json(v) for v in (e["count"], e["too_fast_share"], e["slowed_to_limit_share"], e["slowed_share"],
                              s["effect"]["slowed_3_share"], e["mean_reduction_too_fast"], e["mean_reduction_others"],
                              n and n["value"], n and n["interval"][0], n and n["interval"][1])])

    werte = {}
    for z in umfang[1:]:
        if z[0].value is not None:
            beschriftung = z[0].value
        werte.setdefault(beschriftung, []).append(zelle(z[1]))
    sc = s["scope"]
    gesehen = {"Datei": [s["source"]["file"]], "SHA-256": [sha], "Filter": sc["filter"] or ["keiner: alle Datensätze der Datei"],
               "Erster Datensatz": [moment(sc["first"])], "Letzter Datensatz": [moment(sc["last"])],
               "Tage mit Daten": [(float(sc["days_with_data"]), 0)], "Programmversion": [version],
               "Erstellt am": [dt.datetime.fromisoformat(heute)]}
    if s["site"]["plausible_max"]:
        gesehen[f"Ausgelassen als unplausibel (V1 > {s['site']['plausible_max']} km/h)"] = [
            (float(s["implausible_left_out"]), 0)]
    eq("scope and source", werte, gesehen)

    tabelle = zeilen(f"{ordner}/table.txt")
    ws = wb["Messungen"]
    eq("records frozen below the heading", ws.freeze_panes, "A2")
    eq("autofilter", ws.auto_filter.ref, f"A1:{'E' if len(tabelle[0].split(chr(9))) > 5 else 'D'}{len(tabelle)}")
    datensaetze_pruefen(ws, tabelle, 0, len(tabelle) - 1, "Messungen")

    for nummer in range(1, 7):
        raster = [z for z in zeilen(f"{ordner}/d{nummer}.txt") if not z.startswith("#axis")]
        ws = wb[f"Diagramm {nummer}"]
        eq(f"diagram {nummer} heading", [c.value for c in next(ws.iter_rows())],
           [k.strip() for k in raster[0].split("\t")])
        blatt = [ohne_leere_enden(zelle(c) for c in z) for z in list(ws.iter_rows())[1:]]
        eq(f"diagram {nummer} grid", blatt, [ohne_leere_enden(aus_text(t) for t in z.split("\t")) for z in raster[1:]])

    ws = list(wb["Wochentag × Stunde"].iter_rows())
    tage = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
    for block, schluessel in enumerate(("count", "v85", "above_limit_share")):
        oben = 10 * block
        eq(f"weekday × hour {schluessel} hours", [zelle(c) for c in ws[oben + 1][1:]], [dt.time(h) for h in range(24)])
        for t in range(7):
            zeile = ws[oben + 2 + t]
            eq(f"weekday × hour {schluessel} {tage[t]}", [zeile[0].value] + [zelle(c) for c in zeile[1:25]],
               [tage[t]] + [aus_json(s["weekday_hour"][t][h][schluessel]) for h in range(24)])

    teile = {b[0][0].value: b[1:] for b in bloecke(wb["Standort und Datei"])}
    st = s["site"]
    modus = {"on": "Anzeige an", "stealth": "verdeckt messend", None: "nicht angegeben"}
    if st["place"]:
        eq("site", [(z[0].value, zelle(z[1])) for z in teile["Standort"]],
           [("Ort", st["place"]), ("Name der Richtung +", st["direction_plus"]),
            ("Name der Richtung −", st["direction_minus"]), ("Anzeige während der Messung", modus[st["mode"]]),
            ("Notiz", st["note"]),
            ("Plausibilitätsgrenze (km/h)", st["plausible_max"] and (float(st["plausible_max"]), 0))])
    else:
        eq("no site without its details", "Standort" in teile, False)
    eq("data file", [(z[0].value, zelle(z[1])) for z in teile["Datendatei"][:2]],
       [("Datei", s["source"]["file"]), ("SHA-256", sha)])
    q = s["quality"]
    eq("data quality", [zelle(z[1]) for z in teile["Datenqualität"]],
       [(float(v), 0) for v in (len(q["gaps"]), len(q["backwards"]), q["at_ceiling"], q["v2_above_v1_plus_20"])])
    eq("runs", [[zelle(c) for c in z] for z in teile["Messläufe"][1:]],
       [[(float(i + 1), 0), moment(l["start"]), (float(l["count"]), 0)] for i, l in enumerate(q["runs"])])


def letzte_zeile(pfad, blattname):
    """The last row of a sheet, read from the end of its part in the zip
    without reading a million rows into openpyxl."""
    z = zipfile.ZipFile(pfad)
    m = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
    r = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
    blaetter = ET.fromstring(z.read("xl/workbook.xml")).find(f"{m}sheets")
    rid = next(b.get(f"{r}id") for b in blaetter if b.get("name") == blattname)
    ziel = next(x.get("Target") for x in ET.fromstring(z.read("xl/_rels/workbook.xml.rels")) if x.get("Id") == rid)
    ende = b""
    with z.open("xl/" + ziel) as f:
        while stueck := f.read(1 << 20):
            ende = (ende + stueck)[-8192:]
    nummer, inhalt = re.findall(rb'<row r="(\d+)"[^>]*>(.*?)</row>', ende)[-1]
    zellen = re.findall(rb'<c r="[A-Z]+\d+"[^>]*>(?:<v>([^<]*)</v>|<is><t>([^<]*)</t></is>)</c>', inhalt)
    return int(nummer), [(v or t).decode() for v, t in zellen]


def gross(ordner):
    pfad = f"{ordner}/m.xlsx"
    tabelle = zeilen(f"{ordner}/table.txt")
    n = len(tabelle) - 1
    wb = openpyxl.load_workbook(pfad, read_only=True)
    eq("sheets", wb.sheetnames[:4], ["Statistik", "Messungen", "Messungen 2", "Diagramm 1"])
    statistik = [[c.value for c in z] for z in wb["Statistik"].iter_rows()]
    eq("count", statistik[1][1], n)
    eq("the sheets the records continue on", statistik[-1][0],
       "Die Messungen stehen auf 2 Blättern: Messungen, Messungen 2.")
    # The first sheet ends with the 1,048,575th record, the second goes on
    # with the next.
    eq("rows of the first sheet", wb["Messungen"].max_row, 1048576)
    nummer, werte = letzte_zeile(pfad, "Messungen")
    datum, zeit, v1, v2 = tabelle[1048575].split("\t")[:4]
    eq("last row of the first sheet", (nummer, round(float(werte[0])), round(float(werte[1]) * 1440), werte[2:4]),
       (1048576, (dt.date.fromisoformat(datum) - dt.date(1899, 12, 30)).days, int(zeit[:2]) * 60 + int(zeit[3:]),
        [v1, v2]))
    datensaetze_pruefen(wb["Messungen 2"], tabelle, 1048575, n, "Messungen 2")


def namen(pfad, erwartet):
    eq("sheets", openpyxl.load_workbook(pfad, read_only=True).sheetnames, erwartet)


if __name__ == "__main__":
    art = sys.argv[1]
    if art == "fall":
        fall(*sys.argv[2:])
    elif art == "gross":
        gross(sys.argv[2])
    else:
        namen(sys.argv[2], sys.argv[3:])
