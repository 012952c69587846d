#include "Draufsichtwerte.h"

#include <cmath>

#include "errors/Fehler.h"

namespace lk {

Draufsichtwerte DraufsichtwerteVon(const Szene& s, const Bildlage& lage, const Szenenwerte& e)
{
    Draufsichtwerte d;
    d.Portraitmitte = {lage.Kameramitte.X, lage.Kameramitte.Y};
    const geometrie::TVektor halb = geometrie::Vektor(0.0, s.Portraitbreite / 2.0, 0.0);
    const geometrie::TVektor rand = s.Ruhekoordinaten ? geometrie::Kontrahiere(*s.Ruhekoordinaten, halb) : halb;
    d.Halbbreite = {rand.X, rand.Y};
    d.KameraBewegt = s.KameraBewegt;
    const geometrie::TVektor& u = s.Relativgeschwindigkeit;
    d.Geschwindigkeit = s.KameraBewegt ? Bodenpunkt{-u.X, -u.Y} : Bodenpunkt{u.X, u.Y};
    try {
        const double t = Lichtlaufzeit(s, lage.Kameramitte, u);
        d.Lichtabgang = Bodenpunkt{lage.Kameramitte.X - t * u.X, lage.Kameramitte.Y - t * u.Y};
    } catch (const GleitkommaFehler&) {
        // No light from the portrait's centre reaches the camera.
    }
    // The film centre's light travels along +x; the turned camera's along the matrix's first column.
    d.Blickrichtung = e.Nachfuehren ? std::atan2(-lage.Nachfuehrmatrix.M[1][0], -lage.Nachfuehrmatrix.M[0][0])
                                    : geometrie::Pi;
    // The film is 36 mm wide.
    d.Halbwinkel = std::atan(0.018 / e.Brennweite);
    return d;
}

} // namespace lk
