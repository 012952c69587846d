// Fingerprints of finished frames: for a matrix of scenes, every frame's colour
// numbers and the bytes of its GIF file, recorded once and kept. Speed-ups of the
// renderer and the export must leave every one of them as it is.

#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <map>
#include <string>
#include <vector>

#include "Ablaufumgebung.h"

namespace lk {
namespace {

using test::Enter;

struct Szenenart {
    bool Relativistisch = true;
    bool KameraBewegt = true;
    bool Farbig = true;
    bool Doppler = false;
    bool Nachfuehren = false;
    bool Gross = false;
    bool Einzelbild = false;  // a large single picture fills the window
};

std::string Name(const Szenenart& a)
{
    std::string n = a.Relativistisch ? "Rel" : "Klass";
    n += a.KameraBewegt ? "Kamera" : "Portrait";
    n += a.Farbig ? "Farbig" : "Schwarzweiss";
    n += a.Doppler ? "Doppler" : "OhneDoppler";
    n += a.Nachfuehren ? "Nachgefuehrt" : "Gerade";
    n += a.Einzelbild ? "Einzelbild" : a.Gross ? "Gross" : "Klein";
    return n;
}

// FNV-1a, 64 bits, as 16 hex digits.
class Abdruck {
public:
    void Nimm(const char* daten, std::size_t laenge)
    {
        for (std::size_t i = 0; i < laenge; ++i) {
            wert_ ^= static_cast<std::uint8_t>(daten[i]);
            wert_ *= 0x100000001B3u;
        }
    }
    std::string Hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(wert_));
        return text;
    }

private:
    std::uint64_t wert_ = 0xCBF29CE484222325u;
};

// Expected fingerprints: per frame "colour numbers:GIF bytes", frames separated by blanks.
const std::map<std::string, std::string>& Erwartet()
{
    static const std::map<std::string, std::string> tabelle = {
        {"KlassKameraFarbigDopplerGeradeGross", "ab8a358d1ed711e4:0ce2f14e923ad929"},
        {"KlassKameraFarbigDopplerGeradeKlein", "5f5d93e8c7aeb120:13b0c5bb53b35228 68054ef8903a584c:4c8012bcfba951d0 9b579c131040814c:b633f500e3fe7ebf"},
        {"KlassKameraFarbigDopplerNachgefuehrtGross", "faed4f0af827786e:23b7f4135b84c100"},
        {"KlassKameraFarbigDopplerNachgefuehrtKlein", "617ac465fb33d1ac:c4c7b2639b4981d5 a8936313e076dee2:aecdeb2ef8606bf0 451724a970944d6c:cad4f18cf5d4309c"},
        {"KlassKameraFarbigOhneDopplerGeradeGross", "30775a1f55aafba4:0b79d9564bb7bf9c"},
        {"KlassKameraFarbigOhneDopplerGeradeKlein", "2919f4c189778931:7f67552f8eac102c cc42410087befd07:71c105d3eb2403cb 387faa835c4f0802:7faecd064ca69976"},
        {"KlassKameraFarbigOhneDopplerNachgefuehrtGross", "22ab0520727a4002:688656bf290146b5"},
        {"KlassKameraFarbigOhneDopplerNachgefuehrtKlein", "d622bee2683de107:a8f9f829026c555a 183203c90716bbff:796535eb14d89e67 6b95532c9da48641:ac2af71e38b67b45"},
        {"KlassKameraSchwarzweissDopplerGeradeGross", "27d2eed5a581fc5a:a419fd9778895d69"},
        {"KlassKameraSchwarzweissDopplerGeradeKlein", "2cd976626348e232:1a852c101ecafafa b96e33d8c5f057a1:c84040f71bb51162 1d3696ab7eacca3c:7e449e3a73abcbce"},
        {"KlassKameraSchwarzweissDopplerNachgefuehrtGross", "ca60eeb1729cd436:068464438f39ad4c"},
        {"KlassKameraSchwarzweissDopplerNachgefuehrtKlein", "0fded6ff7e8cabb7:761002cb3665ee0f 8c8dae7005ad80e6:61929b290f4b472e a178aeadb648eebc:fdeb3421de2e83a4"},
        {"KlassKameraSchwarzweissOhneDopplerGeradeGross", "8843e3a626329489:86093ce76bc24b29"},
        {"KlassKameraSchwarzweissOhneDopplerGeradeKlein", "6f0b0625b8189c90:c4718e21c95b7bf5 86193dd4e0d9cdcc:e32b7e1948be366e fd78a473b59b2c48:f30ef4952bbf6901"},
        {"KlassKameraSchwarzweissOhneDopplerNachgefuehrtGross", "5c7ef2cd2cdf6561:a8a872286ccbaec2"},
        {"KlassKameraSchwarzweissOhneDopplerNachgefuehrtKlein", "e6121e18dbbd6a11:7bf6e2ee5954395f c408ae0aeb271900:6e1bf026d05b264d d5b7dbe74c2cf00a:646d889f514f94c6"},
        {"KlassPortraitFarbigDopplerGeradeGross", "c7ad2df8343b11e6:be7a34dc640acf32"},
        {"KlassPortraitFarbigDopplerGeradeKlein", "a1099dff74b1682f:3737d31d95b04348 03aa6e91c2fbd9a2:6858e7ffdf230420 d89f57de1b1ced98:09093bfdeb2ea431"},
        {"KlassPortraitFarbigDopplerNachgefuehrtGross", "192bcc5681558ff7:321438d81ad2862b"},
        {"KlassPortraitFarbigDopplerNachgefuehrtKlein", "fe6dc10323d516e3:086b9760ea7e75d5 8bcc18cc70f0ff9c:38efe78ac8b05f35 3c51f9f81cc6cb9d:5512f4603cc67011"},
        {"KlassPortraitFarbigOhneDopplerGeradeGross", "342fb42f16d3d900:67283f7a53d396db"},
        {"KlassPortraitFarbigOhneDopplerGeradeKlein", "e160a8f3dce43e1c:ce5069eb80e41b64 22caee271353fa60:dd4885d6b2217331 4e1aa78ae51507a2:c841e61d8ef737d2"},
        {"KlassPortraitFarbigOhneDopplerNachgefuehrtGross", "96fb28d4f34e9183:81958004798e7fd6"},
        {"KlassPortraitFarbigOhneDopplerNachgefuehrtKlein", "0367377d7b856863:da49d42731dc710b 8c16229a3ddcadc8:dbea055cdf1fe9f1 a9440892ec7dc947:89e611690d198963"},
        {"KlassPortraitSchwarzweissDopplerGeradeGross", "eeeb0738768858ce:ea698e8736e673ab"},
        {"KlassPortraitSchwarzweissDopplerGeradeKlein", "c17ac085e0f41c3a:16c73850a46981ee 1460ff06ac58e3aa:e4ef785885ce39bf 6644dd38637522bb:fe514f6d7153ad15"},
        {"KlassPortraitSchwarzweissDopplerNachgefuehrtGross", "204330e1342edc3d:f8ef6d7cffe84973"},
        {"KlassPortraitSchwarzweissDopplerNachgefuehrtKlein", "36ef5aa804080a22:606a189f3f013116 6efdeb492632b878:f949efde18e9d8c7 8231146fd557addc:70b441c040f4120b"},
        {"KlassPortraitSchwarzweissOhneDopplerGeradeGross", "f3430ae45f4b8821:6cdb4ad3bf5a10a8"},
        {"KlassPortraitSchwarzweissOhneDopplerGeradeKlein", "4a19f0aa583edac7:0384acb3a0dd0f1e 46c768d95d03a073:d0a6089a535eb696 7564c1c95c33cc94:f15bcc516a1a1c05"},
        {"KlassPortraitSchwarzweissOhneDopplerNachgefuehrtGross", "24b63168fc85e03f:212dc3bd3b644e24"},
        {"KlassPortraitSchwarzweissOhneDopplerNachgefuehrtKlein", "3fab8d9b771fe7a0:833b7d0e93b5a0d3 b6730152f7dd51fc:63701a4fb4b2c5ae b7e1502414bb95b4:52355fdbc49f2e36"},
        {"RelKameraFarbigDopplerGeradeGross", "2124d923a4521272:8b60c4854e1dc1ee"},
        {"RelKameraFarbigDopplerGeradeKlein", "8cc7008187b4bbb6:34733cf24c47978a b9fa9a23b27978f8:a297c68158453e00 619b61c51ec20448:6554b06da6d88453"},
        {"RelKameraFarbigDopplerNachgefuehrtGross", "778a8d30740cf983:3749ced188d61b7d"},
        {"RelKameraFarbigDopplerNachgefuehrtKlein", "c20257c7e8e23a1e:608f25c01efc74e9 252977e3873a0778:e60b25ceb899c714 2afedf31c5854637:487251259cdab02b"},
        {"RelKameraFarbigOhneDopplerGeradeEinzelbild", "8e305c94151fd040:81f8f34e126d1f32"},
        {"RelKameraFarbigOhneDopplerGeradeGross", "5501f06370e6fc7e:0726da14bfbfdc5f"},
        {"RelKameraFarbigOhneDopplerGeradeKlein", "5820b30b370042bb:602c015c4e6a8da4 25af8fb2b948c632:c12794483936b7ab 13f5c003cf5c83e2:e1fc4a84537cbae3"},
        {"RelKameraFarbigOhneDopplerNachgefuehrtGross", "1f11edb060386320:3484121b02cc9ef4"},
        {"RelKameraFarbigOhneDopplerNachgefuehrtKlein", "de574eacb9deb88c:c34dc18b3e2b97d5 3599ea835d402e33:a7ba2de3e8da5913 b6d428711ca0e03b:1e82cf3be68e4bdf"},
        {"RelKameraSchwarzweissDopplerGeradeGross", "d5b07f406960aa8a:4b5f529bab584340"},
        {"RelKameraSchwarzweissDopplerGeradeKlein", "039357bf47e5b2a9:697f95afa2953320 182392dd37d4e22c:5994f545f5b4df8a 4fac34c93daaf45a:69b7a26a47585363"},
        {"RelKameraSchwarzweissDopplerNachgefuehrtGross", "ba4e8c49b7cf25b1:93b2b91516153d24"},
        {"RelKameraSchwarzweissDopplerNachgefuehrtKlein", "c13752b4fe1049b8:8e51818b84b59bec e72f85618881045f:f584b27c88925533 f0dbb5622a0de482:0e6e99e0f7136fdf"},
        {"RelKameraSchwarzweissOhneDopplerGeradeGross", "7fbcdbab5ea525ae:894cfe71350c520b"},
        {"RelKameraSchwarzweissOhneDopplerGeradeKlein", "2f2164a445b949ef:6d49076b4458b122 feb5a9e9ae9c36a5:2c4bfa91b0c12853 0cb91cd18daf8fd9:b6a4a79eb045db47"},
        {"RelKameraSchwarzweissOhneDopplerNachgefuehrtGross", "e804abaf075069d8:e0f3ab8718d37fee"},
        {"RelKameraSchwarzweissOhneDopplerNachgefuehrtKlein", "26f8e494331e7111:db2be6d9e78c2512 49eaeed7e4b30c06:56507a84c84ae83e cc6a95b9f82da3b1:01602e2e5cc2e8c2"},
        {"RelPortraitFarbigDopplerGeradeGross", "1abf5244907cbc1a:12fbf7624136dfc4"},
        {"RelPortraitFarbigDopplerGeradeKlein", "d77f03901efcbb04:507e7ce069c9fa40 f883b5513d46ada8:812c136914aaa0ef 3ea89c3ff9175289:958890fe422e5c4a"},
        {"RelPortraitFarbigDopplerNachgefuehrtGross", "9b8eb4c9a0ca8fdb:df4e4ba0360caa9e"},
        {"RelPortraitFarbigDopplerNachgefuehrtKlein", "e37c906412e676c3:16c3c04996bc3bba 5e41d662b143e37e:7b94ac0c31f22dfe 5addd97716214ea9:27a56d91ff8231ae"},
        {"RelPortraitFarbigOhneDopplerGeradeGross", "82e0faaaa9fb319f:e5f04a48a9af0e04"},
        {"RelPortraitFarbigOhneDopplerGeradeKlein", "f6772c8c9d22d5d9:3c640a238b4e6df1 cc1cc3aff2b4b052:45ccee4c40d2347a 1a0faf81ace4d8cd:f444760be227ac08"},
        {"RelPortraitFarbigOhneDopplerNachgefuehrtGross", "0b04c6bd2432d43d:380bd3a6a5645e25"},
        {"RelPortraitFarbigOhneDopplerNachgefuehrtKlein", "0ba20721d5f58663:6c589c8e130053f4 8653727988e5c067:2e79c4f349ec621c f1843fbe5908b6a6:5a0501e78f80ed92"},
        {"RelPortraitSchwarzweissDopplerGeradeGross", "72e67d1765cf1fae:6b467230b36c76e9"},
        {"RelPortraitSchwarzweissDopplerGeradeKlein", "c2cd33b950ec7e98:9c4085b8eb288504 44dddc1b1ad30349:d57282b1fbcb08eb 523265e94c6d26a9:99c91ae18e048d44"},
        {"RelPortraitSchwarzweissDopplerNachgefuehrtEinzelbild", "ff58c80983303919:8b27cf88af213a5c"},
        {"RelPortraitSchwarzweissDopplerNachgefuehrtGross", "5b5371bcbbfde43d:e219d15b57d3f695"},
        {"RelPortraitSchwarzweissDopplerNachgefuehrtKlein", "264547082d57dbee:22df3a30fe4d7ae5 1a68a236c202525b:834b9d4556df720f e6f51fe4504b7f64:8903836ef68cfdf2"},
        {"RelPortraitSchwarzweissOhneDopplerGeradeGross", "b9d0fddc268b94e0:37162b6de2a42f94"},
        {"RelPortraitSchwarzweissOhneDopplerGeradeKlein", "153dfedd3d05899e:35455624ae4801d8 daf69cd8e7291294:5d9a366032ac9027 ce3c7e35e13ada8f:78d5c9e33613fcc4"},
        {"RelPortraitSchwarzweissOhneDopplerNachgefuehrtGross", "d1b895d006dcfe2b:309b0dd205d5c432"},
        {"RelPortraitSchwarzweissOhneDopplerNachgefuehrtKlein", "a8f8f35c612f61a2:7fb34ad926ad8e50 f13f43443ae53c5b:3d80199ce3979f54 c305cfbdeedd8edd:9f234c5edd98400f"},
    };
    return tabelle;
}

std::vector<Szenenart> Matrix()
{
    std::vector<Szenenart> faelle;
    for (const bool relativ : {true, false})
        for (const bool kamera : {true, false})
            for (const bool farbig : {true, false})
                for (const bool doppler : {false, true})
                    for (const bool nachfuehren : {false, true})
                        for (const bool gross : {false, true})
                            faelle.push_back({relativ, kamera, farbig, doppler, nachfuehren, gross, false});
    faelle.push_back({true, true, true, false, false, true, true});
    faelle.push_back({true, false, false, true, true, true, true});
    return faelle;
}

void PrintTo(const Szenenart& a, std::ostream* aus) { *aus << Name(a); }

class Bildabdruck : public test::Ablauf, public ::testing::WithParamInterface<Szenenart> {
protected:
    // The answers of the scene, confirmed at their prompts. A small animation has
    // three frames, a large one its first.
    void Beantworten(const Szenenart& a)
    {
        Parametersatz& par = p.Parameter;
        const auto jaNein = [](bool ja) { return ja ? QChar(u'j') : QChar(u'n'); };
        par.AntwortEinzelbild = jaNein(a.Einzelbild);
        par.AntwortFarbig = jaNein(a.Farbig);
        par.AntwortGross = jaNein(a.Gross);
        par.AntwortRelativ = jaNein(a.Relativistisch);
        par.AntwortKamera = jaNein(a.KameraBewegt);
        par.AntwortDoppler = jaNein(a.Doppler);
        par.AntwortNachfuehren = jaNein(a.Nachfuehren);
        // The turned camera looks at a portrait off the axis that moves sideways too,
        // with an oblique velocity.
        const QString x0 = a.Nachfuehren ? QStringLiteral("-30") : QStringLiteral("-70");
        par.AntwortPortraitort = {x0, a.Nachfuehren ? QStringLiteral("15") : QStringLiteral("0"), QStringLiteral("0")};
        par.AntwortDeltaX = QStringLiteral("10");
        par.AntwortXMax = QString::number(x0.toDouble() + (a.Gross ? -5.0 : 25.0));
        par.AntwortDeltaY = a.Nachfuehren ? QStringLiteral("-2") : QStringLiteral("0");
        par.AntwortYMin = QStringLiteral("-100");
        if (a.KameraBewegt)
            par.AntwortGeschwindigkeit = a.Nachfuehren ? Antwort3{"-0.6", "0.3", "0.2"} : Antwort3{"-0.9", "0", "0"};
        else
            par.AntwortGeschwindigkeit = a.Nachfuehren ? Antwort3{"0.5", "-0.4", "0"} : Antwort3{"0", "0.6", "0"};
    }

    // The colour numbers of the picture window as they stand now.
    std::string Farbnummern() const
    {
        const Bildrechteck& bild = p.Szenerie.Bild;
        Abdruck a;
        for (int y = bild.Oben; y <= bild.Unten; ++y)
            for (int x = bild.Links; x <= bild.Rechts; ++x) {
                const char n = static_cast<char>(LiesPunkt(p.Kern, x, y));
                a.Nimm(&n, 1);
            }
        return a.Hex();
    }

    static std::string Dateibytes(const QString& name)
    {
        QFile datei(name);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = datei.readAll();
        Abdruck a;
        a.Nimm(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return a.Hex();
    }
};

TEST_P(Bildabdruck, EveryFrameKeepsItsColourNumbersAndGifBytes)
{
    const Szenenart a = GetParam();
    Beantworten(a);
    Starten();
    ASSERT_TRUE(p.Lauf.BerechnungLaeuft);

    std::vector<std::string> farben;
    int ticks = 0;
    while (p.Lauf.BerechnungLaeuft && ticks++ < 100000) {
        const bool letzteZeile = p.Treiber.Bildzeile == p.Szenerie.Bild.Unten;
        Ticken();
        if (letzteZeile)
            farben.push_back(Farbnummern());
    }
    const QStringList dateien = a.Einzelbild ? QStringList{p.Parameter.Bildname} : Gifdateien();
    ASSERT_EQ(dateien.size(), farben.size());

    std::string ist;
    for (qsizetype i = 0; i < dateien.size(); ++i)
        ist += (i > 0 ? " " : "") + farben[static_cast<std::size_t>(i)] + ":" + Dateibytes(dateien[i]);
    const auto erwartet = Erwartet().find(Name(a));
    ASSERT_NE(erwartet, Erwartet().end()) << "        {\"" << Name(a) << "\", \"" << ist << "\"},";
    EXPECT_EQ(ist, erwartet->second) << "        {\"" << Name(a) << "\", \"" << ist << "\"},";
}

INSTANTIATE_TEST_SUITE_P(Szenen, Bildabdruck, ::testing::ValuesIn(Matrix()),
                         [](const ::testing::TestParamInfo<Szenenart>& info) { return Name(info.param); });

} // namespace
} // namespace lk
