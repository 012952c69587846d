// The explorer's second picture, side by side: which of the two a line was
// measured on, and the other rendering's exact frame and probe for paper.

#include <QApplication>
#include <QLabel>
#include <QThreadPool>

#include "Erkunder.h"
#include "Erkundungsfeld.h"
#include "Messanzeige.h"

bool TErkunder::Nebeneinander() const
{
    return nebeneinander_ && nebeneinander_->isChecked();
}

// A line is drawn on one picture at a time: dragging on one pins its start in
// both, which takes the other's line away.
const TErkundungsfeld& TErkunder::Messfeld() const
{
    return Nebeneinander() && vergleich_->Strecke() && !feld_->Strecke() ? *vergleich_ : *feld_;
}

QString TErkunder::Messungstext() const
{
    const TErkundungsfeld& feld = Messfeld();
    const std::optional<std::pair<QPoint, QPoint>>& strecke = feld.Strecke();
    const QString text =
        Streckentext(strecke ? lk::StreckeMessen(feld.Bild(), strecke->first, strecke->second) : std::nullopt, Sprachwahl());
    // Side by side, the readout says which picture the line is on.
    if (!strecke || !Nebeneinander())
        return text;
    return (&feld == vergleich_ ? vergleichTitel_ : feldTitel_)->text() + QStringLiteral(": ") + text;
}

lk::Bildwunsch TErkunder::Vergleichswunsch(const lk::Bildwunsch& wunsch) const
{
    lk::Bildwunsch anders = wunsch;
    anders.Werte.Art = wunsch.Werte.Art == lk::Darstellung::Relativistisch ? lk::Darstellung::Klassisch
                                                                           : lk::Darstellung::Relativistisch;
    return anders;
}

// The exact frame beside the picture: the one shown, or one worked out now.
lk::Erkundungsbild TErkunder::ExaktesVergleichsbild()
{
    const lk::Erkundungsbild& gezeigt = vergleich_->Bild();
    if (gezeigt.Grobheit == 1 && gezeigt.Gueltig() && gezeigt.Zeichenbereich == feld_->Bild().Zeichenbereich)
        return gezeigt;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lk::Erkundung quelle;
    lk::Erkundungsbild bild = quelle.Rechnen(Vergleichswunsch(Wunsch()), *QThreadPool::globalInstance());
    QApplication::restoreOverrideCursor();
    return bild;
}

// Side by side, the other picture for the whole view and the worksheet, with its
// probe of the pinned pixel; the picture's own title beside its title.
std::optional<Vergleichsansicht> TErkunder::Danebenansicht(const std::optional<QPoint>& pixel)
{
    if (!Nebeneinander())
        return std::nullopt;
    const lk::Erkundungsbild bild = ExaktesVergleichsbild();
    if (!bild.Gueltig())
        return std::nullopt;
    Vergleichsansicht v;
    v.Bild = bild.Bild;
    v.Titel = vergleichTitel_->text();
    v.Haupttitel = feldTitel_->text();
    v.Probe = pixel ? lk::Proben(bild, QPointF(*pixel) + QPointF(0.5, 0.5)) : std::nullopt;
    return v;
}
