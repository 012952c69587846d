/*
 * Turns a ray probe into labelled rows and writes those rows as plain text, as JSON or as a
 * tab-separated table. Probenzeilen puts a pixel row first and then adds one row per field that
 * Probenfelder yields, taking the field's name and unit from a fixed table by key. Each field's
 * value becomes a Probenwert, with targets and light ranges turned into words in the run's
 * language. The three writers then visit each row's value: the text and the JSON use the
 * language-independent key, and the table uses the translated name with a vector spread over three
 * columns.
 */
#include "Probenzeilen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "renderer/Probenfelder.h"

namespace lk {

namespace {

using geometrie::TVektor;

// One name per Strahlziel in language s; the empty return after the switch is reached only for a
// value outside the enum.
QString Zielname(Strahlziel ziel, Sprache s)
{
    switch (ziel) {
    case Strahlziel::KeinStrahl: return Text(s, "kein Strahl", "no ray");
    case Strahlziel::Nichts: return Text(s, "nichts (Himmel)", "nothing (sky)");
    case Strahlziel::PortraitVorn: return Text(s, "Portrait, Vorderseite", "portrait, front");
    case Strahlziel::PortraitHinten: return Text(s, "Portrait, Rückseite", "portrait, back face");
    case Strahlziel::Boden: return Text(s, "Boden", "floor");
    }
    return {};
}

// Where the light came from, and where what it was received as lies for the eye.
Probenwert Zeilenwert(const Probenfeldwert& wert, Sprache s)
{
    // Visitor over the alternatives of Probenfeldwert: targets and light ranges become text in S,
    // while integers, doubles and vectors pass through unchanged so that each writer can format
    // them in its own way. For example, Lichtbereich::Ultraviolett in English becomes
    // "ultraviolet, invisible".
    struct Umsetzer {
        Sprache S;
        Probenwert operator()(Strahlziel z) const { return Zielname(z, S); }
        Probenwert operator()(Lichtbereich b) const
        {
            // Shifted out of 380–780 nm the pixel is black; the words say why.
            return b == Lichtbereich::Sichtbar ? Text(S, "sichtbar", "visible")
                                               : Unsichtbarname(b, S) + Text(S, ", unsichtbar", ", invisible");
        }
        Probenwert operator()(int i) const { return i; }
        Probenwert operator()(double x) const { return x; }
        Probenwert operator()(const TVektor& v) const { return v; }
    };
    return std::visit(Umsetzer{s}, wert);
}

// One row's key (shared by all outputs), its German and English names, and the unit written after
// the value; an empty unit writes none.
struct Feldname {
    const char* Schluessel;
    const char* Deutsch;
    const char* Englisch;
    const char* Einheit;
};

// Searched linearly by key, so the order of this table does not decide the order of the rows;
// Probenfelder does. Units such as "°" are UTF-8 and are converted with fromUtf8 when a row is
// built.
const Feldname Feldnamen[] = {
    {"hits", "trifft", "hits", ""},
    {"from_camera", "Licht kommt aus (Kamerasystem)", "light comes from (camera's frame)", ""},
    {"from_rest", "… im Ruhesystem des Getroffenen", "… in the rest frame of what it hits", ""},
    {"aberration", "Aberration zwischen beiden", "aberration between the two", "°"},
    {"velocity", "Geschwindigkeit des Getroffenen (Kamerasystem)", "velocity of what it hits (camera's frame)", "c"},
    {"hit_point", "Treffpunkt jetzt (Kamerasystem)", "hit point now (camera's frame)", "m"},
    {"emission_point", "dort, als das Licht ausging (Kamerasystem)", "there when the light left (camera's frame)", "m"},
    {"light_travel_time_ns", "Lichtlaufzeit (Kamerasystem)", "light travel time (camera's frame)", "ns"},
    {"light_path", "Lichtweg = Laufzeit · c", "light path = travel time · c", "m"},
    {"doppler_factor", "Doppler-Faktor D = ν empfangen / ν ausgesandt", "Doppler factor D = ν received / ν sent", ""},
    {"wavelength_ratio", "λ empfangen / λ ausgesandt = 1/D", "λ received / λ sent = 1/D", ""},
    {"wavelength_sent", "Wellenlänge ausgesandt", "wavelength sent", "nm"},
    {"wavelength_received", "Wellenlänge empfangen", "wavelength received", "nm"},
    {"light_received", "empfangenes Licht", "light received", ""},
    {"brightness_factor", "Helligkeitsfaktor (relativistisch D²)", "brightness factor (relativistic D²)", ""},
    {"colour_sent", "Farbnummer ausgesandt", "colour number sent", ""},
    {"colour", "Farbnummer im Pixel", "colour number of the pixel", ""},
};
// Without a hit there is no other colour number to tell it from.
const Feldname NurFarbe{"colour", "Farbnummer", "colour number", ""};

// A key without a name here (a value the core has newly) is shown under its key.
Feldname NameVon(const char* schluessel, bool treffer)
{
    // string_view compares the characters of the keys, not the pointers, so a key from any source
    // matches.
    const std::string_view k(schluessel);
    // This check comes before the table search, so without a hit the short name wins over the
    // table's own "colour" entry.
    if (!treffer && k == NurFarbe.Schluessel)
        return NurFarbe;
    const auto n = std::find_if(std::begin(Feldnamen), std::end(Feldnamen),
                                [&](const Feldname& f) { return k == f.Schluessel; });
    // An unknown key uses its key text as both names and has no unit.
    return n != std::end(Feldnamen) ? *n : Feldname{schluessel, schluessel, schluessel, ""};
}

// A negative stellen asks for 17 significant digits, enough to read back the same double;
// otherwise the number is fixed-point with that many decimals, so Zahl(0.5, 2) gives "0.50".
QString Zahl(double x, int stellen)
{
    return stellen < 0 ? QString::number(x, 'g', 17) : QString::number(x, 'f', stellen);
}

} // namespace

// Empty for Sichtbar, so this function only names a range outside the visible one.
QString Unsichtbarname(Lichtbereich bereich, Sprache s)
{
    switch (bereich) {
    case Lichtbereich::Ultraviolett: return Text(s, "ultraviolett", "ultraviolet");
    case Lichtbereich::Infrarot: return Text(s, "infrarot", "infrared");
    case Lichtbereich::Sichtbar: break;
    }
    return {};
}

QList<Probenzeile> Probenzeilen(const Strahlprobe& p, QPoint pixel, Sprache s)
{
    // A hit means the portrait's front, its back or the floor. This flag only chooses the name of
    // the colour row.
    const bool treffer = p.Ziel != Strahlziel::KeinStrahl && p.Ziel != Strahlziel::Nichts;
    QList<Probenzeile> z;
    // The pixel row always comes first; its value is text, such as "12,7" for the point (12, 7),
    // and it has no unit.
    z.append({"pixel", Text(s, "Pixel", "pixel"), QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y()), {}});
    for (const Probenfeld& f : Probenfelder(p)) {
        const Feldname n = NameVon(f.Schluessel, treffer);
        z.append({f.Schluessel, Text(s, n.Deutsch, n.Englisch), Zeilenwert(f.Wert, s), QString::fromUtf8(n.Einheit)});
    }
    return z;
}

// The same stellen applies to each of a vector's three components.
QString Wertetext(const Probenwert& wert, int stellen)
{
    struct Schreiber {
        int Stellen;
        QString operator()(const QString& t) const { return t; }
        QString operator()(int i) const { return QString::number(i); }
        QString operator()(double x) const { return Zahl(x, Stellen); }
        QString operator()(const TVektor& v) const
        {
            return QStringLiteral("(%1, %2, %3)").arg(Zahl(v.X, Stellen), Zahl(v.Y, Stellen), Zahl(v.Z, Stellen));
        }
    };
    return std::visit(Schreiber{stellen}, wert);
}

// One "key: value unit" line per row at full precision; for example, an aberration of 0.5 writes
// "aberration: 0.5 °", and an empty unit adds no trailing blank.
QString ProbeAlsText(const QList<Probenzeile>& zeilen)
{
    QString text;
    for (const Probenzeile& z : zeilen)
        text += QLatin1String(z.Schluessel) + QStringLiteral(": ") + Wertetext(z.Wert, -1) +
                (z.Einheit.isEmpty() ? QString() : u' ' + z.Einheit) + u'\n';
    return text;
}

// QJsonObject keeps its keys sorted, so the JSON object does not follow the order of the rows, and
// a key given twice keeps only its last value. A vector becomes an array of three numbers.
QString ProbeAlsJson(const QList<Probenzeile>& zeilen)
{
    struct Json {
        QJsonValue operator()(const QString& t) const { return t; }
        QJsonValue operator()(int i) const { return i; }
        QJsonValue operator()(double x) const { return x; }
        QJsonValue operator()(const TVektor& v) const { return QJsonArray{v.X, v.Y, v.Z}; }
    };
    QJsonObject objekt;
    for (const Probenzeile& z : zeilen)
        objekt.insert(QLatin1String(z.Schluessel), std::visit(Json{}, z.Wert));
    return QString::fromUtf8(QJsonDocument(objekt).toJson(QJsonDocument::Indented));
}

// Numbers use the shortest digits that read back the same; in German the point becomes a comma, so
// 0.25 becomes "0,25". Every row has six cells in the header's order, and only a vector fills the
// y and z cells.
QString ProbeAlsTabelle(const QList<Probenzeile>& zeilen, Sprache sprache)
{
    const auto zahl = [sprache](double x) {
        QString t = QString::number(x, 'g', QLocale::FloatingPointShortest);
        return sprache == Sprache::Deutsch ? t.replace(u'.', u',') : t;
    };
    struct Zellen {
        // Holds a reference to the lambda, which lives for the whole function and so outlasts
        // every visit in the loop.
        const decltype(zahl)& Zahltext;
        QStringList operator()(const QString& t) const { return {t, {}, {}}; }
        QStringList operator()(int i) const { return {QString::number(i), {}, {}}; }
        QStringList operator()(double x) const { return {Zahltext(x), {}, {}}; }
        QStringList operator()(const TVektor& v) const { return {Zahltext(v.X), Zahltext(v.Y), Zahltext(v.Z)}; }
    };
    QString text = Text(sprache, "Größe\tWert (x)\ty\tz\tEinheit\tSchlüssel\n",
                        "Quantity\tValue (x)\ty\tz\tUnit\tKey\n");
    for (const Probenzeile& z : zeilen)
        text += (QStringList{z.Name} + std::visit(Zellen{zahl}, z.Wert) + QStringList{z.Einheit, QLatin1String(z.Schluessel)})
                    .join(u'\t') +
                u'\n';
    return text;
}

} // namespace lk
