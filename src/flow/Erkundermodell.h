#pragma once
// The explorer's state: the values of the scene it shows, the undo stack of
// their changes, its language, the animation frame shown, the prepared scene
// last opened, and the flight being recorded. The explorer's widgets show the
// model and send it changes; nothing else holds the state.

#include <QElapsedTimer>
#include <QObject>
#include <QUndoStack>
#include <functional>

#include "Flug.h"
#include "Parameterdatei.h"
#include "Szenenbeschreibung.h"
#include "geometry/Bewegungsrichtung.h"

namespace lk {

// The components of the velocity of speed beta in direction richtung, each
// rounded to 9 decimals: exactly the doubles their 9-decimal texts read as, so
// that a picture of a velocity set by speed and direction is the picture of
// its scene file. A component that rounds to zero is zero, so that motion
// along an axis stays along it.
Wert3 Geschwindigkeitskomponenten(double beta, geometrie::Bewegungsrichtung richtung);

class Erkundermodell : public QObject {
    Q_OBJECT

public:
    // Where a change comes from, as the widgets number their sources; the
    // changes of one source in one gesture (a drag, the wheel turned) are one step.
    using Quelle = int;
    static constexpr Quelle Einzeln = -1;  // a change that is a step of its own

    Erkundermodell(const Szenenangaben& angaben, Sprache sprache, QObject* parent = nullptr);

    const Szenenangaben& Angaben() const { return angaben_; }
    const Szenenwerte& Werte() const { return angaben_.Werte; }
    // The velocity of whatever moves, its speed, and its direction, which is
    // kept while the speed is 0.
    const Wert3& Geschwindigkeit() const { return angaben_.Werte.Kamerageschwindigkeit; }
    double Beta() const;
    const geometrie::Bewegungsrichtung& Richtung() const { return richtung_; }
    Sprache Sprachwahl() const { return sprache_; }
    QUndoStack& Schritte() { return schritte_; }
    const QUndoStack& Schritte() const { return schritte_; }

    // A change to neu as an undoable step named was; with fortsetzen it goes on
    // the gesture of the last change from quelle, merging into that step.
    void Aendern(const Szenenangaben& neu, const QString& was, Quelle quelle, bool fortsetzen = false);
    // The same for the values as aenderung changes them.
    void Aendern(const std::function<void(Szenenwerte&)>& aenderung, const QString& was, Quelle quelle,
                 bool fortsetzen = false);
    // The velocity of speed beta in the direction kept (Geschwindigkeitskomponenten).
    void GeschwindigkeitSetzen(double beta, const QString& was, Quelle quelle, bool fortsetzen);
    // The velocity of the same speed in direction richtung, which is kept.
    void RichtungSetzen(geometrie::Bewegungsrichtung richtung, const QString& was, Quelle quelle, bool fortsetzen);
    // The gesture under way ends: the next change is a step of its own.
    void GesteBeenden() { letzteQuelle_ = Einzeln; }
    // A preset speed: as GeschwindigkeitSetzen, a step of its own; recorded, the
    // speed is reached in the second before (Flugrampe.h).
    void Vorwahl(double beta, const QString& was);

    // The animation frame whose position is shown; 0 is the values' own.
    int Bildindex() const { return bildindex_; }
    void BildindexSetzen(int index);

    // A prepared scene opened with its values: its texts hold only while they do.
    // Changes nothing but the scene when the values are the same.
    void SzeneOeffnen(const Szenenangaben& angaben, const Szenenbeschreibung& szene, const QString& was);
    const Szenenbeschreibung& Szene() const { return szene_; }
    // Whether the values differ from the ones the scene last opened set.
    bool SzeneGeaendert() const { return angaben_ != szenenangaben_; }

    // The answers of the picture shown, as a flight holds them: the animation's
    // frame as a position of its own, to a micrometre.
    Antworten Bildantworten() const;
    // Recording: from its start, each change of the picture's answers is a key
    // frame at its time. The flight recorded so far, or last.
    void AufnahmeBeginnen();
    void AufnahmeBeenden() { nimmtAuf_ = false; }
    bool NimmtAuf() const { return nimmtAuf_; }
    const Flug& Aufnahme() const { return flug_; }

signals:
    // The values changed: by a change, an undo or a redo.
    void Geaendert();
    void BildindexGeaendert();

private:
    friend class Werteschritt;
    void Setzen(const Szenenangaben& angaben);
    void Aufnehmen();

    Szenenangaben angaben_;
    geometrie::Bewegungsrichtung richtung_;
    Sprache sprache_;
    QUndoStack schritte_;
    quint64 geste_ = 0;
    Quelle letzteQuelle_ = Einzeln;
    Szenenbeschreibung szene_;
    Szenenangaben szenenangaben_;
    int bildindex_ = 0;

    bool nimmtAuf_ = false;
    Flug flug_;
    QElapsedTimer flugUhr_;
    Antworten aufgenommen_;  // of the last key frame
    bool vorwahl_ = false;   // the values change by a preset
    static constexpr double Vorwahlrampe = 1.0;  // seconds a recorded preset takes to reach its speed
};

} // namespace lk
