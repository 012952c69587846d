/*
 * Formats probe rows as text and as an HTML table. Nachkommastellen picks the decimals by unit,
 * and Probenwerttext joins lk::Wertetext's number with its unit. Probenauszug picks out a fixed
 * set of keys into one line. TProbentabelle shows the rows in a rich-text label inside a frameless
 * scroll area, with the other picture's values matched by key.
 */
#include "Probentabelle.h"

#include <QLabel>

namespace {

// Places in metres and angles in degrees to the centimetre and hundredth, times and
// wavelengths to a tenth, plain numbers and directions to four places.
int Nachkommastellen(const QString& einheit)
{
    if (einheit == QStringLiteral("m") || einheit == QStringLiteral("°"))
        return 2;
    if (einheit == QStringLiteral("ns") || einheit == QStringLiteral("nm"))
        return 1;
    // Any other unit, and a row with none, gets four places.
    return 4;
}

QString Zelle(const lk::Probenzeile& z)
{
    // Escaped, so a value containing "<" or "&" shows as written.
    return QStringLiteral("<td>%1</td>").arg(Probenwerttext(z).toHtmlEscaped());
}

} // namespace

QString Probenwerttext(const lk::Probenzeile& z)
{
    return lk::Wertetext(z.Wert, Nachkommastellen(z.Einheit)) + (z.Einheit.isEmpty() ? QString() : u' ' + z.Einheit);
}

QString Probenauszug(const QList<lk::Probenzeile>& zeilen)
{
    // The line follows this list's order, not the rows'; a key missing from the rows adds nothing,
    // and a key found in several rows adds each.
    static const char* const schluessel[] = {"hits", "doppler_factor", "wavelength_received", "light_received",
                                             "aberration", "light_travel_time_ns"};
    QStringList teile;
    for (const char* s : schluessel)
        for (const lk::Probenzeile& z : zeilen)
            if (qstrcmp(z.Schluessel, s) == 0)
                teile << z.Name + QStringLiteral(": ") + lk::Wertetext(z.Wert, Nachkommastellen(z.Einheit)) +
                             (z.Einheit.isEmpty() ? QString() : u' ' + z.Einheit);
    return teile.join(QStringLiteral(" · "));
}

TProbentabelle::TProbentabelle(QWidget* parent) : QScrollArea(parent)
{
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("Probentabelle"));
    text_->setTextFormat(Qt::RichText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setMargin(4);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWidget(text_);
    // The label is resized with the area, so its wrapped text grows downward and scrolls.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

void TProbentabelle::Hinweis(const QString& text)
{
    // The escaped plain text replaces any table shown before.
    text_->setText(text.toHtmlEscaped());
}

void TProbentabelle::Zeige(const QList<lk::Probenzeile>& zeilen, const QList<lk::Probenzeile>& daneben,
                           const QString& titel, const QString& titelDaneben)
{
    QString html = QStringLiteral("<table cellspacing=\"2\">");
    // A header row only when there is a second column; its first cell stays empty above the names.
    if (!daneben.isEmpty())
        html += QStringLiteral("<tr><th></th><th align=\"left\">%1</th><th align=\"left\">%2</th></tr>")
                    .arg(titel.toHtmlEscaped(), titelDaneben.toHtmlEscaped());
    for (const lk::Probenzeile& z : zeilen) {
        html += QStringLiteral("<tr><td>%1</td>").arg(z.Name.toHtmlEscaped()) + Zelle(z);
        if (!daneben.isEmpty()) {
            // The other picture's value of the same key; none where its light went elsewhere.
            const auto gleich = std::find_if(daneben.begin(), daneben.end(), [&](const lk::Probenzeile& d) {
                // Keys are compared as C strings, and the first matching row is used.
                return qstrcmp(d.Schluessel, z.Schluessel) == 0;
            });
            // A dash stands in the cell when the other picture has no such row.
            html += gleich != daneben.end() ? Zelle(*gleich) : QStringLiteral("<td>–</td>");
        }
        html += QStringLiteral("</tr>");
    }
    text_->setText(html + QStringLiteral("</table>"));
}
