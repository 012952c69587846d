/*
 * Reads the whole file, then passes its bytes and the file name to PortraitAusBytes; a read
 * failure throws before any decoding.
 */
#include "Portraitdatei.h"

#include "Dateien.h"

namespace lk {

void LadePortrait(Portraitbild& bild, const QString& dateiname)
{
    const QByteArray bytes = DateiinhaltLesen(dateiname);
    PortraitAusBytes(bild,
                     std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size())),
                     dateiname.toStdString());
}

} // namespace lk
