/*
 * Repeats the save prompt until the user settles on a path that is free or may be replaced, or
 * cancels, which gives nullopt. It only picks the path; no file is created or removed here.
 */
#include "zieldatei.h"

#include "allgemein.h"
#include "interaktion.h"

#include <QDir>
#include <QFileInfo>

namespace tvd {

std::optional<QString> zieldateiWaehlen(Interaktion &interaktion, QWidget *eltern, const Ordnerablage &letzterOrdner,
                                        const ZieldateiTexte &texte)
{
    QString vorschlag = texte.vorschlag;
    for (;;) {
        const QString bisher = letzterOrdner.lesen();
        const QString ordner = bisher.isEmpty() ? QDir::homePath() : bisher;
        const auto wahl = interaktion.dateiSpeichern(eltern, ordner, vorschlag, texte.filter);
        if (!wahl)
            return std::nullopt;
        // Either separator may occur, so the later one counts: "C:/daten/x.TVD" gives 8 and the
        // folder "C:/daten". Without any separator the result is -1 and the stored folder stays.
        const qsizetype trenner =
            std::max(wahl->pfad.lastIndexOf(QLatin1Char('/')), wahl->pfad.lastIndexOf(QLatin1Char('\\')));
        // Stored before the replace question, so the folder is kept even if the user then cancels.
        if (trenner >= 0)
            letzterOrdner.setzen(wahl->pfad.left(trenner));
        if (!dateiExistiert(wahl->pfad))
            return wahl->pfad;
        switch (interaktion.frage(eltern, texte.ueberschreibenVor + wahl->pfad + texte.ueberschreibenNach,
                                  QStringLiteral("Vardexon TVD"), Interaktion::Symbol::Warnung,
                                  Interaktion::Knoepfe::JaNeinAbbrechen)) {
        case Interaktion::Antwort::Ja:
            return wahl->pfad;
        case Interaktion::Antwort::Nein:
            vorschlag = QFileInfo(wahl->pfad).fileName();
            // Continues the outer loop, which reads the folder just stored.
            continue;
        case Interaktion::Antwort::Abbrechen:
            return std::nullopt;
        }
    }
}

}  // namespace tvd
