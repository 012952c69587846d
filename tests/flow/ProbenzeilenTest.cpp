// The probe's rows say in words where the Doppler shift moved the light out of sight.

#include <gtest/gtest.h>

#include "flow/Probenzeilen.h"

namespace lk::test {
namespace {

QString Zeile(const QList<Probenzeile>& zeilen, const char* schluessel)
{
    for (const Probenzeile& z : zeilen)
        if (QLatin1String(z.Schluessel) == QLatin1String(schluessel))
            return Wertetext(z.Wert, 1);
    return {};
}

// Visible is 380–780 nm; beyond either end the received light is named.
TEST(Probenzeilen, LightShiftedOutOfSightIsNamed)
{
    const struct {
        double Empfangen;
        Sprache Wahl;
        const char* Wort;
    } faelle[] = {
        {379.9, Sprache::Deutsch, "ultraviolett, unsichtbar"}, {379.9, Sprache::Englisch, "ultraviolet, invisible"},
        {380.0, Sprache::Englisch, "visible"},                 {780.0, Sprache::Deutsch, "sichtbar"},
        {780.1, Sprache::Deutsch, "infrarot, unsichtbar"},     {1200, Sprache::Englisch, "infrared, invisible"},
    };
    for (const auto& fall : faelle) {
        Strahlprobe p;
        p.Ziel = Strahlziel::PortraitVorn;
        p.Dopplerfaktor = 600 / fall.Empfangen;
        p.Ausgesandtwellenlaenge = 600;
        p.Empfangswellenlaenge = fall.Empfangen;
        EXPECT_EQ(Zeile(Probenzeilen(p, {1, 1}, fall.Wahl), "light_received"), QLatin1String(fall.Wort))
            << fall.Empfangen;
    }
    // Without a wavelength (black and white, no Doppler shift) there is no such row.
    Strahlprobe grau;
    grau.Ziel = Strahlziel::Boden;
    EXPECT_TRUE(Zeile(Probenzeilen(grau, {1, 1}, Sprache::Deutsch), "light_received").isEmpty());
}

} // namespace
} // namespace lk::test
