#pragma once
// A temporary working directory holding the shipped portraits and texts, for the
// lifetime of a test; the previous working directory comes back afterwards.
// The test target defines LK_QUELLDATEN as the source tree's data folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lk::test {

class Arbeitsverzeichnis {
public:
    Arbeitsverzeichnis() : vorher_(QDir::currentPath())
    {
        EXPECT_TRUE(verzeichnis_.isValid());
        QDir::setCurrent(verzeichnis_.path());
        for (const char* name : {"vestrand.bmp", "karmino.bmp", "Ostrelin.txt", "eOstrelin.txt"})
            EXPECT_TRUE(QFile::copy(QStringLiteral(LK_QUELLDATEN "/") + QLatin1String(name), QLatin1String(name)))
                << name;
    }
    ~Arbeitsverzeichnis() { QDir::setCurrent(vorher_); }
    Arbeitsverzeichnis(const Arbeitsverzeichnis&) = delete;
    Arbeitsverzeichnis& operator=(const Arbeitsverzeichnis&) = delete;

    QString Pfad() const { return verzeichnis_.path(); }

private:
    QString vorher_;
    QTemporaryDir verzeichnis_;
};

} // namespace lk::test
