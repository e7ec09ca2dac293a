#pragma once
// Driving modal windows in tests: the step runs once the modal window's own event
// loop has started, so no test waits on a window.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs `step` on the modal window that opens next (after the event loop starts it).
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
