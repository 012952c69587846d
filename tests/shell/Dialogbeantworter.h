#pragma once
// Answers the input dialog from inside its modal loop, as a user would: looks for
// the shown dialog every 5 ms and hands it to a handler.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

#include "shell/EingabeDialog.h"

namespace lk::test {

class Dialogbeantworter : public QObject {
public:
    using Antwort = std::function<void(TEingabeDialog&)>;

    explicit Dialogbeantworter(Antwort antwort) : antwort_(std::move(antwort))
    {
        connect(&takt_, &QTimer::timeout, this, [this] { Weiter(); });
        takt_.start(5);
    }

private:
    void Weiter()
    {
        auto* dialog = qobject_cast<TEingabeDialog*>(QApplication::activeModalWidget());
        // One answer at a time: the handler may spin the event loop itself.
        if (beschaeftigt_ || !dialog || !dialog->isVisible())
            return;
        beschaeftigt_ = true;
        antwort_(*dialog);
        beschaeftigt_ = false;
    }

    Antwort antwort_;
    bool beschaeftigt_ = false;
    QTimer takt_;
};

} // namespace lk::test
