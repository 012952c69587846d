/*
 * Reads a scene file's title and explanation from its leading ';' comment lines, and collects
 * every prepared scene found in the data places. Blank lines before the first key are skipped.
 * Comment lines without a colon or with other names are ignored, and a later line of the same name
 * overwrites an earlier one.
 */
#include "Szenenbeschreibung.h"

#include <QDir>

#include "kernel/Dateien.h"

namespace lk {

bool Szenenbeschreibung::Vollstaendig() const
{
    return !Titel.Deutsch.isEmpty() && !Titel.Englisch.isEmpty() && !Erklaerung.Deutsch.isEmpty() &&
           !Erklaerung.Englisch.isEmpty();
}

Szenenbeschreibung LiesSzenenbeschreibung(const QString& datei)
{
    return SzenenbeschreibungAusText(TextAusBytes(DateiinhaltLesen(datei)), datei);
}

Szenenbeschreibung SzenenbeschreibungAusText(const QString& text, const QString& datei)
{
    Szenenbeschreibung b;
    b.Datei = datei;
    // Split on '\n' only; a CRLF file's '\r' is removed by trimmed(), so such lines still parse.
    for (const QString& zeile : text.split(u'\n')) {
        // The texts stand in the comments at the top; the first key ends them.
        if (!zeile.startsWith(u';')) {
            if (zeile.trimmed().isEmpty())
                continue;
            break;
        }
        const QString text = zeile.mid(1).trimmed();
        // Only the first colon splits: '; Title: A: B' gives the value 'A: B'.
        const qsizetype doppelpunkt = text.indexOf(u':');
        if (doppelpunkt < 0)
            continue;
        const QString name = text.left(doppelpunkt).trimmed();
        const QString wert = text.mid(doppelpunkt + 1).trimmed();
        if (name == QLatin1String("Titel"))
            b.Titel.Deutsch = wert;
        else if (name == QLatin1String("Title"))
            b.Titel.Englisch = wert;
        else if (name == QStringLiteral("Erklärung"))
            b.Erklaerung.Deutsch = wert;
        else if (name == QLatin1String("Explanation"))
            b.Erklaerung.Englisch = wert;
    }
    return b;
}

std::vector<Szenenbeschreibung> MitgelieferteSzenen()
{
    QStringList namen;
    for (const QString& ordner : Datenorte(QStringLiteral("szenen")))
        namen += QDir(ordner).entryList({QStringLiteral("*.ini")}, QDir::Files);
    // Sorted, then duplicates removed, so a name found in several places is read once, from the
    // path Datenpfad gives for it.
    namen.sort();
    namen.removeDuplicates();
    std::vector<Szenenbeschreibung> szenen;
    for (const QString& name : namen) {
        try {
            szenen.push_back(LiesSzenenbeschreibung(Datenpfad(QStringLiteral("szenen/") + name)));
        } catch (const DateiFehler&) {
            // An unreadable scene is not offered.
        }
    }
    return szenen;
}

} // namespace lk
