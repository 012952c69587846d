#include "Probenzeilen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace lk {

namespace {

using geometrie::TVektor;
using geometrie::Vektor;

TVektor Gegen(const TVektor& v) { return Vektor(-v.X, -v.Y, -v.Z); }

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

QString Zahl(double x, int stellen)
{
    return stellen < 0 ? QString::number(x, 'g', 17) : QString::number(x, 'f', stellen);
}

} // namespace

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
    const auto T = [s](const char* de, const char* en) { return Text(s, de, en); };
    QList<Probenzeile> z;
    z.append({"pixel", T("Pixel", "pixel"), QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y()), {}});
    z.append({"hits", T("trifft", "hits"), Zielname(p.Ziel, s), {}});
    z.append({"from_camera", T("Licht kommt aus (Kamerasystem)", "light comes from (camera's frame)"),
              Gegen(p.Kamerarichtung), {}});
    const bool treffer = p.Ziel != Strahlziel::KeinStrahl && p.Ziel != Strahlziel::Nichts;
    if (!treffer) {
        z.append({"colour", T("Farbnummer", "colour number"), p.Farbe, {}});
        return z;
    }
    z.append({"from_rest", T("… im Ruhesystem des Getroffenen", "… in the rest frame of what it hits"),
              Gegen(p.Ruherichtung), {}});
    z.append({"aberration", T("Aberration zwischen beiden", "aberration between the two"), p.Aberration,
              QStringLiteral("°")});
    z.append({"velocity", T("Geschwindigkeit des Getroffenen (Kamerasystem)", "velocity of what it hits (camera's frame)"),
              p.Quellgeschwindigkeit, QStringLiteral("c")});
    z.append({"hit_point", T("Treffpunkt jetzt (Kamerasystem)", "hit point now (camera's frame)"), p.Treffpunkt,
              QStringLiteral("m")});
    z.append({"emission_point", T("dort, als das Licht ausging (Kamerasystem)",
                                  "there when the light left (camera's frame)"),
              p.Abgangsort, QStringLiteral("m")});
    z.append({"light_travel_time_ns", T("Lichtlaufzeit (Kamerasystem)", "light travel time (camera's frame)"),
              p.LaufzeitNs, QStringLiteral("ns")});
    z.append({"light_path", T("Lichtweg = Laufzeit · c", "light path = travel time · c"), p.Lichtweg,
              QStringLiteral("m")});
    if (p.Dopplerfaktor)
        z.append({"doppler_factor", T("Doppler-Faktor D = ν empfangen / ν ausgesandt",
                                      "Doppler factor D = ν received / ν sent"),
                  *p.Dopplerfaktor, {}});
    if (p.Wellenlaengenverhaeltnis)
        z.append({"wavelength_ratio", T("λ empfangen / λ ausgesandt = 1/D", "λ received / λ sent = 1/D"),
                  *p.Wellenlaengenverhaeltnis, {}});
    if (p.Ausgesandtwellenlaenge)
        z.append({"wavelength_sent", T("Wellenlänge ausgesandt", "wavelength sent"), *p.Ausgesandtwellenlaenge,
                  QStringLiteral("nm")});
    if (p.Empfangswellenlaenge) {
        z.append({"wavelength_received", T("Wellenlänge empfangen", "wavelength received"), *p.Empfangswellenlaenge,
                  QStringLiteral("nm")});
        // Shifted out of 380–780 nm the pixel is black; the words say why.
        const Lichtbereich bereich = BereichVon(*p.Empfangswellenlaenge);
        z.append({"light_received", T("empfangenes Licht", "light received"),
                  bereich == Lichtbereich::Sichtbar ? T("sichtbar", "visible")
                                                    : Unsichtbarname(bereich, s) + T(", unsichtbar", ", invisible"),
                  {}});
    }
    if (p.Helligkeitsfaktor)
        z.append({"brightness_factor", T("Helligkeitsfaktor (relativistisch D²)", "brightness factor (relativistic D²)"),
                  *p.Helligkeitsfaktor, {}});
    z.append({"colour_sent", T("Farbnummer ausgesandt", "colour number sent"), p.Ausgesandt, {}});
    z.append({"colour", T("Farbnummer im Pixel", "colour number of the pixel"), p.Farbe, {}});
    return z;
}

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

QString ProbeAlsText(const QList<Probenzeile>& zeilen)
{
    QString text;
    for (const Probenzeile& z : zeilen)
        text += QLatin1String(z.Schluessel) + QStringLiteral(": ") + Wertetext(z.Wert, -1) +
                (z.Einheit.isEmpty() ? QString() : u' ' + z.Einheit) + u'\n';
    return text;
}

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

QString ProbeAlsTabelle(const QList<Probenzeile>& zeilen, Sprache sprache)
{
    const auto zahl = [sprache](double x) {
        QString t = QString::number(x, 'g', QLocale::FloatingPointShortest);
        return sprache == Sprache::Deutsch ? t.replace(u'.', u',') : t;
    };
    struct Zellen {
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
