#include "Eingabe.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace lk {

namespace {

bool IstZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int Hexziffer(QChar c)
{
    if (IstZiffer(c))
        return c.unicode() - u'0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - u'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads the text from position i on; positions in the results are 1-based.
struct Leser {
    const QString& text;
    qsizetype i = 0;

    bool Ende() const { return i >= text.size(); }
    QChar Zeichen() const { return Ende() ? QChar() : text[i]; }
    bool Ist(char c) const { return Zeichen() == QLatin1Char(c); }
    int Position() const { return static_cast<int>(i + 1); }
    void Leerzeichen()
    {
        while (Ist(' '))
            ++i;
    }
    bool Vorzeichen()
    {
        if (!Ist('+') && !Ist('-'))
            return false;
        ++i;
        return true;
    }
    // Length of the hexadecimal prefix at the current position, 0 for none.
    int Hexvorsilbe() const
    {
        if (Ist('$') || Ist('x') || Ist('X'))
            return 1;
        if (Ist('0') && i + 1 < text.size() && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X')))
            return 2;
        return 0;
    }
    qsizetype Ziffern()
    {
        const qsizetype anfang = i;
        while (IstZiffer(Zeichen()))
            ++i;
        return i - anfang;
    }
};

// All 32 bits; returns the error position, 0 when the digits run to the end.
int Hexadezimal(Leser& l, int& wert)
{
    std::uint64_t summe = 0;
    // A prefix needs at least one digit.
    if (l.Ende() || Hexziffer(l.Zeichen()) < 0)
        return l.Position();
    for (int z = Hexziffer(l.Zeichen()); z >= 0; z = Hexziffer(l.Zeichen())) {
        summe = summe * 16 + static_cast<std::uint64_t>(z);
        if (summe > 0xFFFFFFFFu)
            return l.Position();
        ++l.i;
    }
    // Nothing may follow the digits.
    if (!l.Ende())
        return l.Position();
    wert = static_cast<int>(static_cast<std::uint32_t>(summe));
    return 0;
}

// -2147483648 ... 2147483647; returns the error position, 0 when the digits run to the end.
int Dezimal(Leser& l, int& wert)
{
    const bool negativ = l.Ist('-');
    l.Vorzeichen();
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    std::int64_t summe = 0;
    if (!IstZiffer(l.Zeichen()))
        return l.Position();
    while (IstZiffer(l.Zeichen())) {
        summe = summe * 10 + (l.Zeichen().unicode() - u'0');
        if (summe > grenze)
            return l.Position();
        ++l.i;
    }
    if (!l.Ende())
        return l.Position();
    wert = static_cast<int>(negativ ? -summe : summe);
    return 0;
}

// Whether a number that from_chars found out of range lies beyond the largest
// value rather than below the smallest: the decimal exponent of its first
// significant digit decides ("123.4e5" 7, "0.05" -2).
bool Zugross(std::string_view zahl)
{
    const std::size_t e = zahl.find_first_of("eE");
    const std::string_view mantisse = zahl.substr(0, e);
    const std::size_t erste = mantisse.find_first_of("123456789");
    // Zero is in range whatever its exponent.
    if (erste == std::string_view::npos)
        return false;
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const long long stelle = erste < punkt ? static_cast<long long>(punkt - erste) - 1
                                           : -static_cast<long long>(erste - punkt);

    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view teil = zahl.substr(e + 1);
        const bool negativ = !teil.empty() && teil.front() == '-';
        if (!teil.empty() && (teil.front() == '-' || teil.front() == '+'))
            teil.remove_prefix(1);
        // Saturated far beyond any range, so that no digit string overflows it.
        for (const char ziffer : teil)
            exponent = std::min(exponent * 10 + (ziffer - '0'), 1'000'000'000LL);
        if (negativ)
            exponent = -exponent;
    }
    return stelle + exponent > 0;
}

} // namespace

void TextZuInteger(const QString& text, int& wert, int& fehlerposition)
{
    wert = 0;
    Leser l{text};
    l.Leerzeichen();
    // Blanks with nothing behind them (or an empty text) stop too early.
    if (l.Ende()) {
        fehlerposition = l.Position();
        return;
    }
    if (const int vorsilbe = l.Hexvorsilbe(); vorsilbe > 0) {
        l.i += vorsilbe;
        fehlerposition = Hexadezimal(l, wert);
        return;
    }
    fehlerposition = Dezimal(l, wert);
}

void TextZuReal(const QString& text, double& wert, int& fehlerposition)
{
    wert = 0;
    Leser l{text};
    l.Leerzeichen();
    const qsizetype anfang = l.i;
    l.Vorzeichen();
    qsizetype mantisse = l.Ziffern();
    if (l.Ist('.')) {
        ++l.i;
        mantisse += l.Ziffern();
    }
    // A number needs a digit before or after its point.
    if (mantisse == 0) {
        fehlerposition = l.Position();
        return;
    }
    if (l.Ist('E') || l.Ist('e')) {
        ++l.i;
        l.Vorzeichen();
        if (l.Ziffern() == 0) {
            fehlerposition = l.Position();
            return;
        }
    }
    if (!l.Ende()) {
        fehlerposition = l.Position();
        return;
    }

    // Only ASCII is left; from_chars takes no plus sign.
    QByteArray zahl = text.mid(anfang).toLatin1();
    if (zahl.startsWith('+'))
        zahl.remove(0, 1);
    const std::string_view ziffern(zahl.constData(), static_cast<std::size_t>(zahl.size()));
    // Straight to double: from_chars rounds correctly, a detour through a wider
    // type would round twice.
    double zahlwert = 0;
    const auto ergebnis = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), zahlwert);
    if (ergebnis.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double the number is not taken: its last character is the one too many.
        if (Zugross(ziffern)) {
            fehlerposition = static_cast<int>(text.size());
            return;
        }
        // Too small for any double: 0, kept with its sign.
        zahlwert = zahl.startsWith('-') ? -0.0 : 0.0;
    }
    wert = zahlwert;
    fehlerposition = 0;
}

std::optional<double> RealAusAntwort(const QString& antwort)
{
    double wert = 0;
    int fehlerposition = 0;
    TextZuReal(QString(antwort).replace(QLatin1Char(','), QLatin1Char('.')), wert, fehlerposition);
    if (fehlerposition != 0)
        return std::nullopt;
    return wert;
}

std::optional<int> GanzzahlAusAntwort(const QString& antwort)
{
    int wert = 0;
    int fehlerposition = 0;
    TextZuInteger(antwort, wert, fehlerposition);
    if (fehlerposition != 0)
        return std::nullopt;
    return wert;
}

void Klingeln(Zeichenkern& k, const Oberflaeche& fenster)
{
    Schreibe(k, QString(QChar(7)), fenster.Grafikbreite());
}

void ZeichenEingabe(Oberflaeche& fenster, const QString& frage, QChar& zeichen)
{
    QString antwort = zeichen.isNull() ? QString() : QString(zeichen);
    fenster.StringEingabe(frage, antwort);
    // An empty answer keeps the preset letter.
    if (!antwort.isEmpty())
        zeichen = antwort.back();
}

void RealEingabe(Oberflaeche& fenster, Zeichenkern& k, const QString& frage, QString& antwort, double& wert)
{
    for (;;) {
        fenster.StringEingabe(frage, antwort);
        if (const std::optional<double> zahl = RealAusAntwort(antwort)) {
            wert = *zahl;
            return;
        }
        Klingeln(k, fenster);
    }
}

void IntegerEingabe(Oberflaeche& fenster, Zeichenkern& k, const QString& frage, QString& antwort, int& wert)
{
    for (;;) {
        fenster.StringEingabe(frage, antwort);
        if (const std::optional<int> zahl = GanzzahlAusAntwort(antwort)) {
            wert = *zahl;
            return;
        }
        Klingeln(k, fenster);
    }
}

} // namespace lk
