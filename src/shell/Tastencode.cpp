#include "Tastencode.h"

#include <QKeyEvent>
#include <iterator>

#include "kernel/Tastenpuffer.h"

namespace {

constexpr char16_t Enter = 23;

// Special keys that produce no character, in the order of their codes from 13 on.
constexpr Qt::Key Sondertasten[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home,
                                    Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete};

} // namespace

Tastendruck Tastencode(const QKeyEvent& taste)
{
    const int key = taste.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return {static_cast<char16_t>(key - Qt::Key_F1 + 1), false};
    for (std::size_t i = 0; i < std::size(Sondertasten); ++i)
        if (key == Sondertasten[i])
            return {static_cast<char16_t>(13 + i), false};
    // Code 13 is the left arrow, so Enter has a code of its own.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return {Enter, true};
    // Some platforms send Escape without its character.
    if (key == Qt::Key_Escape)
        return {lk::TasteEsc, true};
    if (taste.text().isEmpty())
        return {};
    return {taste.text().front().unicode(), true};
}
