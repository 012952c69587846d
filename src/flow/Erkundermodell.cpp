#include "Erkundermodell.h"

#include <QUndoCommand>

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
    void undo() override
    {
        m_.GesteBeenden();
        m_.Setzen(alt_);
    }
    void redo() override { m_.Setzen(neu_); }
    int id() const override { return quelle_; }
    bool mergeWith(const QUndoCommand* anderer) override
    {
        const auto* schritt = static_cast<const Werteschritt*>(anderer);
        if (schritt->geste_ != geste_)
            return false;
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

Erkundermodell::Erkundermodell(const Szenenangaben& angaben, Sprache sprache, QObject* parent)
    : QObject(parent), angaben_(angaben), sprache_(sprache)
{
}

void Erkundermodell::Aendern(const Szenenangaben& neu, const QString& was, Quelle quelle, bool fortsetzen)
{
    if (neu == angaben_)
        return;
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

void Erkundermodell::GeschwindigkeitSetzen(double beta, geometrie::Bewegungsrichtung richtung, const QString& was,
                                           Quelle quelle, bool fortsetzen)
{
    const Wert3 v = Geschwindigkeitskomponenten(beta, richtung);
    Aendern([&](Szenenwerte& w) { w.Kamerageschwindigkeit = w.Portraitgeschwindigkeit = v; }, was, quelle,
            fortsetzen);
}

void Erkundermodell::SzeneOeffnen(const Szenenangaben& angaben, const Szenenbeschreibung& szene, const QString& was)
{
    szene_ = szene;
    szenenangaben_ = angaben;
    GesteBeenden();
    Aendern(angaben, was, Einzeln);
}

void Erkundermodell::Setzen(const Szenenangaben& angaben)
{
    angaben_ = angaben;
    emit Geaendert();
}

} // namespace lk
