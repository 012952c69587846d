#include "Dateien.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace lk {

namespace {

// The working directory, the installed layout beside the executable
// (<prefix>/bin/program and <prefix>/share/lorentzkamera/), the installed data
// directory: the first where da holds.
template <typename Vorhanden>
QString Suchen(const QString& name, const Vorhanden& da)
{
    if (da(name))
        return name;
    if (QCoreApplication::instance()) {
        const QString neben =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lorentzkamera/") + name;
        if (da(neben))
            return neben;
    }
    const QString installiert = QStringLiteral(LK_DATENVERZEICHNIS "/") + name;
    if (da(installiert))
        return installiert;
    return name;
}

} // namespace

QString Datenpfad(const QString& name)
{
    return Suchen(name, [](const QString& pfad) { return DateiVorhanden(pfad); });
}

QString Datenordner(const QString& name)
{
    return Suchen(name, [](const QString& pfad) { return QFileInfo(pfad).isDir(); });
}

bool DateiVorhanden(const QString& name)
{
    // An empty name and a directory are no files.
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return false;
    // Opened for reading only: a read-only file is present too.
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly);
}

QByteArray DateiinhaltLesen(const QString& name)
{
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        throw DateifehlerFuer(name, datei.errorString());
    QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw DateifehlerFuer(name, datei.errorString());
    return bytes;
}

QStringList Textdateizeilen(const QString& name)
{
    QStringList zeilen = TextAusBytes(DateiinhaltLesen(name)).split(QLatin1Char('\n'));
    // The end of the last line starts no further line.
    if (zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QString& zeile : zeilen)
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
    return zeilen;
}

QString TextAusBytes(const QByteArray& bytes)
{
    // Stateless: a sequence cut off at the end counts as invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

std::string Dateiname(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

DateiFehler DateifehlerFuer(const QString& name, const QString& grund)
{
    return DateiFehler(name.toStdString(), grund.toStdString());
}

} // namespace lk
