#include "Parameterdatei.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "Eingabe.h"
#include "kernel/Dateien.h"

namespace lk {

namespace {

// How the dialogue reads a key's answer, and so why it may refuse it.
enum class Leser {
    Zahl,             // a real number; the comma is a decimal point
    Ganzzahl,         // a whole number, also hexadecimal
    Buchstabe,        // any letter; only a yes letter counts as yes
    JaNein,           // a yes or no letter, else asked again
    Geschwindigkeit,  // a real number of magnitude below 1
    Text,             // taken as it stands
};

struct Schluessel {
    const char* Name;
    Leser Art;
    QString (*Frage)(const Texte& t, int sprache);
    QString (*Vorgabe)(const Parametersatz& p);
};

// In the order the dialogue asks.
const Schluessel Schluesseltabelle[] = {
    {"Vergroesserung", Leser::Zahl, [](const Texte& t, int s) { return t.TextVergroesserung[s]; },
     [](const Parametersatz& p) { return p.AntwortVergroesserung; }},
    {"Einzelbild", Leser::Buchstabe, [](const Texte& t, int s) { return t.TextEinzelbild[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortEinzelbild); }},
    {"Startnummer", Leser::Ganzzahl, [](const Texte& t, int s) { return t.TextStartnummer[s]; },
     [](const Parametersatz& p) { return p.AntwortStartnummer; }},
    {"Farbig", Leser::Buchstabe, [](const Texte& t, int s) { return t.TextFarbig[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortFarbig); }},
    {"Gross", Leser::JaNein, [](const Texte& t, int s) { return t.TextGross[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortGross); }},
    {"Relativ", Leser::JaNein, [](const Texte& t, int s) { return t.TextRelativ[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortRelativ); }},
    {"Kamera", Leser::JaNein, [](const Texte& t, int s) { return t.TextKamera[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortKamera); }},
    {"Doppler", Leser::Buchstabe, [](const Texte& t, int s) { return t.TextDoppler[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortDoppler); }},
    {"x", Leser::Zahl, [](const Texte& t, int s) { return t.TextX[s]; },
     [](const Parametersatz& p) { return p.AntwortPortraitort.X; }},
    {"y", Leser::Zahl, [](const Texte& t, int s) { return t.TextY[s]; },
     [](const Parametersatz& p) { return p.AntwortPortraitort.Y; }},
    {"z", Leser::Zahl, [](const Texte& t, int s) { return t.TextZ[s]; },
     [](const Parametersatz& p) { return p.AntwortPortraitort.Z; }},
    {"Brennweite", Leser::Zahl, [](const Texte& t, int s) { return t.TextBrennweite[s]; },
     [](const Parametersatz& p) { return p.AntwortBrennweite; }},
    {"Nachfuehren", Leser::Buchstabe, [](const Texte& t, int s) { return t.TextNachfuehren[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortNachfuehren); }},
    {"xMax", Leser::Zahl, [](const Texte&, int) { return TextXMax; },
     [](const Parametersatz& p) { return p.AntwortXMax; }},
    {"deltax", Leser::Zahl, [](const Texte&, int) { return TextDeltaX; },
     [](const Parametersatz& p) { return p.AntwortDeltaX; }},
    {"yMin", Leser::Zahl, [](const Texte&, int) { return TextYMin; },
     [](const Parametersatz& p) { return p.AntwortYMin; }},
    {"deltay", Leser::Zahl, [](const Texte&, int) { return TextDeltaY; },
     [](const Parametersatz& p) { return p.AntwortDeltaY; }},
    {"vx", Leser::Geschwindigkeit, [](const Texte& t, int s) { return t.TextVx[s]; },
     [](const Parametersatz& p) { return p.AntwortGeschwindigkeit.X; }},
    {"vy", Leser::Geschwindigkeit, [](const Texte& t, int s) { return t.TextVy[s]; },
     [](const Parametersatz& p) { return p.AntwortGeschwindigkeit.Y; }},
    {"vz", Leser::Geschwindigkeit, [](const Texte& t, int s) { return t.TextVz[s]; },
     [](const Parametersatz& p) { return p.AntwortGeschwindigkeit.Z; }},
    {"Bildname", Leser::Text, [](const Texte& t, int s) { return t.TextBildname[s]; },
     [](const Parametersatz& p) { return p.Bildname; }},
};

const Schluessel* Finde(const QString& name)
{
    for (const Schluessel& s : Schluesseltabelle)
        if (name == QLatin1String(s.Name))
            return &s;
    return nullptr;
}

QString Sprachtext(int sprache, const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(sprache == 2 ? englisch : deutsch);
}

QString Zitat(const QString& text, int sprache)
{
    return sprache == 2 ? u'"' + text + u'"' : QStringLiteral("„") + text + QStringLiteral("“");
}

ParameterFehler UnbekannterSchluessel(const QString& wo, const QString& name, int sprache)
{
    return ParameterFehler(wo + ": " + Sprachtext(sprache, "unbekannter Schlüssel ", "unknown key ") +
                           Zitat(name, sprache));
}

QString Zahlgrund(const QString& wert, int sprache)
{
    double zahl = 0;
    int fehlerposition = 0;
    TextZuReal(QString(wert).replace(u',', u'.'), zahl, fehlerposition);
    if (fehlerposition != 0)
        return Sprachtext(sprache, "keine Zahl", "not a number");
    return {};
}

// Why the dialogue would refuse this answer at the key's prompt; empty when it
// takes it. The dialogue reads a letter as the answer's last character, and an
// empty answer keeps the preset.
QString Ablehnungsgrund(const Schluessel& s, const QString& wert, int sprache)
{
    switch (s.Art) {
    case Leser::Zahl:
        return Zahlgrund(wert, sprache);
    case Leser::Ganzzahl: {
        int zahl = 0;
        int fehlerposition = 0;
        TextZuInteger(wert, zahl, fehlerposition);
        return fehlerposition == 0 ? QString() : Sprachtext(sprache, "keine ganze Zahl", "not a whole number");
    }
    case Leser::JaNein:
        if (wert.isEmpty() || IstGueltig(wert.back()))
            return {};
        return Sprachtext(sprache, "j, y oder n erwartet", "y, j or n expected");
    case Leser::Geschwindigkeit: {
        if (const QString grund = Zahlgrund(wert, sprache); !grund.isEmpty())
            return grund;
        double zahl = 0;
        int fehlerposition = 0;
        TextZuReal(QString(wert).replace(u',', u'.'), zahl, fehlerposition);
        if (std::fabs(zahl) >= 1)
            return Sprachtext(sprache, "Betrag nicht kleiner als 1 (die Lichtgeschwindigkeit)",
                              "magnitude not less than 1 (the speed of light)");
        return {};
    }
    case Leser::Buchstabe:
        return {};
    case Leser::Text:
        // A file name: the only text answer.
        if (wert.isEmpty())
            return Sprachtext(sprache, "leerer Dateiname", "empty file name");
        return {};
    }
    return {};
}

ParameterFehler Wertfehler(const QString& wo, const QString& schluessel, const QString& wert, const QString& grund,
                           int sprache)
{
    return ParameterFehler(wo + ": " + Sprachtext(sprache, "Schlüssel ", "key ") + Zitat(schluessel, sprache) + ", " +
                           Sprachtext(sprache, "Wert ", "value ") + Zitat(wert, sprache) + ": " + grund);
}

// Enters one key's answer, refusing an unknown key and a value the dialogue would refuse.
void Eintragen(Antworten& antworten, const QString& wo, const QString& schluessel, const QString& wert, int sprache)
{
    const Schluessel* s = Finde(schluessel);
    if (!s)
        throw UnbekannterSchluessel(wo, schluessel, sprache);
    if (const QString grund = Ablehnungsgrund(*s, wert, sprache); !grund.isEmpty())
        throw Wertfehler(wo, schluessel, wert, grund, sprache);
    antworten[schluessel] = wert;
}

bool IstStandardeingabe(const QString& name) { return name == QLatin1String("-"); }

QString Standardeingabe(int sprache) { return Sprachtext(sprache, "Standardeingabe", "standard input"); }

QByteArray StandardeingabeLesen(int sprache)
{
    QFile eingabe;
    if (!eingabe.open(stdin, QIODevice::ReadOnly))
        throw DateifehlerFuer(Standardeingabe(sprache), eingabe.errorString());
    QByteArray bytes = eingabe.readAll();
    if (eingabe.error() != QFileDevice::NoError)
        throw DateifehlerFuer(Standardeingabe(sprache), eingabe.errorString());
    return bytes;
}

} // namespace

QStringList Parameterschluessel()
{
    QStringList namen;
    for (const Schluessel& s : Schluesseltabelle)
        namen << QLatin1String(s.Name);
    return namen;
}

Antworten ParameterAusText(const QString& text, const QString& quelle, int sprache)
{
    Antworten antworten;
    QMap<QString, int> zeileVon;  // where each key was given
    // A byte order mark is no part of the first key.
    const QStringList zeilen = (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text).split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const int nummer = static_cast<int>(i + 1);
        const QString wo = quelle + u':' + QString::number(nummer);
        const QString zeile = zeilen[i].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u';') || zeile.startsWith(u'#') ||
            zeile == QLatin1String("[General]"))
            continue;
        if (zeile.startsWith(u'['))
            throw ParameterFehler(wo + ": " + Sprachtext(sprache, "unbekannter Abschnitt ", "unknown section ") +
                                  Zitat(zeile, sprache));
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich < 0)
            throw ParameterFehler(wo + ": " + Sprachtext(sprache, "SCHLÜSSEL=WERT erwartet: ", "KEY=VALUE expected: ") +
                                  Zitat(zeile, sprache));
        const QString schluessel = zeile.left(gleich).trimmed();
        if (const auto frueher = zeileVon.constFind(schluessel); frueher != zeileVon.constEnd())
            throw ParameterFehler(wo + ": " + Sprachtext(sprache, "Schlüssel ", "key ") + Zitat(schluessel, sprache) +
                                  Sprachtext(sprache, " schon in Zeile %1", " already given in line %1").arg(*frueher));
        Eintragen(antworten, wo, schluessel, zeile.mid(gleich + 1).trimmed(), sprache);
        zeileVon[schluessel] = nummer;
    }
    return antworten;
}

Antworten LiesParameterdatei(const QString& name, int sprache)
{
    if (IstStandardeingabe(name))
        return ParameterAusText(TextAusBytes(StandardeingabeLesen(sprache)), Standardeingabe(sprache), sprache);
    return ParameterAusText(TextAusBytes(DateiinhaltLesen(name)), name, sprache);
}

void SetzeAntwort(Antworten& antworten, const QString& zuweisung, int sprache)
{
    const qsizetype gleich = zuweisung.indexOf(u'=');
    if (gleich < 0)
        throw ParameterFehler("--set " + zuweisung + ": " +
                              Sprachtext(sprache, "SCHLÜSSEL=WERT erwartet", "KEY=VALUE expected"));
    Eintragen(antworten, "--set " + zuweisung, zuweisung.left(gleich).trimmed(), zuweisung.mid(gleich + 1).trimmed(),
              sprache);
}

QString Standardparameterdatei(const Parametersatz& p, int sprache)
{
    QString text = Sprachtext(
        sprache,
        "; Parameter für lorentzkamera-render: die Antworten des Startdialogs, ein Schlüssel je Frage,\n"
        "; jeder Wert so, wie man ihn an der Frage tippen würde. Ein fehlender Schlüssel nimmt die Vorgabe.\n"
        "; Ja und nein: j (oder y) und n, der letzte Buchstabe zählt; Zahlen mit Punkt oder Komma.\n"
        "; vx, vy, vz: die Geschwindigkeit der Kamera, wenn Kamera=j, sonst die des Portraits.\n",
        "; Parameters for lorentzkamera-render: the start dialogue's answers, one key per prompt,\n"
        "; each value as you would type it at the prompt. A missing key takes the default.\n"
        "; Yes and no: y (or j) and n, the last letter counts; numbers with a point or a comma.\n"
        "; vx, vy, vz: the camera's velocity when Kamera=y, else the portrait's.\n");
    for (const Schluessel& s : Schluesseltabelle) {
        text += "\n; " + s.Frage(p.Text, sprache).trimmed() + u'\n';
        text += QLatin1String(s.Name) + u'=' + s.Vorgabe(p) + u'\n';
    }
    return text;
}

Antwortfenster::Antwortfenster(Antworten antworten, const Texte& texte, int sprache, int breite, int hoehe)
    : antworten_(std::move(antworten)), sprache_(sprache), breite_(breite), hoehe_(hoehe)
{
    for (const Schluessel& s : Schluesseltabelle)
        schluesselFuerFrage_[s.Frage(texte, sprache)] = QLatin1String(s.Name);
}

void Antwortfenster::StringEingabe(const QString& frage, QString& antwort)
{
    const auto gefunden = schluesselFuerFrage_.constFind(frage);
    if (gefunden == schluesselFuerFrage_.constEnd())
        throw std::logic_error("a prompt without a key: " + frage.toStdString());
    const QString& schluessel = *gefunden;
    // The dialogue asks again only after refusing the answer.
    if (frage == letzteFrage_)
        throw ParameterFehler(Sprachtext(sprache_, "Schlüssel ", "key ") + Zitat(schluessel, sprache_) + ", " +
                              Sprachtext(sprache_, "Wert ", "value ") + Zitat(Beantwortet(schluessel), sprache_) +
                              ": " + Ablehnungsgrund(*Finde(schluessel), Beantwortet(schluessel), sprache_));
    letzteFrage_ = frage;
    if (const auto wert = antworten_.constFind(schluessel); wert != antworten_.constEnd())
        antwort = *wert;
    gegeben_[schluessel] = antwort;
}

void Antwortfenster::Meldung(const QString& text)
{
    // The only message of the dialogue: the three components together reach the speed of light.
    throw ParameterFehler("vx, vy, vz = " + Zitat(Beantwortet("vx"), sprache_) + ", " +
                          Zitat(Beantwortet("vy"), sprache_) + ", " + Zitat(Beantwortet("vz"), sprache_) + ": " +
                          text.simplified());
}

QString Antwortfenster::Beantwortet(const QString& schluessel) const
{
    return gegeben_.value(schluessel);
}

} // namespace lk
