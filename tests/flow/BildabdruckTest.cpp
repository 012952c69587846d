// Fingerprints of finished frames: for a matrix of scenes, every frame's colour
// numbers and the bytes of its GIF file, recorded once and kept. Speed-ups of the
// renderer and the export must leave every one of them as it is.

#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Abdruckszenen.h"
#include "Ablaufumgebung.h"

namespace lk {
namespace {

using test::Enter;
using test::Matrix;
using test::Name;
using test::Szenenart;

// FNV-1a, 64 bits, as 16 hex digits.
class Abdruck {
public:
    // Each byte is first XORed into the low bits and then multiplied by the 64-bit FNV prime,
    // wrapping modulo 2^64 as unsigned arithmetic does. Casting to uint8_t first keeps a negative
    // char from spreading set bits into the high byte. Calls accumulate, so taking "ab" in one
    // call or in two calls gives the same value.
    void Nimm(const char* daten, std::size_t laenge)
    {
        for (std::size_t i = 0; i < laenge; ++i) {
            wert_ ^= static_cast<std::uint8_t>(daten[i]);
            wert_ *= 0x100000001B3u;
        }
    }
    // Prints exactly 16 lowercase hex digits, zero-padded. For example, a value of 0xAB prints as
    // "00000000000000ab", and the 17-byte buffer leaves room for the terminator.
    std::string Hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(wert_));
        return text;
    }

private:
    // The FNV-1a 64-bit offset basis. Every fingerprint starts from it before any byte is taken.
    std::uint64_t wert_ = 0xCBF29CE484222325u;
};

// Expected fingerprints: per frame "colour numbers:GIF bytes", frames separated by blanks.
const std::map<std::string, std::string>& Erwartet()
{
    // Keys are the scene names produced by Name. Entries ending in Gross or Einzelbild hold one
    // frame, and those ending in Klein hold three. The test compares the whole string, so a
    // changed frame count fails just as a changed byte does.
    static const std::map<std::string, std::string> tabelle = {
        {"KlassKameraFarbigDopplerGeradeGross", "ab8a358d1ed711e4:0ce2f14e923ad929"},
        {"KlassKameraFarbigDopplerGeradeKlein", "5f5d93e8c7aeb120:13b0c5bb53b35228 68054ef8903a584c:4c8012bcfba951d0 9b579c131040814c:b633f500e3fe7ebf"},
        {"KlassKameraFarbigDopplerNachgefuehrtGross", "faed4f0af827786e:23b7f4135b84c100"},
        {"KlassKameraFarbigDopplerNachgefuehrtKlein", "617ac465fb33d1ac:c4c7b2639b4981d5 a8936313e076dee2:aecdeb2ef8606bf0 451724a970944d6c:cad4f18cf5d4309c"},
        {"KlassKameraFarbigOhneDopplerGeradeGross", "30775a1f55aafba4:0b79d9564bb7bf9c"},
        {"KlassKameraFarbigOhneDopplerGeradeKlein", "2919f4c189778931:7f67552f8eac102c cc42410087befd07:71c105d3eb2403cb 387faa835c4f0802:7faecd064ca69976"},
        {"KlassKameraFarbigOhneDopplerNachgefuehrtGross", "22ab0520727a4002:688656bf290146b5"},
        {"KlassKameraFarbigOhneDopplerNachgefuehrtKlein", "d622bee2683de107:a8f9f829026c555a 183203c90716bbff:796535eb14d89e67 6b95532c9da48641:ac2af71e38b67b45"},
        {"KlassKameraSchwarzweissDopplerGeradeGross", "a23cf7e17323ec15:996a4c607ffefd4d"},
        {"KlassKameraSchwarzweissDopplerGeradeKlein", "8c1223b6ab6c9cb7:1a908a8b060cf451 4153e4250ec27b51:a9b138c7fafa4d5a a1911a7a09f6190d:aecf215daea96ab0"},
        {"KlassKameraSchwarzweissDopplerNachgefuehrtGross", "a1b1cfece25ef662:12ef89b729d2326d"},
        {"KlassKameraSchwarzweissDopplerNachgefuehrtKlein", "1b75006431d2e963:31a3a5197ae89c19 daf3ca6e363038d2:011ee07b2f39cc96 f2487cfc26ff8f18:0664bda8251498f8"},
        {"KlassKameraSchwarzweissOhneDopplerGeradeGross", "7107a57b6a96c2e1:b169ce35d9086f3a"},
        {"KlassKameraSchwarzweissOhneDopplerGeradeKlein", "f444bb5b08e521e3:89135d79c65e27c8 550b48ce99ee6658:b17a3f64542057e3 19a645371e94e43f:a08035d18bb7d0dc"},
        {"KlassKameraSchwarzweissOhneDopplerNachgefuehrtGross", "4e86d38b1c7e512f:624487c72e152a94"},
        {"KlassKameraSchwarzweissOhneDopplerNachgefuehrtKlein", "87e7505bf8185e72:f1b3501b08bff8d9 d93026ae7a9b7b25:3a52340f761007ea d1f1f9ada4a229f4:5bfb650b642aec25"},
        {"KlassPortraitFarbigDopplerGeradeGross", "c7ad2df8343b11e6:be7a34dc640acf32"},
        {"KlassPortraitFarbigDopplerGeradeKlein", "a1099dff74b1682f:3737d31d95b04348 03aa6e91c2fbd9a2:6858e7ffdf230420 d89f57de1b1ced98:09093bfdeb2ea431"},
        {"KlassPortraitFarbigDopplerNachgefuehrtGross", "192bcc5681558ff7:321438d81ad2862b"},
        {"KlassPortraitFarbigDopplerNachgefuehrtKlein", "fe6dc10323d516e3:086b9760ea7e75d5 8bcc18cc70f0ff9c:38efe78ac8b05f35 3c51f9f81cc6cb9d:5512f4603cc67011"},
        {"KlassPortraitFarbigOhneDopplerGeradeGross", "342fb42f16d3d900:67283f7a53d396db"},
        {"KlassPortraitFarbigOhneDopplerGeradeKlein", "e160a8f3dce43e1c:ce5069eb80e41b64 22caee271353fa60:dd4885d6b2217331 4e1aa78ae51507a2:c841e61d8ef737d2"},
        {"KlassPortraitFarbigOhneDopplerNachgefuehrtGross", "96fb28d4f34e9183:81958004798e7fd6"},
        {"KlassPortraitFarbigOhneDopplerNachgefuehrtKlein", "0367377d7b856863:da49d42731dc710b 8c16229a3ddcadc8:dbea055cdf1fe9f1 a9440892ec7dc947:89e611690d198963"},
        {"KlassPortraitSchwarzweissDopplerGeradeGross", "1ba0e0fd375da7b9:e88a9300cc4add78"},
        {"KlassPortraitSchwarzweissDopplerGeradeKlein", "347d7797384f0f45:322073bfc477b635 3ea59fa68923e056:3d4b43dd4239b0fa f4d90ed4ca19cb7f:729b25aad3745b98"},
        {"KlassPortraitSchwarzweissDopplerNachgefuehrtGross", "4ce597ce01946d7a:f21e304b8bda10ec"},
        {"KlassPortraitSchwarzweissDopplerNachgefuehrtKlein", "59b5e936e2268174:a51795b4dc13b2db 3f30469aba9b9566:cc523501172cb3bd 73938e22214158f1:6049bb8ba0f2a7a0"},
        {"KlassPortraitSchwarzweissOhneDopplerGeradeGross", "14cb44eafbc2dc03:1634fe32af6d8b42"},
        {"KlassPortraitSchwarzweissOhneDopplerGeradeKlein", "7155939ffbc58967:41db15351a8a42e2 0851394c49197a34:6c26aa6fc462aa84 fada21b95e5a7d4c:547b675064c41bca"},
        {"KlassPortraitSchwarzweissOhneDopplerNachgefuehrtGross", "fea6401a17e6cab7:e9c1ae4b4bb063dd"},
        {"KlassPortraitSchwarzweissOhneDopplerNachgefuehrtKlein", "f56daa92eb66c7d9:47836803c98b03b4 2c948b34265a7f52:0a9bc626d9758ef0 c2c2e17062251367:7e8e3b4aaa5f63ed"},
        {"RelKameraFarbigDopplerGeradeGross", "2124d923a4521272:8b60c4854e1dc1ee"},
        {"RelKameraFarbigDopplerGeradeKlein", "8cc7008187b4bbb6:34733cf24c47978a b9fa9a23b27978f8:a297c68158453e00 619b61c51ec20448:6554b06da6d88453"},
        {"RelKameraFarbigDopplerNachgefuehrtGross", "03cb70a4ea3a5944:ca6b7e0092b08fb7"},
        {"RelKameraFarbigDopplerNachgefuehrtKlein", "5f82193d4c5c95ef:807f14c785bd1167 bc6864fd20a0d963:7e893839c6319ea8 24da91560779fd91:e5b23b56a3b67159"},
        {"RelKameraFarbigOhneDopplerGeradeEinzelbild", "8e305c94151fd040:81f8f34e126d1f32"},
        {"RelKameraFarbigOhneDopplerGeradeGross", "5501f06370e6fc7e:0726da14bfbfdc5f"},
        {"RelKameraFarbigOhneDopplerGeradeKlein", "5820b30b370042bb:602c015c4e6a8da4 25af8fb2b948c632:c12794483936b7ab 13f5c003cf5c83e2:e1fc4a84537cbae3"},
        {"RelKameraFarbigOhneDopplerNachgefuehrtGross", "2ea81ece72c3e7eb:2f6a566ce4e6ce00"},
        {"RelKameraFarbigOhneDopplerNachgefuehrtKlein", "80c850c5bfdb675d:6261f317a0f517f2 0668946ffe6ff323:845835ac0c501cfb b72172d15bfc7dbc:70c2c3eb8a438036"},
        {"RelKameraSchwarzweissDopplerGeradeGross", "210d92296ea31f93:2a392283aaf479ad"},
        {"RelKameraSchwarzweissDopplerGeradeKlein", "20e8d049e99b870b:e8bf20485483ceae e073937eb820af8b:1bb50c0d2b1b55b7 a6bb8a55920a8217:cb9033592980f292"},
        {"RelKameraSchwarzweissDopplerNachgefuehrtGross", "4b0119dfb2a907ef:2d2134b81fd2bf39"},
        {"RelKameraSchwarzweissDopplerNachgefuehrtKlein", "f8de332c2da91a33:e621e1e2c6412af0 3839ebb7e58fd434:21f8377089fb0992 db609b0b38dd7161:429b3eff21e5ed50"},
        {"RelKameraSchwarzweissOhneDopplerGeradeGross", "883dd0424fb182ef:1b872ff61461666d"},
        {"RelKameraSchwarzweissOhneDopplerGeradeKlein", "fe4ce3ecda49f63e:ccc477fb898e28cd 8873df5e2ad6eddf:95c40e22880567e8 0a484b960d7da74b:e05cc8dce55997a2"},
        {"RelKameraSchwarzweissOhneDopplerNachgefuehrtGross", "e2c9dca7cbafe328:f0610589f86953c0"},
        {"RelKameraSchwarzweissOhneDopplerNachgefuehrtKlein", "0ec1dae63b13449e:dda51e64c7bb4170 b745d6e10465b00c:b13b88313951be7e bcb3f95d685c401d:bb992dd628d02970"},
        {"RelPortraitFarbigDopplerGeradeGross", "1abf5244907cbc1a:12fbf7624136dfc4"},
        {"RelPortraitFarbigDopplerGeradeKlein", "d77f03901efcbb04:507e7ce069c9fa40 f883b5513d46ada8:812c136914aaa0ef 3ea89c3ff9175289:958890fe422e5c4a"},
        {"RelPortraitFarbigDopplerNachgefuehrtGross", "cb3fa5a256095207:079048bc8657bc19"},
        {"RelPortraitFarbigDopplerNachgefuehrtKlein", "d0efb319fe59a7bd:579740c07d85bb51 3eff58dcaf750c76:f36d5a91fb30170a 6c054280b799602f:ee5dbe0cc3f77944"},
        {"RelPortraitFarbigOhneDopplerGeradeGross", "82e0faaaa9fb319f:e5f04a48a9af0e04"},
        {"RelPortraitFarbigOhneDopplerGeradeKlein", "f6772c8c9d22d5d9:3c640a238b4e6df1 cc1cc3aff2b4b052:45ccee4c40d2347a 1a0faf81ace4d8cd:f444760be227ac08"},
        {"RelPortraitFarbigOhneDopplerNachgefuehrtGross", "a77dbfcc66b2dd22:fb56092d5461d7ce"},
        {"RelPortraitFarbigOhneDopplerNachgefuehrtKlein", "6a5777ef0e47814c:f996193f7ef41fc0 89eef0c35bb6be2d:fb5794ce2e23aa55 75efd65de3b9cd94:7b9eccb60cd90500"},
        {"RelPortraitSchwarzweissDopplerGeradeGross", "439b93f4d7a50aee:75176b80937515f2"},
        {"RelPortraitSchwarzweissDopplerGeradeKlein", "f5145b2fc13c83f2:c1f72fc13ca2840c d3d307ba3e65daad:0b5b46d3e785aaba 2e761a5c4290193a:cbc4cfd137bd6fc9"},
        {"RelPortraitSchwarzweissDopplerNachgefuehrtEinzelbild", "953d2712e49ea8d2:244eca3be168dab2"},
        {"RelPortraitSchwarzweissDopplerNachgefuehrtGross", "f2422f24ff1a9823:c95f131f44c6e283"},
        {"RelPortraitSchwarzweissDopplerNachgefuehrtKlein", "6f6da758d95a3bdc:68395c71a9121077 b57a9721602e5472:2889ce44dd9f7811 8b6c8562d1717d03:2f0aad55a7333595"},
        {"RelPortraitSchwarzweissOhneDopplerGeradeGross", "76a36f825a92aee2:80d236ed4b3e88d1"},
        {"RelPortraitSchwarzweissOhneDopplerGeradeKlein", "70d55f7f200a970a:c50a56c8cb8bf0ff 6f42874c0d54417c:1e0e84c825ba0214 98e3a0b48d3f7ad4:854fcb25caed2358"},
        {"RelPortraitSchwarzweissOhneDopplerNachgefuehrtGross", "69bf111f3a8e04f4:42687aabb1fa28e8"},
        {"RelPortraitSchwarzweissOhneDopplerNachgefuehrtKlein", "13880eaa00c7c35e:c36933a038417094 11d83d0fb25f18d8:13f737b796079764 a392eed0c6f137e4:643ceacd6347956e"},
    };
    // A function-local static, built once on first use and shared by every test instance.
    return tabelle;
}

// Each scene from Matrix() runs in its own Ablauf fixture, so every instance has a fresh program
// and a fresh temporary directory, with no frame files left over.
class Bildabdruck : public test::Ablauf, public ::testing::WithParamInterface<Szenenart> {
protected:
    // The answers are set before Starten. The empty script then confirms every preset, so the
    // parameters alone decide the scene.
    void Beantworten(const Szenenart& a) { test::Beantworten(p.Parameter, a); }

    // The colour numbers of the picture window as they stand now.
    std::string Farbnummern() const
    {
        // The rectangle's bounds are inclusive. Pixels are taken row by row from top to bottom and
        // left to right within each row, so a change in scan order would also change the
        // fingerprint.
        const Bildrechteck& bild = p.Szenerie.Bild;
        Abdruck a;
        for (int y = bild.Oben; y <= bild.Unten; ++y)
            for (int x = bild.Links; x <= bild.Rechts; ++x) {
                // Only the low eight bits of each colour number enter the fingerprint, one byte
                // per pixel.
                const char n = static_cast<char>(LiesPunkt(p.Kern, x, y));
                a.Nimm(&n, 1);
            }
        return a.Hex();
    }

    static std::string Dateibytes(const QString& name)
    {
        QFile datei(name);
        // A failed open is recorded but does not stop the test. The bytes hashed then cannot match
        // the recorded value, so the comparison fails as well.
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = datei.readAll();
        Abdruck a;
        a.Nimm(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return a.Hex();
    }
};

TEST_P(Bildabdruck, EveryFrameKeepsItsColourNumbersAndGifBytes)
{
    // Every test instance is set up from this scene's parameters before the run starts.
    const Szenenart a = GetParam();
    Beantworten(a);
    Starten();
    // Without a running calculation no tick would draw anything, so the checks below would have
    // nothing to measure.
    ASSERT_TRUE(p.Lauf.BerechnungLaeuft);

    std::vector<std::string> farben;
    int ticks = 0;
    // The post-increment caps the loop at 100000 ticks, the same limit BisZumEnde uses.
    while (p.Lauf.BerechnungLaeuft && ticks++ < 100000) {
        // The row is read before the tick, so the fingerprint is taken right after the tick that
        // began on the picture's bottom row. That gives one fingerprint per frame that reaches its
        // last row.
        const bool letzteZeile = p.Treiber.Bildzeile == p.Szenerie.Bild.Unten;
        Ticken();
        if (letzteZeile)
            farben.push_back(Farbnummern());
    }
    // A single picture is saved under Bildname. An animation leaves numbered GIF files, which sort
    // by name into the same order as farben.
    const QStringList dateien = a.Einzelbild ? QStringList{p.Parameter.Bildname} : Gifdateien();
    // Each fingerprinted frame needs its file. This assertion stops the test before an uneven
    // count could index past either list.
    ASSERT_EQ(dateien.size(), farben.size());

    std::string ist;
    for (qsizetype i = 0; i < dateien.size(); ++i)
        ist += (i > 0 ? " " : "") + farben[static_cast<std::size_t>(i)] + ":" + Dateibytes(dateien[i]);
    const auto erwartet = Erwartet().find(Name(a));
    // For a missing scene, and on a mismatch below, the message prints a complete table line with
    // the measured value. After a deliberate change to the output, that line can replace the old
    // entry in Erwartet.
    ASSERT_NE(erwartet, Erwartet().end()) << "        {\"" << Name(a) << "\", \"" << ist << "\"},";
    EXPECT_EQ(ist, erwartet->second) << "        {\"" << Name(a) << "\", \"" << ist << "\"},";
}

// Each instance is named by the same Name used as the table key, so test names and table keys
// match.
INSTANTIATE_TEST_SUITE_P(Szenen, Bildabdruck, ::testing::ValuesIn(Matrix()),
                         [](const ::testing::TestParamInfo<Szenenart>& info) { return Name(info.param); });

} // namespace
} // namespace lk
