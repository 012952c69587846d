/*
 * Shows a modal one-line prompt, sized for each showing from the prompt's width, the preset
 * answer's length and the edit width left by the previous showing. Bemessen computes the geometry,
 * Anordnen applies it, and StringEingabe places the dialog, runs it and either returns the edited
 * text or throws to end the program.
 */
#include "EingabeDialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "kernel/Oberflaeche.h"
#include "kernel/Sprache.h"

namespace {

constexpr int Hoehe = 167;
constexpr int Mindestbreite = 344;
constexpr int Rand = 70;              // room beside the prompt and the edit field
constexpr int PixelJeZeichen = 15;    // edit width asked for by each character of the answer
constexpr int MindesteditBreite = 150;
constexpr int LabelOben = 24, EditOben = 65, EditHoehe = 21, KnopfOben = 108;
constexpr int OkBreite = 81, EscBreite = 89, KnopfHoehe = 29;

QFont Dialogschrift(int pixel)
{
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(pixel);
    schrift.setBold(true);
    return schrift;
}

} // namespace

// Example: fragebreite 200, antwortlaenge 4, letzteEditbreite 121 gives e = 60, p = 130, Breite
// 344, OkLinks 58, EscLinks 197, EditBreite 150, EditLinks 97, LabelLinks 72.
Dialogmass Bemessen(int fragebreite, int antwortlaenge, int letzteEditbreite)
{
    const int e = PixelJeZeichen * antwortlaenge;
    Dialogmass m;
    m.Breite = std::max(Mindestbreite, fragebreite + Rand);
    // The previous edit width decides how much room the answer gets.
    int p = letzteEditbreite;
    // p grows to fit the answer plus Rand, or shrinks to three times the answer's width when the
    // last edit width is larger than that, so a 2-character answer after a 200 px field gives p =
    // 90.
    if (e + Rand > p)
        p = e + Rand;
    else if (3 * e < p)
        p = 3 * e;
    m.Breite = std::max(m.Breite, p + Rand);
    // The gap between the buttons equals the gap left of "OK".
    m.OkLinks = (m.Breite - OkBreite - EscBreite) / 3;
    m.EscLinks = 2 * m.OkLinks + OkBreite;
    m.EditBreite = std::max(e, MindesteditBreite);
    m.EditLinks = (m.Breite - m.EditBreite) / 2;
    m.LabelLinks = (m.Breite - fragebreite) / 2;
    return m;
}

TEingabeDialog::TEingabeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("EingabeDialog"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    farben.setColor(QPalette::WindowText, Qt::black);
    setPalette(farben);
    setFont(Dialogschrift(11));
    // A starting size only; each StringEingabe resizes through Anordnen.
    setFixedSize(Mindestbreite, Hoehe);
    ErzeugeBedienelemente();
}

void TEingabeDialog::ErzeugeBedienelemente()
{
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Dialogschrift(15));
    Label1->setAlignment(Qt::AlignCenter);
    // The label's height is fixed here from its font; Anordnen later changes only its left edge
    // and width.
    Label1->setGeometry(0, LabelOben, 104, QFontMetrics(Label1->font()).height());

    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setGeometry(108, EditOben, 121, EditHoehe);

    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(56, KnopfOben, OkBreite, KnopfHoehe);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    EscBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbruch"), this);
    EscBtn->setObjectName(QStringLiteral("EscBtn"));
    EscBtn->setGeometry(208, KnopfOben, EscBreite, KnopfHoehe);
    EscBtn->setAutoDefault(false);
    EscBtn->setToolTip(QStringLiteral("Abbruch des Programmes"));
    // Esc rejects the dialog as well.
    connect(EscBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(Edit, OKBtn);
    setTabOrder(OKBtn, EscBtn);
}

void TEingabeDialog::StringEingabe(const QString& frage, QString& antwort, std::optional<lk::Sprache> sprache,
                                   const QRect& klient)
{
    const int fragebreite = QFontMetrics(Label1->font()).horizontalAdvance(frage);
    // Edit->width() is read before Anordnen resizes the field, so it is the width the previous
    // prompt left behind.
    Anordnen(Bemessen(fragebreite, static_cast<int>(antwort.size()), Edit->width()), fragebreite);
    Edit->setText(antwort);
    Label1->setText(frage);
    // Uses frameGeometry for the height so the title bar is included when centring over klient.
    move(klient.x() + (klient.width() - width()) / 2, klient.y() + (klient.height() - frameGeometry().height()) / 2);
    // The caption is English until German is chosen; the button keeps its German name until English is.
    setWindowTitle(lk::Text(sprache.value_or(lk::Sprache::Englisch), "Eingabe", "Input"));
    const lk::Sprache knopf = sprache.value_or(lk::Sprache::Deutsch);
    EscBtn->setText(lk::Text(knopf, "Abbruch", "Cancel"));
    EscBtn->setToolTip(lk::Text(knopf, "Abbruch des Programmes", "Ends the program"));

    // Only "Abbruch", Esc and the window manager's close reject; each ends the program.
    if (exec() == QDialog::Rejected)
        throw lk::ProgrammAbbruch();
    antwort = Edit->text();
}

void TEingabeDialog::Anordnen(const Dialogmass& mass, int fragebreite)
{
    setFixedSize(mass.Breite, Hoehe);
    OKBtn->move(mass.OkLinks, KnopfOben);
    EscBtn->move(mass.EscLinks, KnopfOben);
    Edit->setGeometry(mass.EditLinks, EditOben, mass.EditBreite, EditHoehe);
    Label1->setGeometry(mass.LabelLinks, LabelOben, fragebreite, Label1->height());
}

void TEingabeDialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    Naechster();
}

// Typing replaces the preset answer, Enter takes it unchanged.
void TEingabeDialog::Naechster()
{
    Edit->setFocus();
    Edit->selectAll();
}
