#pragma once
// Helpers of the "Grafik" commands that need no window.

#include <QString>

// The name "Grafik speichern" offers: rebuilt from the program name (at most its
// first seven characters), the counter and ".BMP" while the last name still
// contains the whole program name; otherwise the user's own last name.
QString Speichervorschlag(const QString& speichername, const QString& programmname, int zaehler);
