/*
 * Picks the message language from the environment, selects between two text variants, and installs
 * Qt's German translation of its own texts.
 */
#include "Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lk {

QString Text(Sprache s, const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(s == Sprache::Englisch ? englisch : deutsch);
}

Sprache SpracheAusUmgebung()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString wert = qEnvironmentVariable(variable);
        // The first non-empty variable decides even when it names neither language, e.g.
        // LANG=fr_FR gives German.
        if (!wert.isEmpty())
            return wert.startsWith(QStringLiteral("en")) ? Sprache::Englisch : Sprache::Deutsch;
    }
    return Sprache::Deutsch;
}

std::unique_ptr<QTranslator> QtTexte(Sprache s)
{
    // Without an application object there is nowhere to install a translator.
    if (s == Sprache::Englisch || !QCoreApplication::instance())
        return nullptr;
    auto uebersetzung = std::make_unique<QTranslator>();
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(uebersetzung.get());
    return uebersetzung;
}

} // namespace lk
