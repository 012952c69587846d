// The flight reader: any bytes give a flight or a parameter error naming the
// file, never a crash; an accepted flight written out again reads back the same,
// its times in order.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "flow/Flug.h"
#include "kernel/Dateien.h"

namespace {

[[noreturn]] void Verletzt(const char* was)
{
    std::fprintf(stderr, "%s\n", was);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString text =
        lk::TextAusBytes(QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)));
    lk::Flug flug;
    try {
        flug = lk::FlugAusText(text, QStringLiteral("f.flug"), lk::Sprache::Englisch);
    } catch (const lk::ParameterFehler& fehler) {
        if (!QString::fromUtf8(fehler.what()).startsWith(QStringLiteral("f.flug")))
            Verletzt("a refusal that names no file");
        return 0;
    }
    for (std::size_t i = 1; i < flug.Schritte.size(); ++i)
        if (flug.Schritte[i].Zeit < flug.Schritte[i - 1].Zeit)
            Verletzt("key frames out of order");
    for (const int fps : {1, 25, 1000})
        if (lk::Flugbildzahl(flug, fps) < 1)
            Verletzt("a flight without frames");
    const lk::Flug wieder = lk::FlugAusText(lk::FlugAlsText(flug), QStringLiteral("f.flug"), lk::Sprache::Englisch);
    if (wieder.Schritte.size() != flug.Schritte.size())
        Verletzt("a written flight reads back with other key frames");
    for (std::size_t i = 0; i < flug.Schritte.size(); ++i)
        if (wieder.Schritte[i].Zeit != flug.Schritte[i].Zeit ||
            wieder.Schritte[i].Aenderungen != flug.Schritte[i].Aenderungen)
            Verletzt("a written flight reads back differently");
    return 0;
}
