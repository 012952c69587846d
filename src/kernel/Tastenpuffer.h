#pragma once
// The keyboard buffer: key codes in the order they arrived, oldest first.

#include <QString>

namespace lk {

// ESC: the key that stops a calculation.
inline constexpr char16_t TasteEsc = 27;

struct Tastenpuffer {
    static constexpr int Groesse = 255;
    QString Inhalt;
};

// Appends a code unless the buffer is full; a full buffer drops keys silently.
void TasteAnhaengen(Tastenpuffer& puffer, char16_t code);
// True when a key is waiting.
bool TasteGedrueckt(const Tastenpuffer& puffer);
// The oldest key, removed from the buffer; code 0 when the buffer is empty.
char16_t LiesTaste(Tastenpuffer& puffer);
// Drops every waiting key.
void TastenpufferLeeren(Tastenpuffer& puffer);

} // namespace lk
