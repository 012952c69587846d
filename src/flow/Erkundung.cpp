#include "Erkundung.h"

#include <QDir>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "Ausgabeschutz.h"
#include "Bildlauf.h"
#include "Bildrahmen.h"
#include "Eingabe.h"
#include "Erkundungsszene.h"
#include "Rechenschritt.h"
#include "Stapellauf.h"
#include "Zeilenverteiler.h"
#include "Startdialog.h"
#include "Zahltext.h"
#include "errors/Fehler.h"
#include "export/Gif.h"
#include "kernel/BildAlsGif.h"
#include "kernel/Dateien.h"
#include "renderer/Doppler.h"
#include "renderer/Draufsichtwerte.h"

namespace lk {

// What every frame of one drawing area and language starts from: the run's start
// as the batch command has it, the introductory text drawn (which sets the height
// of the header's lines), and the surface frames are drawn on.
struct Erkundung::Vorlage {
    QSize Zeichenbereich;
    Sprache Sprachwahl = Sprache::Deutsch;
    std::optional<Laufgrund> Grund;
    Flaeche Arbeitsflaeche;
    bool Verkleinert = false;  // the surface holds only the header and the labels' rows
};

namespace {


// Each answer as a scene file or --set would take it; the first refused one throws
// ParameterFehler with the reason, without the place a file would name.
void AntwortenPruefen(const Antworten& antworten, Sprache sprache)
{
    Antworten geprueft;
    for (auto a = antworten.constBegin(); a != antworten.constEnd(); ++a) {
        const QString zuweisung = a.key() + u'=' + a.value();
        try {
            SetzeAntwort(geprueft, zuweisung, sprache);
        } catch (const ParameterFehler& fehler) {
            const QString meldung = QString::fromStdString(fehler.what());
            const QString ort = QStringLiteral("--set ") + zuweisung + QStringLiteral(": ");
            throw ParameterFehler(meldung.startsWith(ort) ? meldung.mid(ort.size()) : meldung);
        }
    }
}

// The frames of the animation the answers describe, counted as the batch command
// counts them: the first always, then each whose position is within the limits.
int Bildanzahl(const Szenenwerte& animation)
{
    Wert3 ort = animation.Portraitort;
    int anzahl = 1;
    for (;;) {
        ort.X += animation.deltax;
        ort.Y += animation.deltay;
        if (!(ort.X <= animation.xMax && ort.Y >= animation.yMin) || anzahl >= Stapellauf::Hoechstzahl)
            return anzahl;
        ++anzahl;
    }
}

// Shares the rows 0 .. zeilen − 1 out among the calling thread and the pool's
// free threads. False when halt stopped it first.
template <typename Zeilenarbeit>
bool ZeilenTeilen(QThreadPool& pool, int zeilen, const std::atomic<bool>* halt, const Zeilenarbeit& arbeit)
{
    Zeilenverteiler verteiler(0, zeilen);
    QSemaphore fertig;
    int helfer = 0;
    for (int t = 0; t < std::min(pool.maxThreadCount(), verteiler.Bloecke() - 1); ++t) {
        if (!pool.tryStart([&] {
                verteiler.Arbeiten(arbeit, halt);
                fertig.release();
            }))
            break;
        ++helfer;
    }
    verteiler.Arbeiten(arbeit, halt);
    fertig.acquire(helfer);
    return verteiler.Abschliessen();
}

// The label of a finished frame as the row end writes it, white on black.
void Beschriften(Bildlauf& b)
{
    Zeichenkern& k = b.Kern;
    SetzeHintergrundfarbe(k, k.Farben.Schwarz);
    for (const Beschriftung& l : Beschriftungen(b))
        SchreibeText(k, l.X, l.Y, l.Text, k.Farben.Weiss);
    SetzeHintergrundfarbe(k, k.Farben.Weiss);
}

std::vector<std::uint8_t> Farbtabelle(const Palette& farben)
{
    const gif::Farbtabelle tabelle = GifFarbtabelle(farben);
    return {tabelle.begin(), tabelle.end()};
}

// How far below the picture's top the labels may reach, in text lines: they
// stand in its second and third line, drawn upwards from their point.
constexpr int Beschriftungszeilen = 6;

// The rows at the picture's top that the labels may cover: only they go
// through the drawing surface; the rows below it go straight into the frame.
int Beschriftungsband(const Zeichenkern& k)
{
    return Beschriftungszeilen * k.Text.Zeilenhoehe + 16;
}

// The exact frame: header, every row, the labels; its colour numbers as the
// GIF file holds them and its picture as the surface shows it. Each row's
// numbers go straight into the frame through the surface's own two tables
// (colour number to surface colour, and to the number read back from it); the
// rows the labels may cover are drawn on the surface too, labelled there and
// read back.
bool ExaktZeichnen(Bildlauf& p, QThreadPool& pool, const std::atomic<bool>* halt, Erkundungsbild& bild)
{
    const Bildrechteck& rechteck = p.Szenerie->Bild;
    Bildkopf(TeileVon(p));
    p.Treiber.Lage = BildBeginnen(*p.Szenerie, p.Werte, p.Treiber.Ort);
    const Bildauftrag auftrag = AuftragVon(p);
    const int zeilen = rechteck.Hoehe();
    const int breite = rechteck.Breite();
    const auto spalten = static_cast<std::size_t>(breite);
    const int band = std::min(Beschriftungsband(p.Kern), zeilen);

    const Flaeche& flaeche = *p.Kern.Zeichenflaeche;
    const Palette& farben = p.Kern.Farben;
    std::array<QRgb, 256> farbe{};
    std::array<std::uint8_t, 256> nummer{};
    for (std::size_t n = 0; n < 256; ++n) {
        farbe[n] = Flaechenfarbe(flaeche, farben.Rgb[n]);
        nummer[n] = static_cast<std::uint8_t>(FarbnummerVon(farben, farbe[n] | 0xFF000000u));
    }

    QImage ergebnis(breite, zeilen, QImage::Format_RGB32);
    if (ergebnis.isNull())
        throw std::bad_alloc();
    std::vector<std::uint8_t> nummern(static_cast<std::size_t>(zeilen) * spalten);
    std::vector<std::uint8_t> bandnummern(static_cast<std::size_t>(band) * spalten);
    const bool fertig = ZeilenTeilen(pool, zeilen, halt, [&](Zeilenrechner& rechner, int zeile) {
        const std::span<std::uint8_t> reihe = std::span(nummern).subspan(static_cast<std::size_t>(zeile) * spalten, spalten);
        rechner.Faerben(auftrag, rechteck.Oben + zeile, reihe);
        if (zeile < band)
            std::copy(reihe.begin(), reihe.end(), bandnummern.begin() + static_cast<std::ptrdiff_t>(zeile) * breite);
        QRgb* ziel = reinterpret_cast<QRgb*>(ergebnis.scanLine(zeile));
        for (std::size_t i = 0; i < spalten; ++i) {
            ziel[i] = farbe[reihe[i]];
            reihe[i] = nummer[reihe[i]];
        }
    });
    if (!fertig)
        return false;

    for (int zeile = 0; zeile < band; ++zeile)
        SetzeZeile(p.Kern, rechteck.Links, rechteck.Oben + zeile,
                   std::span(bandnummern).subspan(static_cast<std::size_t>(zeile) * spalten, spalten));
    bild.Beschriftung = BeschriftungAbheben(p, ergebnis.copy(0, 0, breite, band));
    Beschriften(p);
    const Bildnummern oben =
        BildFarbnummern(p.Kern, rechteck.Links, rechteck.Oben, rechteck.Rechts, rechteck.Oben + band - 1);
    std::copy(oben.Nummern.begin(), oben.Nummern.end(), nummern.begin());
    for (int zeile = 0; zeile < band; ++zeile)
        std::copy_n(reinterpret_cast<const QRgb*>(flaeche.Bild.constScanLine(rechteck.Oben + zeile)) + rechteck.Links,
                    breite, reinterpret_cast<QRgb*>(ergebnis.scanLine(zeile)));

    bild.Nummern = std::move(nummern);
    bild.Farbtabelle = Farbtabelle(farben);
    bild.Bild = std::move(ergebnis);
    return true;
}

// Every k-th pixel of every k-th row, from the exact picture's own film points:
// the rows are worked out for a picture window k times coarser.
bool GrobZeichnen(Bildlauf& p, int k, QThreadPool& pool, const std::atomic<bool>* halt, Erkundungsbild& bild)
{
    const Szene& szene = *p.Szenerie;
    const Bildrechteck& rechteck = szene.Bild;
    p.Treiber.Lage = BildBeginnen(szene, p.Werte, p.Treiber.Ort);
    const int breite = (rechteck.Rechts - rechteck.Links) / k + 1;
    const int hoehe = (rechteck.Unten - rechteck.Oben) / k + 1;
    const Szene grob = GrobeSzene(szene, k);
    const Bildauftrag auftrag{grob, p.Treiber.Lage, p.Werte, *p.Portrait};

    QImage ergebnis(breite, hoehe, QImage::Format_RGB32);
    if (ergebnis.isNull())
        throw std::bad_alloc();
    const auto& rgb = p.Kern.Farben.Rgb;
    const bool fertig = ZeilenTeilen(pool, hoehe, halt, [&](Zeilenrechner& rechner, int zeile) {
        std::uint8_t nummern[8192];
        const auto anzahl = static_cast<std::size_t>(breite);
        std::vector<std::uint8_t> lang;
        std::span<std::uint8_t> reihe(nummern, std::min(anzahl, sizeof nummern));
        if (anzahl > sizeof nummern) {
            lang.resize(anzahl);
            reihe = lang;
        }
        rechner.Faerben(auftrag, zeile, reihe);
        QRgb* ziel = reinterpret_cast<QRgb*>(ergebnis.scanLine(zeile));
        for (std::size_t i = 0; i < anzahl; ++i)
            ziel[i] = rgb[reihe[i]];
    });
    if (!fertig)
        return false;
    bild.Bild = ergebnis;
    return true;
}

// The values of the large single picture of the wish, and the focal length's
// text the header shows, as a scene file of these values gives it.
void Einzelbildwerte(Parametersatz& p, const Bildwunsch& wunsch)
{
    Szenenwerte& w = p.Werte;
    w = wunsch.Werte;
    const Wert3& v = w.Bewegt == Bewegung::Kamera ? w.Kamerageschwindigkeit : w.Portraitgeschwindigkeit;
    GeschwindigkeitPruefen(v, Geschwindigkeitstexte(v), p.Text, wunsch.Sprachwahl);
    w.Einzelbild = true;
    w.AbStartnummer = false;
    w.Groesse = Bildgroesse::Gross;
    if (wunsch.GleichesPortrait)
        w.Portrait = Portraitwahl::WieRelativistisch;
    p.AntwortBrennweite = Zahltext(w.Brennweite);
}

QString Fehlertext(const std::exception_ptr& fehler, Sprache s)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const ParameterFehler& f) {
        return QString::fromStdString(f.what());
    } catch (const DateiFehler& f) {
        return Text(s, "Datei %1: %2", "File %1: %2")
            .arg(QString::fromStdString(f.Datei()), QString::fromStdString(f.Grund()));
    } catch (const GleitkommaFehler& f) {
        return Text(s, "Rechenfehler: %1", "Calculation error: %1").arg(QString::fromStdString(f.what()));
    } catch (const std::bad_alloc&) {
        return Text(s, "Nicht genug Speicher für das Bild", "Not enough memory for the picture");
    } catch (const std::exception& f) {
        return QString::fromStdString(f.what());
    }
}

} // namespace

Erkundung::Erkundung() = default;
Erkundung::~Erkundung() = default;

Erkundungsbild Erkundung::Rechnen(const Bildwunsch& wunsch, QThreadPool& pool, const std::atomic<bool>* halt)
{
    Erkundungsbild bild;
    bild.Grobheit = std::max(wunsch.Grobheit, 1);
    bild.Zeichenbereich = wunsch.Zeichenbereich;
    const Sprache sprache = wunsch.Sprachwahl;
    try {
        if (!vorlage_ || vorlage_->Zeichenbereich != wunsch.Zeichenbereich || vorlage_->Sprachwahl != sprache) {
            vorlage_.reset();
            auto v = std::make_unique<Vorlage>();
            v->Zeichenbereich = wunsch.Zeichenbereich;
            v->Sprachwahl = sprache;
            v->Grund.emplace(sprache, wunsch.Zeichenbereich.width(), wunsch.Zeichenbereich.height());
            v->Arbeitsflaeche = NeueFlaeche(wunsch.Zeichenbereich.width(), wunsch.Zeichenbereich.height());
            vorlage_ = std::move(v);
        }

        auto szene = std::make_shared<Erkundungsszene>();
        Parametersatz par = vorlage_->Grund->Vorgaben();

        bild.Bildanzahl = Bildanzahl(wunsch.Werte);
        Einzelbildwerte(par, wunsch);

        Bildlauf& p = szene->Bild;
        p = vorlage_->Grund->Einrichten(par.Werte, par.AntwortBrennweite, par.Bildname, {});
        const QSize flaeche = wunsch.Zeichenbereich;
        szene->Bildindex = std::clamp(wunsch.Bildindex, 0, bild.Bildanzahl - 1);
        for (int i = 0; i < szene->Bildindex; ++i)
            NaechstesBild(p.Treiber, *p.Szenerie, p.Werte);
        const Bildrechteck& rechteck = p.Szenerie->Bild;
        bild.Bildgroesse = QSize(rechteck.Breite(), rechteck.Hoehe());
        FlaecheTauschen(p.Kern, vorlage_->Arbeitsflaeche);
        const bool fertig = bild.Grobheit == 1 ? ExaktZeichnen(p, pool, halt, bild)
                                             : GrobZeichnen(p, bild.Grobheit, pool, halt, bild);
        p.Kern.Zeichenflaeche = nullptr;
        // Once the header's height is known, the frames after this one are drawn
        // on a surface that reaches down only as far as the labels may: drawing
        // is clipped to it, and the screen keeps the drawing area's size.
        if (!vorlage_->Verkleinert) {
            const int hoehe = std::min(rechteck.Oben + Beschriftungsband(p.Kern), flaeche.height());
            vorlage_->Arbeitsflaeche = NeueFlaeche(flaeche.width(), std::max(hoehe, 1));
            vorlage_->Verkleinert = true;
        }
        if (!fertig) {
            bild.Abgebrochen = true;
            bild.Bild = QImage();
            return bild;
        }
        bild.Szene = std::move(szene);
    } catch (...) {
        bild.Fehler = Fehlertext(std::current_exception(), sprache);
        bild.Bild = QImage();
        bild.Nummern.clear();
        // A failed frame leaves the surface half drawn: the next starts afresh.
        vorlage_.reset();
    }
    return bild;
}

std::optional<Strahlprobe> Proben(const Erkundungsbild& bild, QPointF punkt)
{
    if (!bild.Szene)
        return std::nullopt;
    const Bildlauf& b = bild.Szene->Bild;
    const Bildrechteck& rechteck = b.Szenerie->Bild;
    const int spalte = rechteck.Links + static_cast<int>(std::floor(punkt.x()));
    const int zeile = rechteck.Oben + static_cast<int>(std::floor(punkt.y()));
    if (punkt.x() < 0 || punkt.y() < 0 || spalte > rechteck.Rechts || zeile > rechteck.Unten)
        return std::nullopt;
    return StrahlProben(AuftragVon(b), zeile, spalte);
}

Messwerte Messen(const Erkundungsbild& bild, QPointF punkt)
{
    Messwerte m;
    if (!bild.Szene)
        return m;
    const Bildlauf& b = bild.Szene->Bild;
    const Szene& s = *b.Szenerie;
    const Szenenwerte& par = b.Werte;
    const Wert3& v = s.KameraBewegt ? par.Kamerageschwindigkeit : par.Portraitgeschwindigkeit;
    m.KameraBewegt = s.KameraBewegt;
    m.Relativistisch = s.Relativistisch;
    m.V[0] = v.X;
    m.V[1] = v.Y;
    m.V[2] = v.Z;
    m.Beta = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    m.Gamma = m.Beta < 1 ? 1.0 / std::sqrt(1.0 - m.Beta * m.Beta) : 0.0;
    if (const std::optional<Strahlprobe> probe = Proben(bild, punkt)) {
        m.Dopplerfaktor = probe->Dopplerfaktor;
        m.Wellenlaenge = probe->Empfangswellenlaenge;
        m.Helligkeitsfaktor = probe->Helligkeitsfaktor;
    }
    return m;
}

namespace {

// The stretch of a moving camera's contracted world back to rest lengths, in the
// floor's plane: γ along each axis, or 1 + (γ − 1)·e eᵀ for a motion along e.
QTransform Rueckdehnung(const Szene& s)
{
    if (!s.Ruhekoordinaten)
        return QTransform::fromScale(s.Gamma.X, s.Gamma.Y);
    const geometrie::TVektor& e = s.Ruhekoordinaten->Richtung;
    const double g = s.Ruhekoordinaten->Gamma - 1.0;
    return QTransform(1.0 + g * e.X * e.X, g * e.X * e.Y, g * e.Y * e.X, 1.0 + g * e.Y * e.Y, 0.0, 0.0);
}

} // namespace

std::optional<Draufsicht> DraufsichtVon(const Erkundungsbild& bild)
{
    if (!bild.Szene)
        return std::nullopt;
    const Bildlauf& bildlauf = bild.Szene->Bild;
    const Szene& s = *bildlauf.Szenerie;
    const Draufsichtwerte w = DraufsichtwerteVon(s, bildlauf.Treiber.Lage, bildlauf.Werte);
    const auto punkt = [](const Bodenpunkt& b) { return QPointF(b.X, b.Y); };
    Draufsicht d;
    d.Portraitmitte = punkt(w.Portraitmitte);
    d.Halbbreite = punkt(w.Halbbreite);
    if (w.Lichtabgang)
        d.Lichtabgang = punkt(*w.Lichtabgang);
    d.Geschwindigkeit = punkt(w.Geschwindigkeit);
    d.KameraBewegt = w.KameraBewegt;
    d.Blickrichtung = w.Blickrichtung;
    d.Halbwinkel = w.Halbwinkel;
    if (s.Relativistisch && s.KameraBewegt)
        d.Dehnung = Rueckdehnung(s);
    return d;
}

// --- Answers and scene files ---------------------------------------------------

Antworten Standardantworten(Sprache sprache)
{
    return LetzteAntworten(Dialogvorgaben(sprache), sprache);
}

Szenenangaben Standardangaben(Sprache sprache) { return AngabenAusAntworten({}, sprache); }

Szenenangaben AngabenAusAntworten(const Antworten& antworten, Sprache sprache)
{
    return AngabenAusAntworten(antworten, Dialogvorgaben(sprache));
}

Antworten LetzteAntworten(const Parametersatz& p, Sprache sprache)
{
    try {
        return ParameterAusText(Standardparameterdatei(p, sprache), QString(), sprache);
    } catch (const ParameterFehler&) {
        return ParameterAusText(Standardparameterdatei(Dialogvorgaben(sprache), sprache), QString(), sprache);
    }
}

QString Szenendatei(const Antworten& antworten, Sprache sprache)
{
    QStringList zeilen = Standardparameterdatei(Dialogvorgaben(sprache), sprache).split(u'\n');
    for (QString& zeile : zeilen) {
        if (zeile.startsWith(u';'))
            continue;
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich < 0)
            continue;
        const QString schluessel = zeile.left(gleich);
        if (const auto wert = antworten.constFind(schluessel); wert != antworten.constEnd())
            zeile = schluessel + u'=' + *wert;
    }
    return zeilen.join(u'\n');
}

QString Szenendatei(const Szenenangaben& angaben, Sprache sprache)
{
    return Szenendatei(AntwortenAusAngaben(angaben, sprache), sprache);
}

std::optional<double> Antwortzahl(const QString& antwort) { return RealAusAntwort(antwort); }

QString Zahlantwort(double wert, int stellen)
{
    QString text = QString::number(wert, 'f', stellen);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // No "-0": a component rounded to zero is zero.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// --- Files as the batch command writes them ---------------------------------------

void BildSchreiben(const Erkundungsbild& bild, const QString& datei)
{
    if (bild.Nummern.empty() || bild.Farbtabelle.size() != gif::Farbtabelle{}.size())
        throw std::invalid_argument("only an exact frame is written as the batch command writes it");
    gif::Farbtabelle farben{};
    std::copy(bild.Farbtabelle.begin(), bild.Farbtabelle.end(), farben.begin());
    gif::GifSchreiben(Dateiname(datei), farben, bild.Bildgroesse.width(), bild.Bildgroesse.height(), bild.Nummern);
}

struct Animationsrechnung::Vorhaben {
    Stapelauftrag Auftrag;
    std::unique_ptr<Stapellauf> Stapel;
    std::vector<Bildeintrag> Bilder;
};

Animationsrechnung::Animationsrechnung(const Antworten& antworten, QSize zeichenbereich, Sprache sprache,
                                       const QString& verzeichnis, const QString& animationsdatei, int verzoegerung)
    : vorhaben_(std::make_unique<Vorhaben>())
{
    Stapelauftrag& a = vorhaben_->Auftrag;
    a.Antworttexte = antworten;
    a.Antworttexte[QStringLiteral("Einzelbild")] = QStringLiteral("n");
    a.Sprachwahl = sprache;
    a.Breite = zeichenbereich.width();
    a.Hoehe = zeichenbereich.height();
    a.Zielverzeichnis = verzeichnis;
    a.Animationsdatei = animationsdatei;
    a.Verzoegerung = verzoegerung;
    AntwortenPruefen(a.Antworttexte, sprache);
    vorhaben_->Stapel = std::make_unique<Stapellauf>(a);
    vorhaben_->Bilder = vorhaben_->Stapel->Bilder();
    // The batch command's check; an existing file is replaced only after the window asks.
    AusgabenPruefen({vorhaben_->Bilder, verzeichnis, animationsdatei, {}, FremdeDateiErsetzen::Ja}, sprache);
}

Animationsrechnung::~Animationsrechnung() = default;

QStringList Animationsrechnung::Dateien() const
{
    QStringList dateien;
    const QDir ziel(vorhaben_->Auftrag.Zielverzeichnis);
    for (const Bildeintrag& b : vorhaben_->Bilder)
        dateien << QDir::cleanPath(ziel.absoluteFilePath(b.Datei));
    if (!vorhaben_->Auftrag.Animationsdatei.isEmpty())
        dateien << QDir::cleanPath(QDir().absoluteFilePath(vorhaben_->Auftrag.Animationsdatei));
    return dateien;
}

void Animationsrechnung::Zeichnen(int threads, const std::function<void(int fertig, int gesamt)>& fortschritt,
                                  const std::atomic<bool>* halt)
{
    const int gesamt = static_cast<int>(vorhaben_->Bilder.size());
    int fertig = 0;
    vorhaben_->Stapel->Zeichnen(
        vorhaben_->Bilder, threads,
        [&](const Bildeintrag&, const Bildlauf&) {
            if (fortschritt)
                fortschritt(++fertig, gesamt);
        },
        halt);
}

} // namespace lk
