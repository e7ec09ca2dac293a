#pragma once
// Driving modal windows from a test: the step runs on the modal window that opens next,
// once the event loop has started it, so no test ever waits on one.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs `step` on the modal window of kind W that opens next.
template <typename W>
void onNextModal(std::function<void(W*)> step)
{
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<W*>(modal)) {
            step(w);
        } else {
            ADD_FAILURE() << "no modal window of the expected kind";
            if (modal) modal->close();
        }
    });
}
