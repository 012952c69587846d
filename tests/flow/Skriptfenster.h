#pragma once
// A window that answers the prompts from a script and records what it was asked,
// for tests of the program flow that need no real window.

#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "flow/Laufzyklus.h"
#include "flow/Laufzustand.h"
#include "kernel/Oberflaeche.h"
#include "kernel/Zeichenkern.h"

namespace lk::test {

// One scripted answer. An empty Frage is not checked; no Antwort confirms the preset.
struct Eingabe {
    QString Frage;
    std::optional<QString> Antwort;
    bool Abbrechen = false;  // the user chooses "Abbruch" instead
};

inline Eingabe Enter(const QString& frage = QString()) { return {frage, std::nullopt}; }
inline Eingabe Tippe(const QString& frage, const QString& antwort) { return {frage, antwort}; }
inline Eingabe Abbruch(const QString& frage = QString()) { return {frage, std::nullopt, true}; }

// What the window showed at one prompt.
struct Gefragt {
    QString Frage;
    QString Vorgabe;
    QString Panel2;
    QString Titel;
};

class Skriptfenster : public Oberflaeche {
public:
    explicit Skriptfenster(const Laufzustand& lauf) : lauf_(lauf) {}

    std::deque<Eingabe> Skript;
    // With an empty script every further prompt confirms its preset.
    bool RestBestaetigen = false;
    std::vector<Gefragt> Fragen;
    QStringList Meldungen;
    QStringList Rueckfragen;
    std::deque<bool> Bestaetigungen;  // the answers to the yes-or-no questions in turn
    std::vector<std::pair<QString, int>> Textdateien;
    // Run while the prompt is open, as the timer's ticks run in its event loop.
    std::function<void()> WaehrendDerFrage;
    std::function<void()> WaehrendDesTextes;
    int Breite = 800;
    int Hoehe = 578;
    // When set, a text file is drawn on it as the window's viewer draws it.
    Zeichenkern* Kern = nullptr;

    int Grafikbreite() const override { return Breite; }
    int Grafikhoehe() const override { return Hoehe; }
    bool EingabeSichtbar() const override { return sichtbar_; }

    void StringEingabe(const QString& frage, QString& antwort) override
    {
        Fragen.push_back({frage, antwort, lauf_.Panel2Text, Fenstertitel(lauf_)});
        // A script that runs dry (or a prompt that never stops repeating) ends like "Abbruch".
        if (Fragen.size() > 500 || (Skript.empty() && !RestBestaetigen)) {
            ADD_FAILURE() << "unexpected prompt: " << frage.toStdString();
            throw ProgrammAbbruch();
        }
        sichtbar_ = true;
        if (WaehrendDerFrage)
            WaehrendDerFrage();
        sichtbar_ = false;
        if (Skript.empty())
            return;
        const Eingabe e = Skript.front();
        Skript.pop_front();
        if (!e.Frage.isNull()) {
            EXPECT_EQ(frage, e.Frage) << "prompt " << Fragen.size();
        }
        if (e.Abbrechen)
            throw ProgrammAbbruch();
        if (e.Antwort)
            antwort = *e.Antwort;
    }

    void ZeigeTextdatei(const QString& name, int groesse) override
    {
        Textdateien.emplace_back(name, groesse);
        if (Kern)
            TextdateiSchreiben(*Kern, name, groesse, Breite, Hoehe);
        if (WaehrendDesTextes)
            WaehrendDesTextes();
    }

    void Meldung(const QString& text) override { Meldungen << text; }

    // Yes when no answer is scripted.
    bool Bestaetigen(const QString& frage) override
    {
        Rueckfragen << frage;
        if (Bestaetigungen.empty())
            return true;
        const bool ja = Bestaetigungen.front();
        Bestaetigungen.pop_front();
        return ja;
    }

    QStringList Fragetexte() const
    {
        QStringList l;
        for (const Gefragt& g : Fragen)
            l << g.Frage;
        return l;
    }

    // The answer each prompt was preset with.
    QStringList Vorgaben() const
    {
        QStringList l;
        for (const Gefragt& g : Fragen)
            l << g.Vorgabe;
        return l;
    }

private:
    const Laufzustand& lauf_;
    bool sichtbar_ = false;
};

} // namespace lk::test
