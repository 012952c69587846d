#pragma once
// The matrix of scenes whose frames are fingerprinted: every combination of
// relativistic or classical, camera or portrait moving, colour or black and
// white, Doppler shift, a turned camera and the picture size, with the answers
// that set each one up.

#include <QChar>
#include <QString>

#include <ostream>
#include <string>
#include <vector>

#include "flow/Parametersatz.h"

namespace lk::test {

struct Szenenart {
    bool Relativistisch = true;
    bool KameraBewegt = true;
    bool Farbig = true;
    bool Doppler = false;
    bool Nachfuehren = false;
    bool Gross = false;
    bool Einzelbild = false;  // a large single picture fills the window
};

inline std::string Name(const Szenenart& a)
{
    std::string n = a.Relativistisch ? "Rel" : "Klass";
    n += a.KameraBewegt ? "Kamera" : "Portrait";
    n += a.Farbig ? "Farbig" : "Schwarzweiss";
    n += a.Doppler ? "Doppler" : "OhneDoppler";
    n += a.Nachfuehren ? "Nachgefuehrt" : "Gerade";
    n += a.Einzelbild ? "Einzelbild" : a.Gross ? "Gross" : "Klein";
    return n;
}

inline void PrintTo(const Szenenart& a, std::ostream* aus) { *aus << Name(a); }

inline std::vector<Szenenart> Matrix()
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

// The answers of the scene, confirmed at their prompts. A small animation has
// three frames, a large one its first.
inline void Beantworten(Parametersatz& par, const Szenenart& a)
{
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

} // namespace lk::test
