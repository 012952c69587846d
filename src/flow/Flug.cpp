#include "Flug.h"

#include <QLocale>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "Flugrampe.h"
#include "Stapellauf.h"
#include "kernel/Dateien.h"
#include "kernel/Sichtbar.h"

namespace lk {

namespace {

ParameterFehler Zeilenfehler(const QString& wo, const QString& grund) { return ParameterFehler(wo + ": " + grund); }

// The time a key frame starts at: a plain decimal number of seconds, not negative.
double Zeitpunkt(const QString& text, const QString& wo, double vorher, Sprache sprache)
{
    bool ok = false;
    const double zeit = text.toDouble(&ok);
    if (!ok || !std::isfinite(zeit) || zeit < 0)
        throw Zeilenfehler(wo, Text(sprache, "Zeit in Sekunden erwartet, nicht %1", "a time in seconds expected, not %1")
                                   .arg(Zitat(text, sprache)));
    if (zeit < vorher)
        throw Zeilenfehler(wo, Text(sprache, "die Zeit %1 liegt vor der Zeile davor (%2)",
                                    "the time %1 is before the line above (%2)")
                                   .arg(text)
                                   .arg(vorher));
    return zeit;
}

Flugschritt Schritt(const QStringList& teile, const QString& wo, double vorher, Sprache sprache)
{
    Flugschritt schritt;
    schritt.Zeile = wo.section(u':', -1).toInt();
    const QString& zeit = teile.front();
    schritt.Glatt = zeit.startsWith(u'~');
    schritt.Zeit = Zeitpunkt(schritt.Glatt ? zeit.mid(1) : zeit, wo, vorher, sprache);
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QString& teil = teile[i];
        const qsizetype gleich = teil.indexOf(u'=');
        if (gleich <= 0)
            throw Zeilenfehler(wo, Text(sprache, "SCHLÜSSEL=WERT erwartet, nicht %1", "KEY=VALUE expected, not %1")
                                       .arg(Zitat(teil, sprache)));
        const QString schluessel = teil.left(gleich);
        if (FlugSetztSelbst(schluessel))
            throw Zeilenfehler(wo, Text(sprache, "%1 setzt der Flug selbst: jedes Bild ist ein großes Einzelbild",
                                        "the flight sets %1 itself: every frame is a large single picture")
                                       .arg(schluessel));
        // As in a parameter file, a key is given once.
        if (schritt.Aenderungen.contains(schluessel))
            throw SchluesselWiederholt(wo, schluessel, schritt.Zeile, sprache);
        Eintragen(schritt.Aenderungen, wo, schluessel, teil.mid(gleich + 1), sprache);
    }
    return schritt;
}

// The first frame at or after a key frame's time.
long long ErstesBild(double zeit, int fps)
{
    // A time written as a multiple of the frame interval belongs to that frame,
    // whatever the rounding of the product.
    const double bild = std::ceil(zeit * fps - 1e-9);
    // Far beyond any frame that can be drawn; kept small enough to count on from.
    return static_cast<long long>(std::min(bild, static_cast<double>(FlugUnerreichbar)));
}

// The answers in force frame after frame: each key frame is taken in once, so a
// run through the whole flight costs as much as the flight has lines.
class Flugstand {
public:
    Flugstand(const Flug& flug, const Antworten& basis, int fps) : flug_(flug), stand_(basis), fps_(fps) {}

    // The answers of frame nummer, the flight's own keys included; nummer must
    // not be smaller than at the call before.
    Antworten Bild(long long nummer)
    {
        while (naechster_ < flug_.Schritte.size() && ErstesBild(flug_.Schritte[naechster_].Zeit, fps_) <= nummer)
            stand_.insert(flug_.Schritte[naechster_++].Aenderungen);
        Antworten antworten = Unterwegs(nummer);
        antworten[QStringLiteral("Einzelbild")] = QStringLiteral("j");
        antworten[QStringLiteral("Gross")] = QStringLiteral("j");
        antworten[QStringLiteral("Bildname")] = Flugbildname(nummer);
        return antworten;
    }

private:
    // The answers at frame nummer: those in force, or on the way to a smooth key frame ahead.
    Antworten Unterwegs(long long nummer) const
    {
        if (naechster_ == 0 || naechster_ >= flug_.Schritte.size() || !flug_.Schritte[naechster_].Glatt)
            return stand_;
        const double von = flug_.Schritte[naechster_ - 1].Zeit;
        const double bis = flug_.Schritte[naechster_].Zeit;
        if (!(bis > von))
            return stand_;
        Antworten ziel = stand_;
        ziel.insert(flug_.Schritte[naechster_].Aenderungen);
        const double anteil = std::clamp((static_cast<double>(nummer) / fps_ - von) / (bis - von), 0.0, 1.0);
        return Rampe(stand_, ziel, anteil);
    }

    const Flug& flug_;
    Antworten stand_;
    int fps_;
    std::size_t naechster_ = 0;
};

// The run of a flight's first frame: the batch command's large single picture.
Stapelauftrag Flugauftakt(const Flugauftrag& a, const Antworten& antworten)
{
    return {antworten, a.Sprachwahl, a.Breite, a.Hoehe, a.Zielverzeichnis, a.Animationsdatei, a.Verzoegerung,
            a.Beschriftet};
}

// Each key frame's answers as the dialogue would take them; the components of a
// velocity may come from different lines, so they are checked where they meet.
void SchluesselbilderPruefen(const Flugauftrag& a, long long bis, const std::atomic<bool>* halt)
{
    Parametersatz vorgaben;
    Laufzustand lauf;
    Portraitbild portrait;
    Standardwerte(vorgaben, lauf, portrait);
    Flugstand stand(a.Weg, a.Basis, a.BilderJeSekunde);
    for (const Flugschritt& s : a.Weg.Schritte) {
        const long long nummer = ErstesBild(s.Zeit, a.BilderJeSekunde);
        if (nummer > bis || (halt && *halt))
            break;
        Parametersatz p = vorgaben;
        try {
            AntwortenEintragen(p, stand.Bild(nummer), a.Sprachwahl);
        } catch (const ParameterFehler& f) {
            throw ParameterFehler(a.Weg.Quelle + u':' + QString::number(s.Zeile) + ": " + QString::fromStdString(f.what()));
        }
    }
}

} // namespace

bool FlugSetztSelbst(const QString& schluessel)
{
    return schluessel == QLatin1String("Einzelbild") || schluessel == QLatin1String("Gross") ||
           schluessel == QLatin1String("Bildname");
}

Flug FlugAusText(const QString& text, const QString& quelle, Sprache sprache)
{
    Flug flug;
    flug.Quelle = quelle;
    const QStringList zeilen = (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text).split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen[i].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#') || zeile.startsWith(u';'))
            continue;
        const QString wo = quelle + u':' + QString::number(i + 1);
        const double vorher = flug.Schritte.empty() ? 0.0 : flug.Schritte.back().Zeit;
        // Fields are parted by blanks, tabs among them.
        static const QRegularExpression leerraum(QStringLiteral("\\s+"));
        flug.Schritte.push_back(Schritt(zeile.split(leerraum, Qt::SkipEmptyParts), wo, vorher, sprache));
    }
    if (flug.Schritte.empty())
        throw ParameterFehler(quelle + ": " + Text(sprache, "der Flug hat keinen Schlüsselzeitpunkt",
                                                   "the flight has no key frame"));
    return flug;
}

Flug LiesFlug(const QString& name, Sprache sprache)
{
    if (name == QLatin1String("-")) {
        QFile eingabe;
        if (!eingabe.open(stdin, QIODevice::ReadOnly))
            throw DateifehlerFuer(Text(sprache, "Standardeingabe", "standard input"), eingabe.errorString());
        return FlugAusText(TextAusBytes(eingabe.readAll()), Text(sprache, "Standardeingabe", "standard input"),
                           sprache);
    }
    return FlugAusText(TextAusBytes(DateiinhaltLesen(name)), name, sprache);
}

QString FlugAlsText(const Flug& flug)
{
    QString text = QStringLiteral("# Lorentzkamera flight: seconds from the start, then the keys that changed\n");
    for (const Flugschritt& s : flug.Schritte) {
        // The shortest text that reads back as the same double.
        text += (s.Glatt ? QStringLiteral("~") : QString()) + QString::number(s.Zeit, 'g', QLocale::FloatingPointShortest);
        for (auto i = s.Aenderungen.constBegin(); i != s.Aenderungen.constEnd(); ++i)
            text += u' ' + i.key() + u'=' + i.value();
        text += u'\n';
    }
    return text;
}

long long Flugbildzahl(const Flug& flug, int fps)
{
    const double ende = flug.Schritte.empty() ? 0.0 : flug.Schritte.back().Zeit;
    return ErstesBild(ende, fps) + 1;
}

Antworten Flugbildantworten(const Flug& flug, const Antworten& basis, int fps, long long nummer)
{
    return Flugstand(flug, basis, fps).Bild(nummer);
}

QString Flugbildname(long long nummer) { return QStringLiteral("Flug%1.gif").arg(nummer, 4, 10, QChar(u'0')); }

void FlugPruefen(const Flugauftrag& auftrag, long long von, long long bis, const std::atomic<bool>* halt)
{
    if (von > bis)
        return;
    SchluesselbilderPruefen(auftrag, bis, halt);
    if (!(halt && *halt))
        [[maybe_unused]] const Stapellauf erstes(
            Flugauftakt(auftrag, Flugbildantworten(auftrag.Weg, auftrag.Basis, auftrag.BilderJeSekunde, von)));
}

void FlugZeichnen(const Flugauftrag& auftrag, long long von, long long bis, int threads,
                  const std::function<void(long long nummer, const QString& datei)>& fertig,
                  const std::atomic<bool>* halt)
{
    if (von > bis)
        return;
    SchluesselbilderPruefen(auftrag, bis, halt);
    if (halt && *halt)
        return;
    // Frames are handed out in order, so one walk through the flight serves them all.
    Flugstand stand(auftrag.Weg, auftrag.Basis, auftrag.BilderJeSekunde);
    // The first frame is set up before anything is written: bad answers fail here.
    // The later ones start from its run's introductory text and portraits, so a
    // frame costs its answers and scene only, and text is measured once.
    Stapellauf lauf(Flugauftakt(auftrag, stand.Bild(von)));
    const auto anfang = [&](std::size_t i) {
        return i == 0 ? lauf.Vorlage() : lauf.Einrichten(stand.Bild(von + static_cast<long long>(i)));
    };
    lauf.Zeichnen(static_cast<std::size_t>(bis - von + 1), anfang, threads,
                  [&](std::size_t i, Bildlauf& b) {
                      if (fertig)
                          fertig(von + static_cast<long long>(i), b.Treiber.Bildname);
                  },
                  halt);
}

} // namespace lk
