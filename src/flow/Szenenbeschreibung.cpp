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
    Szenenbeschreibung b;
    b.Datei = datei;
    for (const QString& zeile : Textdateizeilen(datei)) {
        // The texts stand in the comments at the top; the first key ends them.
        if (!zeile.startsWith(u';')) {
            if (zeile.trimmed().isEmpty())
                continue;
            break;
        }
        const QString text = zeile.mid(1).trimmed();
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

QString Szenenordner() { return Datenordner(QStringLiteral("szenen")); }

std::vector<Szenenbeschreibung> MitgelieferteSzenen()
{
    std::vector<Szenenbeschreibung> szenen;
    const QDir ordner(Szenenordner());
    for (const QString& name : ordner.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        try {
            szenen.push_back(LiesSzenenbeschreibung(ordner.filePath(name)));
        } catch (const DateiFehler&) {
            // An unreadable scene is not offered.
        }
    }
    return szenen;
}

} // namespace lk
