/*
 * Reads, checks and writes the start dialogue's answers as text keyed by name. One table drives
 * this, with a row for each key. A row gives the reader whose rules decide if a text is refused,
 * and the prompt and preset used to write a template file. It also gives a test for whether the
 * dialogue asks the key, a setter that stores the text and its value, and how a scene's value is
 * written back. ParameterAusText, LiesParameterdatei and SetzeAntwort only collect checked texts
 * into Antworten. AntwortenEintragen and AngabenAusAntworten later apply them in table order,
 * since earlier rows decide later ones.
 */
#include "Parameterdatei.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "Eingabe.h"
#include "Zahltext.h"
#include "kernel/Dateien.h"
#include "kernel/Sichtbar.h"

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

// One row per key; the function pointers let every reader and writer below walk the same table.
struct Schluessel {
    // The key as written in files and after --set; Finde compares it exactly, so case matters.
    const char* Name;
    Leser Art;
    // Used by Standardparameterdatei as the comment above each key.
    QString (*Frage)(const Texte& t, Sprache sprache);
    // The answer text the set holds; it is applied when antworten lacks the key.
    QString (*Vorgabe)(const Parametersatz& p);
    // Whether the dialogue asks it, after the answers before it.
    bool (*Gefragt)(const Parametersatz& p);
    // Takes an answer the key's reader accepts: its text for the prompts, its value for the calculation.
    void (*Setzen)(Parametersatz& p, const QString& antwort);
    // The answer a scene file holds for the values.
    QString (*Wert)(const Szenenangaben& a, Sprache sprache);
};

bool Immer(const Parametersatz&) { return true; }
// AntwortenEintragen skips these keys for a single picture, so their values stay as the preset set
// them.
bool FuerAnimationen(const Parametersatz& p) { return !p.Werte.Einzelbild; }
// Bildname is asked only when GrossesEinzelbild holds for the values the rows above have set.
bool GrossesEinzelbildGefragt(const Parametersatz& p) { return GrossesEinzelbild(p.Werte); }

// The dialogue's readers, for answers checked when they were given.
double Real(const QString& antwort) { return RealAusAntwort(antwort).value_or(0.0); }
// Answers from files passed Ablehnungsgrund before reaching these readers; the 0 fallback covers a
// text that still does not parse, such as a preset.
int Ganz(const QString& antwort) { return GanzzahlAusAntwort(antwort).value_or(0); }

// A letter is the answer's last character; an empty answer keeps the preset.
void Buchstabe(QChar& buchstabe, const QString& antwort)
{
    // Only the last character is kept, so "nj" stores 'j'.
    if (!antwort.isEmpty())
        buchstabe = antwort.back();
}

// vx, vy, vz go into the camera's velocity when the Kamera answer moved the camera, else into the
// portrait's; the Kamera row must therefore be set first.
Wert3& Geschwindigkeit(Parametersatz& p)
{
    return p.Werte.Bewegt == Bewegung::Kamera ? p.Werte.Kamerageschwindigkeit : p.Werte.Portraitgeschwindigkeit;
}

// The same choice when a scene's values are written back as answers.
const Wert3& Geschwindigkeit(const Szenenwerte& w)
{
    return w.Bewegt == Bewegung::Kamera ? w.Kamerageschwindigkeit : w.Portraitgeschwindigkeit;
}

// In the order the dialogue asks.
const Schluessel Schluesseltabelle[] = {
    {"Vergroesserung", Leser::Zahl, [](const Texte& t, Sprache s) { return t.TextVergroesserung[s]; },
     [](const Parametersatz& p) { return p.AntwortVergroesserung; }, Immer,
     [](Parametersatz& p, const QString& a) { p.Werte.Vergroesserung = Real(p.AntwortVergroesserung = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.Vergroesserung); }},
    {"Einzelbild", Leser::Buchstabe, [](const Texte& t, Sprache s) { return t.TextEinzelbild[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortEinzelbild); }, Immer,
     [](Parametersatz& p, const QString& a) {
         // FlagsAusAntworten runs after each letter is stored; later rows such as Startnummer test
         // p.Werte.Einzelbild through FuerAnimationen, so the table's order matters.
         Buchstabe(p.AntwortEinzelbild, a);
         FlagsAusAntworten(p);
     },
     [](const Szenenangaben& a, Sprache s) { return Jabuchstabe(a.Werte.Einzelbild, s); }},
    {"Startnummer", Leser::Ganzzahl, [](const Texte& t, Sprache s) { return t.TextStartnummer[s]; },
     [](const Parametersatz& p) { return p.AntwortStartnummer; }, FuerAnimationen,
     [](Parametersatz& p, const QString& a) { p.Werte.Startnummer = Ganz(p.AntwortStartnummer = a); },
     [](const Szenenangaben& a, Sprache) { return QString::number(a.Werte.Startnummer); }},
    {"Farbig", Leser::Buchstabe, [](const Texte& t, Sprache s) { return t.TextFarbig[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortFarbig); }, Immer,
     [](Parametersatz& p, const QString& a) {
         Buchstabe(p.AntwortFarbig, a);
         FlagsAusAntworten(p);
     },
     [](const Szenenangaben& a, Sprache s) { return Jabuchstabe(!a.Werte.Schwarzweiss, s); }},
    {"Gross", Leser::JaNein, [](const Texte& t, Sprache s) { return t.TextGross[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortGross); }, Immer,
     [](Parametersatz& p, const QString& a) {
         Buchstabe(p.AntwortGross, a);
         FlagsAusAntworten(p);
     },
     [](const Szenenangaben& a, Sprache s) { return Jabuchstabe(a.Werte.Groesse == Bildgroesse::Gross, s); }},
    {"Relativ", Leser::JaNein, [](const Texte& t, Sprache s) { return t.TextRelativ[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortRelativ); }, Immer,
     [](Parametersatz& p, const QString& a) {
         Buchstabe(p.AntwortRelativ, a);
         FlagsAusAntworten(p);
     },
     [](const Szenenangaben& a, Sprache s) { return Jabuchstabe(a.Werte.Art == Darstellung::Relativistisch, s); }},
    {"Kamera", Leser::JaNein, [](const Texte& t, Sprache s) { return t.TextKamera[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortKamera); }, Immer,
     [](Parametersatz& p, const QString& a) {
         // Kamera stays above vx, vy, vz in the table: through Geschwindigkeit it decides which
         // velocity they set.
         Buchstabe(p.AntwortKamera, a);
         FlagsAusAntworten(p);
     },
     [](const Szenenangaben& a, Sprache s) { return Jabuchstabe(a.Werte.Bewegt == Bewegung::Kamera, s); }},
    {"Doppler", Leser::Buchstabe, [](const Texte& t, Sprache s) { return t.TextDoppler[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortDoppler); }, Immer,
     [](Parametersatz& p, const QString& a) {
         Buchstabe(p.AntwortDoppler, a);
         FlagsAusAntworten(p);
     },
     [](const Szenenangaben& a, Sprache s) { return Jabuchstabe(a.Werte.Doppler, s); }},
    {"x", Leser::Zahl, [](const Texte& t, Sprache s) { return t.TextX[s]; },
     [](const Parametersatz& p) { return p.AntwortPortraitort.X; }, Immer,
     [](Parametersatz& p, const QString& a) { p.Werte.Portraitort.X = Real(p.AntwortPortraitort.X = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.Portraitort.X); }},
    {"y", Leser::Zahl, [](const Texte& t, Sprache s) { return t.TextY[s]; },
     [](const Parametersatz& p) { return p.AntwortPortraitort.Y; }, Immer,
     [](Parametersatz& p, const QString& a) { p.Werte.Portraitort.Y = Real(p.AntwortPortraitort.Y = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.Portraitort.Y); }},
    {"z", Leser::Zahl, [](const Texte& t, Sprache s) { return t.TextZ[s]; },
     [](const Parametersatz& p) { return p.AntwortPortraitort.Z; }, Immer,
     [](Parametersatz& p, const QString& a) { p.Werte.Portraitort.Z = Real(p.AntwortPortraitort.Z = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.Portraitort.Z); }},
    {"Brennweite", Leser::Zahl, [](const Texte& t, Sprache s) { return t.TextBrennweite[s]; },
     [](const Parametersatz& p) { return p.AntwortBrennweite; }, Immer,
     [](Parametersatz& p, const QString& a) { p.Werte.Brennweite = Real(p.AntwortBrennweite = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.Brennweite); }},
    {"Nachfuehren", Leser::Buchstabe, [](const Texte& t, Sprache s) { return t.TextNachfuehren[s]; },
     [](const Parametersatz& p) { return QString(p.AntwortNachfuehren); }, Immer,
     [](Parametersatz& p, const QString& a) {
         Buchstabe(p.AntwortNachfuehren, a);
         FlagsAusAntworten(p);
     },
     [](const Szenenangaben& a, Sprache s) { return Jabuchstabe(a.Werte.Nachfuehren, s); }},
    {"xMax", Leser::Zahl, [](const Texte&, Sprache) { return TextXMax; },
     [](const Parametersatz& p) { return p.AntwortXMax; }, FuerAnimationen,
     [](Parametersatz& p, const QString& a) { p.Werte.xMax = Real(p.AntwortXMax = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.xMax); }},
    {"deltax", Leser::Zahl, [](const Texte&, Sprache) { return TextDeltaX; },
     [](const Parametersatz& p) { return p.AntwortDeltaX; }, FuerAnimationen,
     [](Parametersatz& p, const QString& a) { p.Werte.deltax = Real(p.AntwortDeltaX = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.deltax); }},
    {"yMin", Leser::Zahl, [](const Texte&, Sprache) { return TextYMin; },
     [](const Parametersatz& p) { return p.AntwortYMin; }, FuerAnimationen,
     [](Parametersatz& p, const QString& a) { p.Werte.yMin = Real(p.AntwortYMin = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.yMin); }},
    {"deltay", Leser::Zahl, [](const Texte&, Sprache) { return TextDeltaY; },
     [](const Parametersatz& p) { return p.AntwortDeltaY; }, FuerAnimationen,
     [](Parametersatz& p, const QString& a) { p.Werte.deltay = Real(p.AntwortDeltaY = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(a.Werte.deltay); }},
    {"vx", Leser::Geschwindigkeit, [](const Texte& t, Sprache s) { return t.TextVx[s]; },
     [](const Parametersatz& p) { return p.AntwortGeschwindigkeit.X; }, Immer,
     [](Parametersatz& p, const QString& a) { Geschwindigkeit(p).X = Real(p.AntwortGeschwindigkeit.X = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(Geschwindigkeit(a.Werte).X); }},
    {"vy", Leser::Geschwindigkeit, [](const Texte& t, Sprache s) { return t.TextVy[s]; },
     [](const Parametersatz& p) { return p.AntwortGeschwindigkeit.Y; }, Immer,
     [](Parametersatz& p, const QString& a) { Geschwindigkeit(p).Y = Real(p.AntwortGeschwindigkeit.Y = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(Geschwindigkeit(a.Werte).Y); }},
    {"vz", Leser::Geschwindigkeit, [](const Texte& t, Sprache s) { return t.TextVz[s]; },
     [](const Parametersatz& p) { return p.AntwortGeschwindigkeit.Z; }, Immer,
     [](Parametersatz& p, const QString& a) { Geschwindigkeit(p).Z = Real(p.AntwortGeschwindigkeit.Z = a); },
     [](const Szenenangaben& a, Sprache) { return Zahltext(Geschwindigkeit(a.Werte).Z); }},
    {"Bildname", Leser::Text, [](const Texte& t, Sprache s) { return t.TextBildname[s]; },
     [](const Parametersatz& p) { return p.Bildname; }, GrossesEinzelbildGefragt,
     [](Parametersatz& p, const QString& a) { p.Bildname = a; },
     [](const Szenenangaben& a, Sprache) { return a.Bildname; }},
};

// A linear search of the table; nullptr for an unknown key, which Eintragen turns into an error.
const Schluessel* Finde(const QString& name)
{
    for (const Schluessel& s : Schluesseltabelle)
        if (name == QLatin1String(s.Name))
            return &s;
    return nullptr;
}

ParameterFehler UnbekannterSchluessel(const QString& wo, const QString& name, Sprache sprache)
{
    return ParameterFehler(wo + ": " + Text(sprache, "unbekannter Schlüssel ", "unknown key ") +
                           Zitat(name, sprache));
}

// Why the dialogue would refuse this answer at the key's prompt; empty when it
// takes it. The dialogue reads a letter as the answer's last character, and an
// empty answer keeps the preset.
QString Ablehnungsgrund(const Schluessel& s, const QString& wert, Sprache sprache)
{
    switch (s.Art) {
    case Leser::Zahl:
        return RealAusAntwort(wert) ? QString() : Text(sprache, "keine Zahl", "not a number");
    case Leser::Ganzzahl:
        return GanzzahlAusAntwort(wert) ? QString() : Text(sprache, "keine ganze Zahl", "not a whole number");
    case Leser::JaNein:
        // The empty answer keeps the preset and passes; otherwise only the last character is
        // checked, so "xn" passes as n.
        if (wert.isEmpty() || IstGueltig(wert.back()))
            return {};
        return Text(sprache, "j, y oder n erwartet", "y, j or n expected");
    case Leser::Geschwindigkeit: {
        const std::optional<double> zahl = RealAusAntwort(wert);
        if (!zahl)
            return Text(sprache, "keine Zahl", "not a number");
        // Example: vx=-0.9 passes, vx=1 and vx=-1.2 are refused; the magnitude of all three
        // together is checked later by GeschwindigkeitPruefen.
        if (std::fabs(*zahl) >= 1)
            return Text(sprache, "Betrag nicht kleiner als 1 (die Lichtgeschwindigkeit)",
                        "magnitude not less than 1 (the speed of light)");
        return {};
    }
    // Never refused: an empty answer keeps the preset, and any other text stores its last
    // character.
    case Leser::Buchstabe:
        return {};
    case Leser::Text:
        // A file name: the only text answer.
        if (wert.isEmpty())
            return Text(sprache, "leerer Dateiname", "empty file name");
        return {};
    }
    return {};
}

ParameterFehler Wertfehler(const QString& wo, const QString& schluessel, const QString& wert, const QString& grund,
                           Sprache sprache)
{
    return ParameterFehler(wo + ": " + Text(sprache, "Schlüssel ", "key ") + Zitat(schluessel, sprache) + ", " +
                           Text(sprache, "Wert ", "value ") + Zitat(wert, sprache) + ": " + grund);
}

} // namespace

// Checks the key and the text, then stores the text unchanged, replacing any earlier value of the
// key; callers that forbid repeats check before calling.
void Eintragen(Antworten& antworten, const QString& wo, const QString& schluessel, const QString& wert, Sprache sprache)
{
    const Schluessel* s = Finde(schluessel);
    if (!s)
        throw UnbekannterSchluessel(wo, schluessel, sprache);
    if (const QString grund = Ablehnungsgrund(*s, wert, sprache); !grund.isEmpty())
        throw Wertfehler(wo, schluessel, wert, grund, sprache);
    antworten[schluessel] = wert;
}

// Returned, not thrown, so each caller throws it with its own place; zeile is the line where the
// key was first given.
ParameterFehler SchluesselWiederholt(const QString& wo, const QString& schluessel, int zeile, Sprache sprache)
{
    return ParameterFehler(wo + ": " + Text(sprache, "Schlüssel ", "key ") + Zitat(schluessel, sprache) +
                           Text(sprache, " schon in Zeile %1", " already given in line %1").arg(zeile));
}

namespace {

bool IstStandardeingabe(const QString& name) { return name == QLatin1String("-"); }

QString Standardeingabe(Sprache sprache) { return Text(sprache, "Standardeingabe", "standard input"); }

// readAll does not throw on a read error, so the device's error state is checked after it as well.
QByteArray StandardeingabeLesen(Sprache sprache)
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

// The key names in table order, which is the order the dialogue asks them.
QStringList Parameterschluessel()
{
    QStringList namen;
    for (const Schluessel& s : Schluesseltabelle)
        namen << QLatin1String(s.Name);
    return namen;
}

Antworten ParameterAusText(const QString& text, const QString& quelle, Sprache sprache)
{
    Antworten antworten;
    QMap<QString, int> zeileVon;  // where each key was given
    // A byte order mark is no part of the first key.
    const QStringList zeilen = (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text).split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const int nummer = static_cast<int>(i + 1);
        const QString wo = quelle + u':' + QString::number(nummer);
        const QString zeile = zeilen[i].trimmed();
        // A [General] header is accepted and skipped; any other section header is an error.
        if (zeile.isEmpty() || zeile.startsWith(u';') || zeile.startsWith(u'#') ||
            zeile == QLatin1String("[General]"))
            continue;
        if (zeile.startsWith(u'['))
            throw ParameterFehler(wo + ": " + Text(sprache, "unbekannter Abschnitt ", "unknown section ") +
                                  Zitat(zeile, sprache));
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich < 0)
            throw ParameterFehler(wo + ": " + Text(sprache, "SCHLÜSSEL=WERT erwartet: ", "KEY=VALUE expected: ") +
                                  Zitat(zeile, sprache));
        // Key and value are trimmed and only the first '=' splits, so "vx = -0.5" reads as vx and
        // -0.5, and a value may hold further '='.
        const QString schluessel = zeile.left(gleich).trimmed();
        if (const auto frueher = zeileVon.constFind(schluessel); frueher != zeileVon.constEnd())
            throw SchluesselWiederholt(wo, schluessel, *frueher, sprache);
        Eintragen(antworten, wo, schluessel, zeile.mid(gleich + 1).trimmed(), sprache);
        // Recorded only after Eintragen accepted the line, since a refused line has already
        // thrown.
        zeileVon[schluessel] = nummer;
    }
    return antworten;
}

Antworten LiesParameterdatei(const QString& name, Sprache sprache)
{
    if (IstStandardeingabe(name))
        return ParameterAusText(TextAusBytes(StandardeingabeLesen(sprache)), Standardeingabe(sprache), sprache);
    return ParameterAusText(TextAusBytes(DateiinhaltLesen(name)), name, sprache);
}

// Unlike a parameter file, a key set again is not refused: Eintragen overwrites it, so the later
// --set wins.
void SetzeAntwort(Antworten& antworten, const QString& zuweisung, Sprache sprache)
{
    const qsizetype gleich = zuweisung.indexOf(u'=');
    if (gleich < 0)
        throw ParameterFehler("--set " + zuweisung + ": " +
                              Text(sprache, "SCHLÜSSEL=WERT erwartet", "KEY=VALUE expected"));
    Eintragen(antworten, "--set " + zuweisung, zuweisung.left(gleich).trimmed(), zuweisung.mid(gleich + 1).trimmed(),
              sprache);
}

QString Standardparameterdatei(const Parametersatz& p, Sprache sprache)
{
    QString text = Text(
        sprache,
        "; Parameter für lorentzkamera-render: die Antworten des Startdialogs, ein Schlüssel je Frage,\n"
        "; jeder Wert so, wie man ihn an der Frage tippen würde. Ein fehlender Schlüssel nimmt die Vorgabe.\n"
        "; Ja und nein: j (oder y) und n, der letzte Buchstabe zählt; Zahlen mit Punkt oder Komma.\n"
        "; vx, vy, vz: die Geschwindigkeit der Kamera, wenn Kamera=j, sonst die des Portraits.\n",
        "; Parameters for lorentzkamera-render: the start dialogue's answers, one key per prompt,\n"
        "; each value as you would type it at the prompt. A missing key takes the default.\n"
        "; Yes and no: y (or j) and n, the last letter counts; numbers with a point or a comma.\n"
        "; vx, vy, vz: the camera's velocity when Kamera=y, else the portrait's.\n");
    // Every key in table order, asked or not, with its prompt as a comment and the preset held in
    // p as its value.
    for (const Schluessel& s : Schluesseltabelle) {
        text += "\n; " + s.Frage(p.Text, sprache).trimmed() + u'\n';
        text += QLatin1String(s.Name) + u'=' + s.Vorgabe(p) + u'\n';
    }
    return text;
}

void AntwortenEintragen(Parametersatz& p, const Antworten& antworten, Sprache sprache)
{
    for (const Schluessel& s : Schluesseltabelle) {
        // Gefragt sees p as the rows above have left it, so the Einzelbild answer decides whether
        // the animation keys are applied.
        if (!s.Gefragt(p))
            continue;
        const auto gegeben = antworten.constFind(QLatin1String(s.Name));
        // A missing key is set from its own preset; the setter still runs, so the value follows
        // the text.
        s.Setzen(p, gegeben != antworten.constEnd() ? *gegeben : s.Vorgabe(p));
    }
    // Each component is below the speed of light; together they may not be.
    GeschwindigkeitPruefen(Geschwindigkeit(p), p.AntwortGeschwindigkeit, p.Text, sprache);
}

void GeschwindigkeitPruefen(const Wert3& v, const Antwort3& antworten, const Texte& texte, Sprache sprache)
{
    const double betrag = geometrie::Vektor(v.X, v.Y, v.Z).Betrag;
    // Example: vx=0.8 and vy=0.7 pass one by one, but their magnitude is about 1.063 and is
    // refused; exactly 1 is refused too.
    if (betrag < 1)
        return;
    const Antwort3& a = antworten;
    throw ParameterFehler("vx, vy, vz = " + Zitat(a.X, sprache) + ", " + Zitat(a.Y, sprache) + ", " +
                          Zitat(a.Z, sprache) + ": " + texte.TextUeberlicht[sprache].arg(betrag).simplified());
}

// Yes is j in German and y in English; no is n in both.
QString Jabuchstabe(bool ja, Sprache sprache) { return ja ? Text(sprache, "j", "y") : QStringLiteral("n"); }

Szenenangaben AngabenAusAntworten(const Antworten& antworten, const Parametersatz& vorgaben)
{
    // Unlike AntwortenEintragen, no key is skipped and no velocity check is made here.
    Parametersatz p = vorgaben;
    // Every key, asked or not: a scene's values hold the animation's too.
    for (const Schluessel& s : Schluesseltabelle) {
        const auto gegeben = antworten.constFind(QLatin1String(s.Name));
        s.Setzen(p, gegeben != antworten.constEnd() ? *gegeben : s.Vorgabe(p));
    }
    // vx, vy, vz are the velocity of whatever moves, which ever that is.
    Szenenangaben a{p.Werte, p.Bildname};
    // Both velocities get the one entered vector, so writing the scene back through
    // Geschwindigkeit gives it whichever way Kamera is answered.
    a.Werte.Kamerageschwindigkeit = a.Werte.Portraitgeschwindigkeit = Geschwindigkeit(p);
    return a;
}

Antworten AntwortenAusAngaben(const Szenenangaben& angaben, Sprache sprache)
{
    Antworten antworten;
    for (const Schluessel& s : Schluesseltabelle)
        antworten[QLatin1String(s.Name)] = s.Wert(angaben, sprache);
    return antworten;
}

// The three components as text through Zahltext, in the form an answer holds them.
Antwort3 Geschwindigkeitstexte(const Wert3& v) { return {Zahltext(v.X), Zahltext(v.Y), Zahltext(v.Z)}; }

} // namespace lk
