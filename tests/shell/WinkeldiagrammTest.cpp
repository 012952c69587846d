// The plots in the explorer: the pinned pixel marked where the renderer's probe
// puts it, and saved as PNG and SVG.

#include <QImage>

#include "ErkunderFixture.h"
#include "shell/Winkeldiagramm.h"

namespace lk::test {
namespace {

// For the pixel pinned in the middle (on the portrait), the marked θ gives on the
// plotted curves the probe's own Doppler factor and aberration angle: camera or
// portrait moving, relativistic or classical.
TEST_F(ErkunderTest, PlotsMarkThePinnedPixelWithTheProbesValues)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    for (const char* szene : {"Szene2", "Szene3", "Szene4"}) {
        Kind<QAction>(szene)->trigger();
        WarteAufExakt();
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->Bildrechteck().center().toPoint());
        ASSERT_TRUE(e->Probe());
        const Strahlprobe& probe = *e->Probe();
        const TWinkeldiagramm& diagramm = *e->Diagramm();
        ASSERT_TRUE(diagramm.Markiert()) << szene;
        const double theta = *diagramm.Markiert();
        EXPECT_NEAR(diagramm.Lage().Beta, probe.Quellgeschwindigkeit.Betrag, 1e-9) << szene;
        EXPECT_NEAR(Kurvenwert(Kurvengroesse::Dopplerfaktor, diagramm.Lage(), theta), *probe.Dopplerfaktor, 1e-9)
            << szene;
        EXPECT_NEAR(Kurvenwert(Kurvengroesse::Aberration, diagramm.Lage(), theta), probe.Aberration, 1e-6) << szene;
    }
}

TEST_F(ErkunderTest, PlotsAreSavedAsPngAndSvg)
{
    for (const char* name : {"/winkel.png", "/winkel.svg"}) {
        const QString datei = ordner.Pfad() + QLatin1String(name);
        e->Diagrammziel = [&](const QString&) { return datei; };
        Kind<QPushButton>("DiagrammSpeichern")->click();
        EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(u'\n').toStdString();
        const QByteArray inhalt = Inhalt(datei);
        if (datei.endsWith(QStringLiteral(".png")))
            EXPECT_EQ(QImage::fromData(inhalt, "png").size(), QSize(1200, 900));
        else
            EXPECT_TRUE(inhalt.contains("<svg") && inhalt.contains("</svg>"));
    }
}

} // namespace
} // namespace lk::test
