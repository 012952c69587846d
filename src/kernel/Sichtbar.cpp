/*
 * Escapes control characters for messages and quotes values, cutting long ones.
 */
#include "Sichtbar.h"

namespace lk {

namespace {

// Enough to recognise a value; a bad value of megabytes is not echoed whole.
constexpr qsizetype LaengsterWert = 80;

} // namespace

QString Sichtbar(const QString& text)
{
    QString sichtbar;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Newline and tab get short escapes; other C0 codes and 0x7f to 0x9f become \x with two
        // hex digits, e.g. code 7 gives \x07.
        if (code == u'\n')
            sichtbar += QStringLiteral("\\n");
        else if (code == u'\t')
            sichtbar += QStringLiteral("\\t");
        else if (code < 0x20 || (code >= 0x7f && code < 0xa0))
            sichtbar += QStringLiteral("\\x%1").arg(static_cast<int>(code), 2, 16, QChar(u'0'));
        else
            sichtbar += c;
    }
    return sichtbar;
}

QString Zitat(const QString& text, Sprache sprache)
{
    // The cut comes before escaping, so the 80 counts source characters and the escaped text may
    // run longer.
    const QString wert =
        Sichtbar(text.size() > LaengsterWert ? text.left(LaengsterWert) : text) +
        (text.size() > LaengsterWert ? QStringLiteral("…") : QString());
    return sprache == Sprache::Englisch ? u'"' + wert + u'"' : QStringLiteral("„") + wert + QStringLiteral("“");
}

} // namespace lk
