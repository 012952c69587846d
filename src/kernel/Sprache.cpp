#include "Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lk {

QString Text(Sprache s, const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(s == Sprache::Englisch ? englisch : deutsch);
}

Sprache SpracheAus(int nummer, Sprache vorDerWahl)
{
    switch (nummer) {
    case 1:
        return Sprache::Deutsch;
    case 2:
        return Sprache::Englisch;
    default:
        return vorDerWahl;
    }
}

int Sprachnummer(Sprache s) { return s == Sprache::Englisch ? 2 : 1; }

Sprache SpracheAusUmgebung()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString wert = qEnvironmentVariable(variable);
        if (!wert.isEmpty())
            return wert.startsWith(QStringLiteral("en")) ? Sprache::Englisch : Sprache::Deutsch;
    }
    return Sprache::Deutsch;
}

std::unique_ptr<QTranslator> QtTexte(Sprache s)
{
    if (s == Sprache::Englisch || !QCoreApplication::instance())
        return nullptr;
    auto uebersetzung = std::make_unique<QTranslator>();
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(uebersetzung.get());
    return uebersetzung;
}

} // namespace lk
