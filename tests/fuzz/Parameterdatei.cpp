// The parameter-file reader: any bytes give answers or a parameter error naming a
// line of the file, never a crash; what it accepts it reads back the same when
// written out as KEY=VALUE lines again.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "flow/Parameterdatei.h"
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
    lk::Antworten antworten;
    try {
        antworten = lk::ParameterAusText(text, QStringLiteral("f.ini"), lk::Sprache::Englisch);
    } catch (const lk::ParameterFehler& fehler) {
        if (!QString::fromUtf8(fehler.what()).startsWith(QStringLiteral("f.ini:")))
            Verletzt("a refusal that names no line");
        return 0;
    }
    QString wieder;
    for (auto it = antworten.cbegin(); it != antworten.cend(); ++it)
        wieder += it.key() + u'=' + it.value() + u'\n';
    if (lk::ParameterAusText(wieder, QStringLiteral("f.ini"), lk::Sprache::Englisch) != antworten)
        Verletzt("accepted answers read back differently");
    return 0;
}
