/*
 * Lays out and draws text for the drawing kernel: numbers become locale-free, right-aligned
 * strings, and strings are placed by the kernel's alignment and painted opaque onto the current
 * surface. A text cursor in Zeichenkern::Text moves right by each text's width or down by
 * Zeilenhoehe, both measured on "T" by MissTextzelle. After any font change, SetzeSchriftgroesse
 * or MissTextzelle must run so that the cursor steps match the font.
 */
#include "Zeichenkern.h"

#include <QFontMetrics>
#include <QPainter>
#include <charconv>
#include <cmath>

#include "Dateien.h"

namespace lk {

namespace {

// Locale-free fixed-point text of wert; adding 0.0 turns a negative zero into "0".
QString Festkomma(double wert, int dezimalen)
{
    // The largest double written in fixed notation has 309 digits before the point, so 400 chars
    // leave room for the sign and the decimals.
    char puffer[400];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, wert + 0.0, std::chars_format::fixed, dezimalen);
    // to_chars writes no terminating zero; ptr marks the end of the digits written.
    return QString::fromLatin1(puffer, ergebnis.ptr - puffer);
}

// Right-aligned in breite places; a longer text is kept whole.
QString Rechtsbuendig(const QString& text, int breite)
{
    // For example, "3.14" in 6 places becomes "  3.14".
    return text.size() >= breite ? text : QString(breite - text.size(), QLatin1Char(' ')) + text;
}

int Links(int x, int breite, Waagerecht ausrichtung)
{
    switch (ausrichtung) {
    // Integer division: x = 100 with breite = 41 gives a left edge of 80.
    case Waagerecht::Mitte: return x - breite / 2;
    case Waagerecht::Rechts: return x - breite;
    case Waagerecht::Links: break;
    }
    return x;
}

int Oben(int y, int hoehe, Senkrecht ausrichtung)
{
    switch (ausrichtung) {
    case Senkrecht::Mitte: return y - hoehe / 2;
    case Senkrecht::Oben: return y;
    case Senkrecht::Unten: break;
    }
    // Unten: y is the bottom edge, so the top lies hoehe above it.
    return y - hoehe;
}

// Text drawn opaque: its cell in the background colour, then the glyphs without antialiasing.
void ZeichneText(Flaeche& f, const QPoint& ecke, const QString& text, QRgb hintergrund)
{
    const QFontMetrics masse(f.Schrift);
    const QRect zelle(ecke, QSize(masse.horizontalAdvance(text), masse.height()));
    QPainter maler(&f.Bild);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    maler.setFont(f.Schrift);
    // The cell is filled before the glyphs so they land on the background; both colours go through
    // Flaechenfarbe, so a monochrome surface keeps only black and white.
    maler.fillRect(zelle, QColor(Flaechenfarbe(f, hintergrund)));
    maler.setPen(QColor(Flaechenfarbe(f, f.Schriftfarbe)));
    // drawText takes the baseline, which lies ascent below the cell's top.
    const QPoint grundlinie(ecke.x(), ecke.y() + masse.ascent());
    maler.drawText(grundlinie, text);
    // Some glyphs reach beyond their advance.
    MarkiereGeaendert(f, zelle | masse.boundingRect(text).translated(grundlinie));
}

} // namespace

QString ZahlAlsText(double wert, Zahlformat format)
{
    const int w = format.Stellen;
    const int d = format.Nachkomma;
    // With Ortsformat {2, 2}, 3.14159 gives "3.14" right-aligned in 6 places: "  3.14".
    if (d >= 1)
        return Rechtsbuendig(Festkomma(wert, d), w + d + 2);
    // nearbyint rounds by the current rounding mode; under the default, 2.5 gives "2".
    return Rechtsbuendig(Festkomma(std::nearbyint(wert), 0), w);
}

void SetzeTextausrichtung(Zeichenkern& k, Waagerecht waagerecht, Senkrecht senkrecht)
{
    k.Text.AusrichtungWaagerecht = waagerecht;
    k.Text.AusrichtungSenkrecht = senkrecht;
}

void SetzeHintergrundfarbe(Zeichenkern& k, int n)
{
    k.Farben.Hintergrundfarbe = n;
}

void SchreibeText(Zeichenkern& k, int x, int y, const QString& text, int n)
{
    Flaeche& f = *k.Zeichenflaeche;
    const int w = Textbreite(f.Schrift, text);
    const int h = Texthoehe(f.Schrift, text);
    // The font colour stays for later text.
    f.Schriftfarbe = k.Farben.Rgb[n];
    const QPoint ecke(Links(x, w, k.Text.AusrichtungWaagerecht), Oben(y, h, k.Text.AusrichtungSenkrecht));
    ZeichneText(f, ecke, text, k.Farben.Rgb[k.Farben.Hintergrundfarbe]);
}

void SetzeTextcursor(Zeichenkern& k, int x, int y)
{
    k.Text.TextcursorX = x;
    k.Text.TextcursorY = y;
}

void Schreibe(Zeichenkern& k, const QString& text, int grafikbreite)
{
    Textausgabe& t = k.Text;
    const int w = Textbreite(k.Zeichenflaeche->Schrift, text);
    // A new line when the text would end beyond the drawing area; no limit at the bottom.
    if (grafikbreite < t.TextcursorX + w) {
        // A wrapped line starts one "T" width from the left edge, not at 0.
        t.TextcursorX = t.Zeichenbreite;
        t.TextcursorY += t.Zeilenhoehe;
    }
    // The text is placed at one line height below the cursor's y, whereas SchreibeZeile places it
    // at the cursor's y itself.
    SchreibeText(k, t.TextcursorX, t.TextcursorY + t.Zeilenhoehe, text, k.Farben.Schwarz);
    t.TextcursorX += w;
}

void SchreibeZeile(Zeichenkern& k, const QString& text)
{
    Textausgabe& t = k.Text;
    SchreibeText(k, t.TextcursorX, t.TextcursorY, text, k.Farben.Schwarz);
    t.TextcursorX = t.Zeichenbreite;
    // At the screen height the cursor stays, and further lines overwrite the last.
    if (t.TextcursorY < k.Bildschirmhoehe)
        t.TextcursorY += t.Zeilenhoehe;
}

void TextseiteSchreiben(Zeichenkern& k, const QStringList& zeilen, int groesse, int breite, int hoehe)
{
    Flaeche& f = *k.Zeichenflaeche;
    const QFont schrift = f.Schrift;
    // Brightness 255 · 1.15 is clamped to 255, so the fill is pure white, and a border number
    // equal to the fill number makes the border invisible.
    SetzeFuellung(k, 255, k.Farben.Weiss, k.Farben.Weiss);
    Rechteck(k, 0, 0, breite, hoehe);
    f.Schrift.setFamily(QStringLiteral("Courier"));
    f.Schrift.setStyleHint(QFont::TypeWriter);
    SetzeTextausrichtung(k, Waagerecht::Links, Senkrecht::Unten);
    SetzeSchriftgroesse(k, groesse);
    // The cursor is not reset, so the page starts wherever the cursor stands, one empty line down.
    SchreibeZeile(k, QString());
    for (const QString& zeile : zeilen)
        SchreibeZeile(k, zeile);
    // Zeilenhoehe and Zeichenbreite keep the page font's measure.
    f.Schrift = schrift;
}

bool TextdateiSchreiben(Zeichenkern& k, const QString& name, int groesse, int breite, int hoehe)
{
    // Existence is checked first so that a missing file returns false before anything is drawn.
    if (!DateiVorhanden(name))
        return false;
    TextseiteSchreiben(k, Textdateizeilen(name), groesse, breite, hoehe);
    return true;
}

void SetzeSchriftgroesse(Zeichenkern& k, int groesse)
{
    // With groesse 10, PunktInPixel gives 13 pixels.
    k.Zeichenflaeche->Schrift.setPixelSize(PunktInPixel(groesse));
    MissTextzelle(k);
}

void MissTextzelle(Zeichenkern& k)
{
    const QFont& schrift = k.Zeichenflaeche->Schrift;
    // Both measures come from the single glyph "T".
    k.Text.Zeilenhoehe = Texthoehe(schrift, QStringLiteral("T"));
    k.Text.Zeichenbreite = Textbreite(schrift, QStringLiteral("T"));
}

int Textbreite(const QFont& schrift, const QString& text)
{
    return QFontMetrics(schrift).horizontalAdvance(text);
}

// Every text of a font is as high as the font.
int Texthoehe(const QFont& schrift, const QString& /*text*/)
{
    return QFontMetrics(schrift).height();
}

} // namespace lk
