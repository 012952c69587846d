#pragma once
// Lorentz contraction along a direction of motion.
//
// A body moving with speed β along the unit vector e is seen, in the frame it
// moves through, at one moment of that frame, with its rest shape contracted by
// 1/γ along e about a point that both frames agree on at that moment; across e
// nothing changes. A point at rest offset r from that point then lies at
// r − (1 − 1/γ)(r·e)e. Stretching by γ takes it back to rest coordinates.

#include "Vektor.h"

namespace lk::geometrie {

struct TKontraktion {
    TVektor Richtung;  // e: the unit direction of the motion
    double Gamma = 1;  // Lorentz factor of the speed
};

// r + (f − 1)(r·e)e: r scaled by f along e and kept across it.
inline TVektor Dehne(const TVektor& r, const TVektor& e, double f)
{
    const double laengs = (f - 1.0) * Skalarprodukt(r, e);
    return Vektor(r.X + laengs * e.X, r.Y + laengs * e.Y, r.Z + laengs * e.Z);
}

// The offset r of a point from the fixed point, rest coordinates to the moving frame's.
inline TVektor Kontrahiere(const TKontraktion& k, const TVektor& r) { return Dehne(r, k.Richtung, 1.0 / k.Gamma); }

// The moving frame's offset back to rest coordinates.
inline TVektor Strecke(const TKontraktion& k, const TVektor& r) { return Dehne(r, k.Richtung, k.Gamma); }

// The direction of travel of light that travels along the unit vector n in one
// frame, seen from a frame moving with velocity u (|u| < 1, γ its Lorentz factor)
// relative to it: relativistic aberration. Along û the component becomes
// (n∥ − β)/(1 − β n∥), across it n⊥/(γ(1 − β n∥)), so that
// cos θ′ = (cos θ − β)/(1 − β cos θ) for the angles θ, θ′ to the motion.
inline TVektor Photonenrichtung(const TVektor& n, const TVektor& u, double gamma)
{
    const double beta = u.Betrag;
    if (beta == 0.0)
        return n;
    const TVektor e = Vektor(u.X / beta, u.Y / beta, u.Z / beta);
    const double laengs = Skalarprodukt(n, e);
    const double nenner = 1.0 - beta * laengs;
    const double quer = 1.0 / (gamma * nenner);
    const double neuLaengs = (laengs - beta) / nenner;
    return Vektor((n.X - laengs * e.X) * quer + neuLaengs * e.X, (n.Y - laengs * e.Y) * quer + neuLaengs * e.Y,
                  (n.Z - laengs * e.Z) * quer + neuLaengs * e.Z);
}

} // namespace lk::geometrie
