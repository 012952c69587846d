#include "Ausgabeschutz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <optional>
#include <utility>

#include <sys/stat.h>

#include "Parameterdatei.h"
#include "kernel/Dateien.h"

namespace lk {

namespace {

// A file as the system knows it: two names of one file give the same key.
using Dateikennung = std::pair<dev_t, ino_t>;

std::optional<Dateikennung> Kennung(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Dateikennung{st.st_dev, st.st_ino};
}

// The files every run may read: the portraits and the introductory texts.
QStringList Programmdateien()
{
    QStringList dateien;
    for (const char* name : {"vestrand.bmp", "karmino.bmp", "Ostrelin.txt", "eOstrelin.txt"})
        dateien << Datenpfad(QLatin1String(name));
    return dateien;
}

// Where a file of that name lands: its directory as the system resolves it, so
// that two spellings of one place compare equal.
QString Ablageort(const QString& name)
{
    const QFileInfo datei(name);
    const QString verzeichnis = QFileInfo(datei.absolutePath()).canonicalFilePath();
    return (verzeichnis.isEmpty() ? QDir::cleanPath(datei.absolutePath()) : verzeichnis) + u'/' + datei.fileName();
}

QString Bildpfad(const Ausgaben& a, const Bildeintrag& bild)
{
    return a.Zielverzeichnis.isEmpty() ? bild.Datei : QDir(a.Zielverzeichnis).filePath(bild.Datei);
}

// The animation must not replace a frame of the same run.
void AnimationIstKeinBild(const Ausgaben& a, Sprache sprache)
{
    const QString animation = Ablageort(a.Animationsdatei);
    const QString animationsname = QFileInfo(animation).fileName();
    // Up to 100000 frames: the places are resolved only where the names agree.
    for (const Bildeintrag& b : a.Bilder)
        if (QFileInfo(b.Datei).fileName() == animationsname && Ablageort(Bildpfad(a, b)) == animation)
            throw ParameterFehler(a.Animationsdatei + ": " +
                                  Text(sprache, "ist auch die Datei von Bild %1", "is also the file of frame %1")
                                      .arg(b.Index));
}

void KeineEingabe(const QString& ausgabe, const std::map<Dateikennung, QString>& eingaben, Sprache sprache)
{
    const std::optional<Dateikennung> kennung = Kennung(ausgabe);
    if (!kennung)
        return;
    const auto eingabe = eingaben.find(*kennung);
    if (eingabe != eingaben.end())
        throw ParameterFehler(ausgabe + ": " +
                              Text(sprache, "würde %1 überschreiben, eine Datei, die dieser Lauf liest",
                                   "would overwrite %1, which this run reads")
                                  .arg(eingabe->second));
}

bool IstGif(const QString& name)
{
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = datei.read(6);
    return kopf == "GIF87a" || kopf == "GIF89a";
}

// An existing file that is no GIF was most likely named by mistake (a parameter
// file taken as the animation's name): it is replaced only when the user says so.
void AnimationErsetztNurGif(const Ausgaben& a, Sprache sprache)
{
    const QFileInfo datei(a.Animationsdatei);
    if (a.Ersetzen == FremdeDateiErsetzen::Ja || !datei.isFile() || datei.size() == 0 || IstGif(a.Animationsdatei))
        return;
    throw ParameterFehler(a.Animationsdatei + ": " +
                          Text(sprache, "gibt es schon und ist keine GIF-Datei; --replace ersetzt sie",
                               "exists and is no GIF file; --replace replaces it"));
}

} // namespace

void AusgabenPruefen(const Ausgaben& a, Sprache sprache)
{
    if (!a.Animationsdatei.isEmpty())
        AnimationIstKeinBild(a, sprache);
    std::map<Dateikennung, QString> eingaben;
    for (const QString& name : a.Eingabedateien + Programmdateien())
        if (name != QLatin1String("-"))
            if (const std::optional<Dateikennung> kennung = Kennung(name))
                eingaben.emplace(*kennung, name);
    for (const Bildeintrag& b : a.Bilder)
        KeineEingabe(Bildpfad(a, b), eingaben, sprache);
    if (!a.Animationsdatei.isEmpty()) {
        KeineEingabe(a.Animationsdatei, eingaben, sprache);
        AnimationErsetztNurGif(a, sprache);
    }
}

} // namespace lk
