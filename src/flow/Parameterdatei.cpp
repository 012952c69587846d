#include "Parameterdatei.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <algorithm>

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

// Why the dialogue asked again after this answer.
QString Ablehnungsgrund(Leser art, const QString& wert, int sprache)
{
    switch (art) {
    case Leser::Ganzzahl:
        return Sprachtext(sprache, "keine ganze Zahl", "not a whole number");
    case Leser::JaNein:
        return Sprachtext(sprache, "j, y oder n erwartet", "y, j or n expected");
    case Leser::Geschwindigkeit: {
        double zahl = 0;
        int fehlerposition = 0;
        TextZuReal(QString(wert).replace(u',', u'.'), zahl, fehlerposition);
        if (fehlerposition == 0)
            return Sprachtext(sprache, "Betrag nicht kleiner als 1 (die Lichtgeschwindigkeit)",
                              "magnitude not less than 1 (the speed of light)");
        return Sprachtext(sprache, "keine Zahl", "not a number");
    }
    default:
        return Sprachtext(sprache, "keine Zahl", "not a number");
    }
}

// A value the INI format reads back as it stands.
QString IniWert(const QString& wert)
{
    static const QString besondere = QStringLiteral(",;=\"\\#");
    const bool schlicht = std::none_of(wert.begin(), wert.end(), [](QChar c) { return besondere.contains(c); }) &&
                          wert.trimmed() == wert;
    if (schlicht)
        return wert;
    QString geschuetzt = wert;
    geschuetzt.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + geschuetzt + u'"';
}

} // namespace

QStringList Parameterschluessel()
{
    QStringList namen;
    for (const Schluessel& s : Schluesseltabelle)
        namen << QLatin1String(s.Name);
    return namen;
}

Antworten LiesParameterdatei(const QString& name, int sprache)
{
    // QSettings reads a missing or unreadable file as an empty one.
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        throw DateifehlerFuer(name, datei.errorString());
    datei.close();

    const QSettings ini(name, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw ParameterFehler(name + ": " + Sprachtext(sprache, "kein lesbares INI-Format", "not a readable INI file"));
    Antworten antworten;
    for (const QString& schluessel : ini.allKeys()) {
        if (!Finde(schluessel))
            throw UnbekannterSchluessel(name, schluessel, sprache);
        // The format splits an unquoted value at its commas; the comma is a decimal point here.
        const QVariant wert = ini.value(schluessel);
        antworten[schluessel] =
            wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(u',') : wert.toString();
    }
    return antworten;
}

void SetzeAntwort(Antworten& antworten, const QString& zuweisung, int sprache)
{
    const qsizetype gleich = zuweisung.indexOf(u'=');
    if (gleich < 0)
        throw ParameterFehler("--set " + zuweisung + ": " +
                              Sprachtext(sprache, "SCHLÜSSEL=WERT erwartet", "KEY=VALUE expected"));
    const QString schluessel = zuweisung.left(gleich).trimmed();
    if (!Finde(schluessel))
        throw UnbekannterSchluessel("--set " + zuweisung, schluessel, sprache);
    antworten[schluessel] = zuweisung.mid(gleich + 1);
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
        text += QLatin1String(s.Name) + u'=' + IniWert(s.Vorgabe(p)) + u'\n';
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
                              ": " + Ablehnungsgrund(Finde(schluessel)->Art, Beantwortet(schluessel), sprache_));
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
