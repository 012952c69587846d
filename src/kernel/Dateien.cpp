#include "Dateien.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace lk {

QStringList Datenorte(const QString& name)
{
    QStringList orte{name};
    if (QCoreApplication::instance())
        orte << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lorentzkamera/") + name;
    orte << QStringLiteral(LK_DATENVERZEICHNIS "/") + name;
    return orte;
}

QString Datenpfad(const QString& name)
{
    for (const QString& ort : Datenorte(name))
        if (DateiVorhanden(ort))
            return ort;
    return name;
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
