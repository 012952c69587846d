/*
 * Turns a ray probe into key/value fields in one fixed order. A pixel with no ray or no hit gets
 * only its target, camera direction and colour. A hit adds the rest-frame values, and Doppler and
 * brightness values only where the probe holds them.
 */
#include "Probenfelder.h"

namespace lk {

namespace {

// Negates each component: the probe stores the directions light travels, while the fields give
// where the light comes from.
geometrie::TVektor Gegen(const geometrie::TVektor& v) { return geometrie::Vektor(-v.X, -v.Y, -v.Z); }

} // namespace

std::vector<Probenfeld> Probenfelder(const Strahlprobe& p)
{
    std::vector<Probenfeld> f{{"hits", p.Ziel}, {"from_camera", Gegen(p.Kamerarichtung)}};
    if (p.Ziel == Strahlziel::KeinStrahl || p.Ziel == Strahlziel::Nichts) {
        f.push_back({"colour", p.Farbe});
        return f;
    }
    f.push_back({"from_rest", Gegen(p.Ruherichtung)});
    f.push_back({"aberration", p.Aberration});
    f.push_back({"velocity", p.Quellgeschwindigkeit});
    f.push_back({"hit_point", p.Treffpunkt});
    f.push_back({"emission_point", p.Abgangsort});
    f.push_back({"light_travel_time_ns", p.LaufzeitNs});
    f.push_back({"light_path", p.Lichtweg});
    if (p.Dopplerfaktor)
        f.push_back({"doppler_factor", *p.Dopplerfaktor});
    if (p.Wellenlaengenverhaeltnis)
        f.push_back({"wavelength_ratio", *p.Wellenlaengenverhaeltnis});
    if (p.Ausgesandtwellenlaenge)
        f.push_back({"wavelength_sent", *p.Ausgesandtwellenlaenge});
    // The received wavelength and its light range from BereichVon are added together or not at
    // all.
    if (p.Empfangswellenlaenge) {
        f.push_back({"wavelength_received", *p.Empfangswellenlaenge});
        f.push_back({"light_received", BereichVon(*p.Empfangswellenlaenge)});
    }
    if (p.Helligkeitsfaktor)
        f.push_back({"brightness_factor", *p.Helligkeitsfaktor});
    f.push_back({"colour_sent", p.Ausgesandt});
    f.push_back({"colour", p.Farbe});
    return f;
}

} // namespace lk
