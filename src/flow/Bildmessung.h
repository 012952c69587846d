#pragma once
// Measuring an explorer picture: when it is taken and how long its light was
// under way, and the angle and distance between the places two of its pixels show.
// Every value comes from the renderer's own probe of those pixels.

#include <QPoint>
#include <optional>
#include <utility>

#include "Erkundung.h"

namespace lk {

// The picture's moment and the age of the light it shows, in the camera's frame, c = 1.
struct Bildzeit {
    int Bild = 0;  // the animation's frame, from 0
    // Since the first frame: the time the moving body takes for the frames'
    // steps. None where nothing moves or the steps do not follow the motion.
    std::optional<double> SeitErstemBild;
    // The shortest and longest light travel time of the pixels whose light
    // comes from the portrait, and of those whose light comes from the floor;
    // none where no pixel's does.
    std::optional<std::pair<double, double>> Portraitlicht;
    std::optional<std::pair<double, double>> Bodenlicht;
};
// The travel times are there once LaufzeitenErmitteln has run for the frame;
// until then, and for coarse frames, they are empty. Costs no probe.
Bildzeit ZeitVon(const Erkundungsbild& bild);
// Probes every pixel of an exact frame once, for the travel times ZeitVon gives;
// a second call, from any thread, waits for the first and costs nothing more.
// A coarse frame is shown while the answers change and passes too soon for it.
void LaufzeitenErmitteln(const Erkundungsbild& bild);

// Two pixels of a picture and what lies between them.
struct Streckenmessung {
    Strahlprobe Anfang;
    Strahlprobe Ende;
    // Degrees between the directions their light arrives from, in the camera's frame.
    double Kamerawinkel = 0;
    // Where both hit bodies at rest with each other (the portrait twice, or a
    // moving camera's world): the angle in their rest frame, and the distance
    // between the hit points there. The distance in the camera's frame wherever
    // both hit something, at the picture's moment.
    std::optional<double> Ruhewinkel;
    std::optional<double> Abstand;
    std::optional<double> Ruheabstand;
};
// The measurement between the pixels anfang and ende, in the picture's own
// pixels; none when either lies outside the picture or there is no scene.
std::optional<Streckenmessung> StreckeMessen(const Erkundungsbild& bild, QPoint anfang, QPoint ende);

// Metres of light (c = 1) in nanoseconds.
double Nanosekunden(double lichtweg);

} // namespace lk
