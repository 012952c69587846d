// The row's vectors against the pixel-by-pixel reference: for every instruction
// set this build compiled and this processor runs, each in turn, every pixel of
// the fingerprinted scenes' frames and of a few scenes at the edges.

#include <gtest/gtest.h>
#include <hwy/highway.h>
#include <hwy/targets.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "flow/Abdruckszenen.h"
#include "flow/Ablaufumgebung.h"
#include "renderer/Szene.h"

namespace lk {
namespace {

using test::Szenenart;

// A scene of the matrix, with answers changed for an edge.
struct Fall {
    std::string Name;
    Szenenart Art;
    Antwort3 Geschwindigkeit;  // empty: the matrix's
    QString Brennweite;        // empty: the default
};

std::vector<Fall> Faelle()
{
    std::vector<Fall> faelle;
    for (const Szenenart& a : test::Matrix())
        faelle.push_back({test::Name(a), a, {}, {}});
    const Szenenart relativ{true, true, false, true, false, true, false};
    const Szenenart klassisch{false, true, false, true, false, true, false};
    const Szenenart portrait{true, false, true, true, true, true, false};
    // Nearly the speed of light: the brightest searchlight, the reddest shift.
    faelle.push_back({"RelKameraFastLicht", relativ, {"-0.999999", "0", "0"}, {}});
    faelle.push_back({"RelPortraitFastLicht", portrait, {"0.3", "0.95", "0.01"}, {}});
    faelle.push_back({"KlassKameraFastLicht", klassisch, {"-0.99", "0.1", "0"}, {}});
    // A camera at rest: a classical floor then asks for the speed of light along each ray.
    faelle.push_back({"KlassKameraRuhend", klassisch, {"0", "0", "0"}, {}});
    // A focal length of 0: the centre column's direction has no length.
    faelle.push_back({"RelKameraBrennweiteNull", relativ, {}, QStringLiteral("0")});
    return faelle;
}

void PrintTo(const Fall& f, std::ostream* aus) { *aus << f.Name; }

// Restores the processor's own instruction sets however the test ends.
struct Zielwahl {
    explicit Zielwahl(std::int64_t ziel) { hwy::SetSupportedTargetsForTest(ziel); }
    ~Zielwahl() { hwy::SetSupportedTargetsForTest(0); }
    Zielwahl(const Zielwahl&) = delete;
    Zielwahl& operator=(const Zielwahl&) = delete;
};

class Vektorzeile : public test::Ablauf, public ::testing::WithParamInterface<Fall> {
protected:
    // Every row of the frame at ort, one after the other.
    std::vector<std::uint8_t> Bild(Rechenweg weg, const Bildort& ort) const
    {
        const Szene& s = p.Szenerie;
        const Bildlage lage = BildBeginnen(s, p.Parameter.Werte, ort);
        const Bildauftrag auftrag{s, lage, p.Parameter.Werte, p.Portrait};
        Zeilenrechner rechner(weg);
        std::vector<std::uint8_t> bild;
        for (int zeile = s.Bild.Oben; zeile <= s.Bild.Unten; ++zeile) {
            const auto nummern = rechner.Faerben(auftrag, zeile);
            bild.insert(bild.end(), nummern.begin(), nummern.end());
        }
        return bild;
    }
};

TEST_P(Vektorzeile, EveryInstructionSetGivesTheReferencePixels)
{
    const Fall& f = GetParam();
    test::Beantworten(p.Parameter, f.Art);
    if (!f.Geschwindigkeit.X.isEmpty())
        p.Parameter.AntwortGeschwindigkeit = f.Geschwindigkeit;
    if (!f.Brennweite.isEmpty())
        p.Parameter.AntwortBrennweite = f.Brennweite;
    Starten();
    ASSERT_TRUE(p.Lauf.BerechnungLaeuft);

    const std::vector<std::int64_t> ziele = hwy::SupportedAndGeneratedTargets();
    ASSERT_FALSE(ziele.empty());
    const int breite = p.Szenerie.Bild.Breite();
    Bildort ort = ErsterBildort(p.Szenerie);
    for (int bildnummer = 0; bildnummer < 3; ++bildnummer) {
        const std::vector<std::uint8_t> referenz = Bild(Rechenweg::Einzeln, ort);
        for (const std::int64_t ziel : ziele) {
            const Zielwahl wahl(ziel);
            const std::vector<std::uint8_t> bild = Bild(Rechenweg::Vektoren, ort);
            ASSERT_EQ(bild.size(), referenz.size());
            std::size_t abweichend = 0, erster = 0;
            for (std::size_t i = bild.size(); i-- > 0;)
                if (bild[i] != referenz[i]) {
                    ++abweichend;
                    erster = i;
                }
            EXPECT_EQ(abweichend, 0u) << hwy::TargetName(ziel) << ", frame " << bildnummer << ": first at row "
                                      << erster / breite << ", column " << erster % breite << ": "
                                      << int(bild[erster]) << " instead of " << int(referenz[erster]);
        }
        ort = NaechsterBildort(ort, p.Szenerie, p.Parameter.Werte);
    }
}

INSTANTIATE_TEST_SUITE_P(Szenen, Vektorzeile, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) { return info.param.Name; });

} // namespace
} // namespace lk
