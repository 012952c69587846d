/*
 * A bounded first-in, first-out queue of key codes kept in a QString: appended at the end, read
 * and removed from the front.
 */
#include "Tastenpuffer.h"

namespace lk {

void TasteAnhaengen(Tastenpuffer& puffer, char16_t code)
{
    // A full buffer drops the key.
    if (puffer.Inhalt.size() >= Tastenpuffer::Groesse)
        return;
    puffer.Inhalt.append(QChar(code));
}

bool TasteGedrueckt(const Tastenpuffer& puffer)
{
    return !puffer.Inhalt.isEmpty();
}

char16_t LiesTaste(Tastenpuffer& puffer)
{
    // Zero is also the empty answer, so a queued code 0 reads the same as none.
    if (puffer.Inhalt.isEmpty())
        return 0;
    const char16_t code = puffer.Inhalt.front().unicode();
    puffer.Inhalt.remove(0, 1);
    return code;
}

void TastenpufferLeeren(Tastenpuffer& puffer)
{
    puffer.Inhalt.clear();
}

} // namespace lk
