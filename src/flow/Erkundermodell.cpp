/*
 * Every change of the explorer's values goes through the undo stack. Aendern pushes a
 * Werteschritt, and the push runs its redo, which calls Setzen. Setzen stores the values, derives
 * the direction again from the velocity, records a key frame while recording is on, and emits
 * Geaendert. geste_ counts gestures, and steps with the same source and gesture merge into one.
 */
#include "Erkundermodell.h"

#include <QUndoCommand>
#include <utility>

#include "Flugrampe.h"
#include "Zahltext.h"

namespace lk {

Wert3 Geschwindigkeitskomponenten(double beta, geometrie::Bewegungsrichtung richtung)
{
    const geometrie::TVektor v = geometrie::GeschwindigkeitAus(beta, richtung);
    return {AufStellen(v.X, 9), AufStellen(v.Y, 9), AufStellen(v.Z, 9)};
}

// One change of the values, undone and redone whole; the steps of one gesture merge into one.
class Werteschritt : public QUndoCommand {
public:
    Werteschritt(Erkundermodell& m, Szenenangaben alt, Szenenangaben neu, const QString& was,
                 Erkundermodell::Quelle quelle, quint64 geste)
        : QUndoCommand(was), m_(m), alt_(std::move(alt)), neu_(std::move(neu)), quelle_(quelle), geste_(geste)
    {
    }
    // Ending the gesture keeps a later change from the same source from merging into a step that
    // has been undone.
    void undo() override
    {
        m_.GesteBeenden();
        m_.Setzen(alt_);
    }
    void redo() override { m_.Setzen(neu_); }
    // QUndoStack merges only commands with equal ids, and an id of -1 (Einzeln) never merges, so a
    // single change always stays a step of its own.
    int id() const override { return quelle_; }
    bool mergeWith(const QUndoCommand* anderer) override
    {
        const auto* schritt = static_cast<const Werteschritt*>(anderer);
        if (schritt->geste_ != geste_)
            return false;
        // The first step's alt_ is kept and the newest neu_ taken. A gesture that returns to its
        // start becomes obsolete, and the stack drops it.
        neu_ = schritt->neu_;
        setObsolete(neu_ == alt_);
        return true;
    }

private:
    Erkundermodell& m_;
    Szenenangaben alt_;
    Szenenangaben neu_;
    Erkundermodell::Quelle quelle_;
    quint64 geste_;
};

namespace {

geometrie::TVektor Vektor(const Wert3& v) { return geometrie::Vektor(v.X, v.Y, v.Z); }

} // namespace

Erkundermodell::Erkundermodell(const Szenenangaben& angaben, Sprache sprache, QObject* parent)
    : QObject(parent), angaben_(angaben),
      richtung_(geometrie::RichtungVon(Vektor(angaben.Werte.Kamerageschwindigkeit), {})), sprache_(sprache)
{
}

double Erkundermodell::Beta() const
{
    const Wert3& v = Geschwindigkeit();
    return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

void Erkundermodell::Aendern(const Szenenangaben& neu, const QString& was, Quelle quelle, bool fortsetzen)
{
    // Unchanged values push no step and emit no Geaendert.
    if (neu == angaben_)
        return;
    // A new gesture starts unless the caller continues and the source is the same as before.
    if (!fortsetzen || quelle != letzteQuelle_)
        ++geste_;
    letzteQuelle_ = quelle;
    schritte_.push(new Werteschritt(*this, angaben_, neu, was, quelle, geste_));
}

void Erkundermodell::Aendern(const std::function<void(Szenenwerte&)>& aenderung, const QString& was, Quelle quelle,
                             bool fortsetzen)
{
    Szenenangaben neu = angaben_;
    aenderung(neu.Werte);
    Aendern(neu, was, quelle, fortsetzen);
}

void Erkundermodell::GeschwindigkeitSetzen(double beta, const QString& was, Quelle quelle, bool fortsetzen)
{
    const Wert3 v = Geschwindigkeitskomponenten(beta, richtung_);
    Aendern([&](Szenenwerte& w) { w.Kamerageschwindigkeit = w.Portraitgeschwindigkeit = v; }, was, quelle,
            fortsetzen);
}

void Erkundermodell::RichtungSetzen(geometrie::Bewegungsrichtung richtung, const QString& was, Quelle quelle,
                                    bool fortsetzen)
{
    richtung_ = richtung;
    // At speed 0 the velocity stays zero and Aendern adds no step, but richtung_ has already taken
    // the new direction.
    GeschwindigkeitSetzen(Beta(), was, quelle, fortsetzen);
}

void Erkundermodell::Vorwahl(double beta, const QString& was)
{
    GesteBeenden();
    // vorwahl_ is set only for this push, so that Aufnehmen, reached through redo and Setzen,
    // records a ramp.
    vorwahl_ = true;
    GeschwindigkeitSetzen(beta, was, Einzeln, false);
    vorwahl_ = false;
}

void Erkundermodell::BildindexSetzen(int index)
{
    if (index == bildindex_)
        return;
    bildindex_ = index;
    Aufnehmen();
    emit BildindexGeaendert();
}

void Erkundermodell::SzeneOeffnen(const Szenenangaben& angaben, const Szenenbeschreibung& szene, const QString& was)
{
    // A scene starts at its animation's first frame.
    bildindex_ = 0;
    szene_ = szene;
    // This is set before Aendern, so SzeneGeaendert is false afterwards even when the values did
    // not change.
    szenenangaben_ = angaben;
    GesteBeenden();
    Aendern(angaben, was, Einzeln);
}

void Erkundermodell::Setzen(const Szenenangaben& angaben)
{
    angaben_ = angaben;
    // The old direction is passed on, so a zero velocity keeps it.
    richtung_ = geometrie::RichtungVon(Vektor(Geschwindigkeit()), richtung_);
    Aufnehmen();
    emit Geaendert();
}

Antworten Erkundermodell::Bildantworten() const
{
    Szenenangaben angaben = angaben_;
    Szenenwerte& w = angaben.Werte;
    if (bildindex_ > 0) {
        // With index 3, X 1.0 and deltax 0.25, X becomes 1.75, rounded to 6 decimals.
        w.Portraitort.X = AufStellen(w.Portraitort.X + bildindex_ * w.deltax, 6);
        w.Portraitort.Y = AufStellen(w.Portraitort.Y + bildindex_ * w.deltay, 6);
    }
    return AntwortenAusAngaben(angaben, sprache_);
}

void Erkundermodell::AufnahmeBeginnen()
{
    flug_ = {};
    aufgenommen_.clear();
    flugUhr_.start();
    nimmtAuf_ = true;
    // aufgenommen_ is empty, so the first key frame, at time 0, takes every answer that differs
    // from an empty value.
    Aufnehmen();
}

// While recording, a key frame with the keys the last change set.
void Erkundermodell::Aufnehmen()
{
    if (!nimmtAuf_)
        return;
    const Antworten jetzt = Bildantworten();
    Antworten geaendert;
    for (auto a = jetzt.constBegin(); a != jetzt.constEnd(); ++a)
        if (!FlugSetztSelbst(a.key()) && aufgenommen_.value(a.key()) != a.value())
            geaendert[a.key()] = a.value();
    if (geaendert.isEmpty())
        return;
    const Antworten vorher = std::exchange(aufgenommen_, jetzt);
    // The first step is always at time 0, and later steps use the seconds since the start of
    // recording.
    const double zeit = flug_.Schritte.empty() ? 0.0 : static_cast<double>(flugUhr_.elapsed()) / 1000.0;
    // Changes within the same millisecond are one key frame.
    if (!flug_.Schritte.empty() && flug_.Schritte.back().Zeit == zeit)
        flug_.Schritte.back().Aenderungen.insert(geaendert);
    else if (vorwahl_ && !flug_.Schritte.empty())
        RampeAufnehmen(flug_, zeit, vorher, geaendert, Vorwahlrampe);
    else
        flug_.Schritte.push_back({zeit, geaendert, 0});
}

} // namespace lk
