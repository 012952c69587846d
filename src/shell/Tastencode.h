#pragma once
// Which code a key stores in the key buffer.

class QKeyEvent;

// Code 0: the key stores nothing. Zeichen: the key produced a character (only
// those end the text viewer).
struct Tastendruck {
    char16_t Code = 0;
    bool Zeichen = false;
};

// F1..F12 give 1..12, the arrows 13..16, Home, End, Page Up, Page Down, Insert and
// Delete 17..22, Enter 23; any other key its character; modifiers are ignored.
Tastendruck Tastencode(const QKeyEvent& taste);
