#include "Zeichenkern.h"

#include <QPainter>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace lk {

namespace {

constexpr QRgb Fensterfarbe = 0xFFFFFFFFu;  // the main window's white, used only for clearing

// The numbers beside the picture, made to belong to the palette p: after a change
// of the palette or of the picture's size every number is read back again.
std::uint8_t* Nummernebene(Flaeche& f, const Palette& p)
{
    const auto groesse = static_cast<std::size_t>(f.Bild.width()) * static_cast<std::size_t>(f.Bild.height());
    if (f.Nummern.size() != groesse || f.NummernFarben != p.Rgb) {
        f.Nummern.resize(groesse);
        f.NummernFarben = p.Rgb;
        f.NummernOffen = QRegion(f.Bild.rect());
        for (std::size_t n = 0; n < 256; ++n)
            f.NummerVon[n] = static_cast<std::uint8_t>(FarbnummerVon(p, Flaechenfarbe(f, p.Rgb[n]) | 0xFF000000u));
    }
    return f.Nummern.data();
}

// The number LiesPunkt reads for a pixel of surface colour farbe.
std::uint8_t NummerDerFarbe(const Palette& p, QRgb farbe)
{
    return static_cast<std::uint8_t>(FarbnummerVon(p, farbe | 0xFF000000u));
}

// Per-pixel form of MarkiereGeaendert: no rectangle is built.
void MarkierePunkt(QRect& r, int x, int y)
{
    if (r.isEmpty()) {
        r.setCoords(x, y, x, y);
        return;
    }
    if (x < r.left())
        r.setLeft(x);
    else if (x > r.right())
        r.setRight(x);
    if (y < r.top())
        r.setTop(y);
    else if (y > r.bottom())
        r.setBottom(y);
}

// farbe must already be what the surface stores, nummer what LiesPunkt reads for it.
void Pixel(Flaeche& f, int x, int y, QRgb farbe, std::uint8_t nummer)
{
    // Nothing happens outside the surface.
    if (!f.Bild.valid(x, y))
        return;
    reinterpret_cast<QRgb*>(f.Bild.scanLine(y))[x] = farbe;
    f.Nummern[static_cast<std::size_t>(y) * static_cast<std::size_t>(f.Bild.width()) + static_cast<std::size_t>(x)] =
        nummer;
    MarkierePunkt(f.Geaendert, x, y);
}

// Bresenham's line; like the window framework's line drawing it leaves the end point unset.
void Strecke(Flaeche& f, int x1, int y1, int x2, int y2, QRgb farbe, std::uint8_t nummer)
{
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int fehler = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        Pixel(f, x, y, farbe, nummer);
        const int e2 = 2 * fehler;
        if (e2 >= dy) {
            fehler += dy;
            x += sx;
        }
        if (e2 <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}

// Fills the part of r that lies on the surface; farbe must already be what the surface stores.
void Fuelle(Flaeche& f, const Palette& p, const QRect& r, QRgb farbe)
{
    // A rectangle of no or negative extent fills nothing (QRect would turn it round).
    if (r.isEmpty())
        return;
    const QRect teil = r & f.Bild.rect();
    if (teil.isEmpty())
        return;
    std::uint8_t* nummern = Nummernebene(f, p);
    const std::uint8_t nummer = NummerDerFarbe(p, farbe);
    const auto breite = static_cast<std::size_t>(f.Bild.width());
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(f.Bild.scanLine(y));
        std::fill(zeile + teil.left(), zeile + teil.right() + 1, farbe);
        std::uint8_t* zahlen = nummern + static_cast<std::size_t>(y) * breite;
        std::fill(zahlen + teil.left(), zahlen + teil.right() + 1, nummer);
    }
    f.Geaendert |= teil;
    if (!f.NummernOffen.isEmpty())
        f.NummernOffen -= teil;
}

Flaeche& Ziel(Zeichenkern& k)
{
    Q_ASSERT(k.Zeichenflaeche);
    return *k.Zeichenflaeche;
}

} // namespace

QFont Schriftart(const QString& name, int pixel)
{
    QFont schrift(name);
    schrift.setPixelSize(pixel);
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

QRgb Flaechenfarbe(const Flaeche& f, QRgb farbe)
{
    if (!f.Monochrom)
        return farbe;
    return qGray(farbe) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

void MarkiereGeaendert(Flaeche& f, const QRect& r)
{
    const QRect teil = r & f.Bild.rect();
    f.Geaendert |= teil;
    f.NummernOffen |= teil;
}

void Angleichen(Flaeche& f, const QRect& bereich)
{
    if (!f.Monochrom)
        return;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(f.Bild.scanLine(y));
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            zeile[x] = Flaechenfarbe(f, zeile[x]);
    }
}

void ZeichneBild(Flaeche& ziel, const QImage& bild, QPoint ort)
{
    const QRect bereich = QRect(ort, bild.size()) & ziel.Bild.rect();
    if (bereich.isEmpty())
        return;
    {
        QPainter maler(&ziel.Bild);
        maler.drawImage(ort, bild);
    }
    Angleichen(ziel, bereich);
    MarkiereGeaendert(ziel, bereich);
}

int PunktInPixel(int punkte)
{
    return static_cast<int>(std::lround(punkte * 96.0 / 72.0));
}

Flaeche NeueFlaeche(int breite, int hoehe, bool monochrom)
{
    Flaeche f;
    f.Bild = QImage(breite, hoehe, QImage::Format_RGB32);
    // Qt answers a lack of memory with a null picture, which would draw nothing.
    if (f.Bild.isNull() && breite > 0 && hoehe > 0)
        throw std::bad_alloc();
    f.Bild.fill(Fensterfarbe);
    f.Monochrom = monochrom;
    f.Schrift = Schriftart(QStringLiteral("Courier New"), PunktInPixel(10));
    // The window has yet to show the new surface.
    f.Geaendert = f.Bild.rect();
    return f;
}

void FlaecheAnschliessen(Zeichenkern& k, Flaeche& f)
{
    k.Zeichenflaeche = &f;
    k.Bildschirmbreite = f.Bild.width();
    k.Bildschirmhoehe = f.Bild.height();
    MissTextzelle(k);
}

void FlaecheTauschen(Zeichenkern& k, Flaeche& f)
{
    k.Zeichenflaeche = &f;
}

void KernInitialisieren(Zeichenkern& k)
{
    Palette& p = k.Farben;
    p.Farbig = true;
    StandardPalette(p);
    p.Fuellfarbe = AlsFarbwert(qRgb(255, 255, 255));
    p.Randstil = Stiftstil::Durchgezogen;
    p.Randfarbe = p.Weiss;
    p.Hintergrundfarbe = p.Weiss;
    SetzeTextausrichtung(k, Waagerecht::Links, Senkrecht::Unten);
}

void SetzePunkt(Zeichenkern& k, int x, int y, int n)
{
    Flaeche& f = Ziel(k);
    const auto nummer = static_cast<std::size_t>(std::clamp(n, 0, 255));
    Nummernebene(f, k.Farben);
    Pixel(f, x, y, Flaechenfarbe(f, k.Farben.Rgb[nummer]), f.NummerVon[nummer]);
}

void SetzeZeile(Zeichenkern& k, int x, int y, std::span<const std::uint8_t> nummern)
{
    Flaeche& f = Ziel(k);
    // Nothing happens outside the surface.
    const qint64 von = std::max<qint64>(x, 0);
    const qint64 bis = std::min<qint64>(qint64{x} + static_cast<qint64>(nummern.size()), f.Bild.width());
    if (y < 0 || y >= f.Bild.height() || von >= bis)
        return;
    std::uint8_t* zahlen = Nummernebene(f, k.Farben) + static_cast<std::size_t>(y) * static_cast<std::size_t>(f.Bild.width());
    QRgb* zeile = reinterpret_cast<QRgb*>(f.Bild.scanLine(y));
    const auto& rgb = k.Farben.Rgb;
    for (qint64 i = von; i < bis; ++i) {
        const std::uint8_t n = nummern[static_cast<std::size_t>(i - x)];
        zeile[i] = Flaechenfarbe(f, rgb[n]);
        zahlen[i] = f.NummerVon[n];
    }
    const QRect teil(static_cast<int>(von), y, static_cast<int>(bis - von), 1);
    f.Geaendert |= teil;
    if (!f.NummernOffen.isEmpty())
        f.NummernOffen -= teil;
}

int LiesPunkt(const Zeichenkern& k, int x, int y)
{
    Q_ASSERT(k.Zeichenflaeche);
    const QImage& bild = k.Zeichenflaeche->Bild;
    // Outside the surface no palette colour can match.
    if (!bild.valid(x, y))
        return 255;
    // Surfaces loaded from elsewhere may carry any alpha byte; the palette's is always 0xff.
    const QRgb farbe = reinterpret_cast<const QRgb*>(bild.constScanLine(y))[x] | 0xFF000000u;
    return FarbnummerVon(k.Farben, farbe);
}

const std::uint8_t* Farbnummern(Zeichenkern& k, const QRect& bereich)
{
    Flaeche& f = Ziel(k);
    std::uint8_t* nummern = Nummernebene(f, k.Farben);
    const QRegion offen = f.NummernOffen & (bereich & f.Bild.rect());
    const auto breite = static_cast<std::size_t>(f.Bild.width());
    for (const QRect& r : offen)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                nummern[static_cast<std::size_t>(y) * breite + static_cast<std::size_t>(x)] =
                    static_cast<std::uint8_t>(LiesPunkt(k, x, y));
    f.NummernOffen -= offen;
    return nummern;
}

void Linie(Zeichenkern& k, int x1, int y1, int x2, int y2, int n)
{
    Flaeche& f = Ziel(k);
    Nummernebene(f, k.Farben);
    Strecke(f, x1, y1, x2, y2, Flaechenfarbe(f, k.Farben.Rgb[n]), f.NummerVon[static_cast<std::size_t>(n)]);
}

void SetzeFuellung(Zeichenkern& k, int helligkeit, int n, int rand)
{
    Palette& p = k.Farben;
    // Brightness up to 222 scales the colour; above, the colour is taken whole.
    // A negative brightness would spill into the neighbouring components: it gives black.
    const double h = std::clamp(std::nearbyint(helligkeit * 1.15), 0.0, 255.0);
    const QRgb farbe = p.Rgb[n];
    const auto anteil = [h](int komponente) { return static_cast<int>(std::nearbyint(komponente / 255.0 * h)); };
    p.Fuellfarbe = AlsFarbwert(qRgb(anteil(qRed(farbe)), anteil(qGreen(farbe)), anteil(qBlue(farbe))));
    p.Randstil = rand == n ? Stiftstil::Unsichtbar : Stiftstil::Durchgezogen;
    p.Randfarbe = rand;
}

void Rechteck(Zeichenkern& k, int x, int y, int breite, int hoehe)
{
    Flaeche& f = Ziel(k);
    const Palette& p = k.Farben;
    Fuelle(f, p, QRect(x, y, breite, hoehe), Flaechenfarbe(f, AlsRgb(p.Fuellfarbe)));
    // Without a border the rectangle is its fill alone.
    if (p.Randstil != Stiftstil::Durchgezogen)
        return;
    // The border runs one column and one row beyond the fill.
    const QRgb rand = Flaechenfarbe(f, p.Rgb[p.Randfarbe]);
    Nummernebene(f, p);
    const std::uint8_t randnummer = f.NummerVon[static_cast<std::size_t>(p.Randfarbe)];
    const int r = x + breite, u = y + hoehe;
    Strecke(f, x, y, r, y, rand, randnummer);
    Strecke(f, r, y, r, u, rand, randnummer);
    Strecke(f, r, u, x, u, rand, randnummer);
    Strecke(f, x, u, x, y, rand, randnummer);
}

void GrafikLoeschen(Zeichenkern& k)
{
    // Always the whole screen size, whatever the window's size.
    Fuelle(Ziel(k), k.Farben, QRect(0, 0, k.Bildschirmbreite, k.Bildschirmhoehe), Fensterfarbe);
}

} // namespace lk
