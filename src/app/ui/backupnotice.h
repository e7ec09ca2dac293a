#pragma once
// The notice shown while the shut-down copies the data file.
#include <QWidget>
#include <memory>

namespace app {

// Shows "Taking auto backup..." without waiting and sets the busy pointer; the notice
// closes itself after 4.5 seconds, or when the returned object is destroyed.
std::unique_ptr<QWidget> showBackupNotice();

}  // namespace app
