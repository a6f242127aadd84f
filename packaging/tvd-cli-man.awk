# Makes tvd-cli's manual page from the template and what `tvd-cli --help`
# says, so that the page describes the commands, options and exit status the
# program has.
# Usage: tvd-cli --help | awk -f tvd-cli-man.awk - tvd-cli.1.in > tvd-cli.1
#
# The usage's layout (cli/befehle.cpp): blocks apart by blank lines; in the
# command list a command's first line starts "  name", its description stands
# from the 36th column on, and lines indented less continue its call.

function esc(s,    aus, i, c, davor, wortanfang, option) {
    # Roff: a backslash is \e, a line must not start with a control character,
    # and the dashes of options are \- so that they can be copied as typed.
    aus = ""
    option = 0
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        davor = i > 1 ? substr(s, i - 1, 1) : " "
        wortanfang = index(" [(|,;", davor) > 0
        if (wortanfang) {
            option = (c == "-" || substr(s, i, 4) == "tvd-")
            # Nor is an option split at the end of a line.
            if (option)
                aus = aus "\\%"
        }
        if (index(" [](|,;", c) > 0)
            option = 0
        if (c == "\\")
            aus = aus "\\e"
        else if (c == "-" && option)
            aus = aus "\\-"
        else
            aus = aus c
    }
    if (substr(aus, 1, 1) == "." || substr(aus, 1, 1) == "'")
        aus = "\\&" aus
    return aus
}

function trim(s) {
    sub(/^ +/, "", s)
    sub(/ +$/, "", s)
    return s
}

function beschreibungAbschliessen() {
    if (text != "")
        befehle = befehle ".fi\n" esc(text) "\n"
    else if (offen)
        befehle = befehle ".fi\n"
    text = ""
    offen = 0
}

FNR == NR {
    zeile = $0
    if (zeile == "") {
        block++
        art = ""
        next
    }
    if (art == "") {
        kopf = 0
        if (zeile ~ /^Usage:/) art = "aufruf"
        else if (zeile ~ /^Commands:/) { art = "befehle"; kopf = 1 }
        else if (zeile ~ /^Options of every command/) { art = "optionen"; kopf = 1 }
        else if (zeile ~ /^FILTER/) art = "filter"
        else if (zeile ~ /^Exit status:/) { art = "ausgang"; sub(/^Exit status: */, "", zeile) }
        else art = "dateien"
        gesehen[art] = 1
        # The template names these blocks itself.
        if (kopf)
            next
    }
    if (art == "befehle") {
        if (zeile ~ /^  [a-z]/) {
            beschreibungAbschliessen()
            ruf = zeile
            beschreibung = ""
            if (length(zeile) > 35 && substr(zeile, 34, 2) == "  " && substr(zeile, 36, 1) != " ") {
                ruf = substr(zeile, 1, 35)
                beschreibung = substr(zeile, 36)
            }
            ruf = trim(ruf)
            name = ruf
            sub(/ .*/, "", name)
            rest = substr(ruf, length(name) + 1)
            befehle = befehle ".SS " name "\n.nf\n\\fBtvd\\-cli " esc(name) "\\fR" esc(rest) "\n"
            offen = 1
            text = beschreibung
        } else if (substr(zeile, 1, 35) ~ /^ +$/ && length(zeile) > 35) {
            text = text (text == "" ? "" : " ") trim(zeile)
        } else {
            befehle = befehle "    " esc(trim(zeile)) "\n"
        }
    } else if (art == "optionen") {
        z = trim(zeile)
        marke = z
        sub(/  .*/, "", marke)
        erklaerung = trim(substr(z, length(marke) + 1))
        wort = marke
        sub(/ .*/, "", wort)
        optionen = optionen ".TP\n\\fB" esc(wort) "\\fR" esc(substr(marke, length(wort) + 1)) "\n" esc(erklaerung) "\n"
    } else if (art == "filter") {
        if (zeile ~ /^  /) {
            if (!filterNf) { filter = filter ".PP\n.nf\n"; filterNf = 1 }
            filter = filter esc(trim(zeile)) "\n"
        } else {
            if (filterNf) { filter = filter ".fi\n.PP\n"; filterNf = 0 }
            filter = filter esc(zeile) "\n"
        }
    } else if (art == "ausgang") {
        ausgang = ausgang esc(zeile) "\n"
    } else if (art == "dateien") {
        dateien = dateien esc(zeile) "\n"
    }
    next
}

FNR == 1 {
    beschreibungAbschliessen()
    if (filterNf) { filter = filter ".fi\n"; filterNf = 0 }
    split("befehle optionen filter ausgang dateien", noetig, " ")
    for (i in noetig) {
        if (!(noetig[i] in gesehen)) {
            print "tvd-cli-man.awk: the usage has no " noetig[i] " block" > "/dev/stderr"
            fehler = 1
            exit 1
        }
    }
}

$0 == "@BEFEHLE@" { printf "%s", befehle; next }
$0 == "@OPTIONEN@" { printf "%s", optionen; next }
$0 == "@FILTER@" { printf "%s", filter; next }
$0 == "@AUSGANG@" { printf "%s", ausgang; next }
$0 == "@DATEIEN@" { printf "%s", dateien; next }
{ print }

END {
    if (fehler)
        exit 1
}
