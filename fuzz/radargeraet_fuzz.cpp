// The radar display model fed with arbitrary command bytes and misbehaviour.
// It must never crash, and how the line splits the bytes must not change a
// single reply, pause or setting.
#include "radargeraet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray alles(const std::vector<tvd::Sendung> &sendungen, QByteArray &pausen)
{
    QByteArray b;
    for (const tvd::Sendung &s : sendungen) {
        b += s.bytes;
        pausen += QByteArray::number(s.vorherMs) + ',' + QByteArray::number(int(s.anlass)) + ';';
    }
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t wahl = data[0];
    tvd::Fehlverhalten f;
    f.doppelt = (wahl & 1) != 0;
    if ((wahl & 2) != 0)
        f.falsch = {tvd::Geraeteschritt::Uhrzeit, tvd::Geraeteschritt::Loeschen};
    if ((wahl & 4) != 0)
        f.stumm = {tvd::Geraeteschritt::Verbindung, tvd::Geraeteschritt::Helligkeit};
    if ((wahl & 8) != 0)
        f.abzugAbbrechenNach = data[1];
    f.abzugStueck = wahl >> 4;
    f.abzugPauseMs = 3;
    f.ersteVerbindungSpaetMs = 7;
    f.antwortNachMs = 5;
    f.nachzueglerAbstandMs = 2;
    // The second byte: the memory's length in its low five bits, further faults in the top three.
    if ((data[1] & 0x20) != 0)
        f.zuLang = {tvd::Geraeteschritt::Anzahl, tvd::Geraeteschritt::Datum};
    if ((data[1] & 0x40) != 0) {
        f.verpassteVerbindungen = 1;
        f.ersatz[tvd::Geraeteschritt::Blinkmodus] = "SB00\r\nOK\r\n";
    }
    if ((data[1] & 0x81) == 0x81) {
        f.stumm.insert(tvd::Geraeteschritt::Abzug);
    } else if ((data[1] & 0x80) != 0) {
        f.abzugStoerung = [](QByteArray &d) {
            if (d.size() > 3)
                d.remove(3, 1);
        };
    }
    const QByteArray speicher(data[1] % 32, '\x1A');
    const QByteArrayView befehle(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));

    tvd::Radargeraet ganz(speicher, f);
    tvd::Radargeraet einzeln(speicher, f);
    QByteArray pausenGanz, pausenEinzeln;
    const QByteArray a = alles(ganz.empfangen(befehle), pausenGanz);
    QByteArray b;
    for (char c : befehle)
        b += alles(einzeln.empfangen(QByteArrayView(&c, 1)), pausenEinzeln);
    if (a != b || pausenGanz != pausenEinzeln || ganz.einstellungen().alsText() != einzeln.einstellungen().alsText()
        || ganz.speicher() != einzeln.speicher() || ganz.verstummt() != einzeln.verstummt())
        std::abort();
    return 0;
}
