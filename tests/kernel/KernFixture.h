#pragma once
// A kernel drawing on a small white surface with the default palette.

#include <gtest/gtest.h>

#include "kernel/Zeichenkern.h"
#include "support/Kernverdrahtung.h"

namespace lk::test {

class KernFixture : public ::testing::Test {
protected:
    static constexpr int Breite = 160;
    static constexpr int Hoehe = 120;

    void SetUp() override
    {
        KernVerdrahten(k, flaeche);
        flaeche.Geaendert = QRect();
    }

    // Bounding box of the pixels that read back as colour number n.
    QRect Bereich(int n) const
    {
        QRect r;
        for (int y = 0; y < flaeche.Bild.height(); ++y)
            for (int x = 0; x < flaeche.Bild.width(); ++x)
                if (LiesPunkt(k, x, y) == n)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    Flaeche flaeche = NeueFlaeche(Breite, Hoehe);
    Zeichenkern k;
};

} // namespace lk::test
