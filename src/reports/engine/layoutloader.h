#pragma once
// Layout files: JSON documents, compiled in as resources under ":/reportdesigns/" and
// found by name (src/reportdesigns/README.md describes the format). A layout may be a
// variant of another ("base"), changing, adding or removing a few objects.
// A file with an unknown object kind, key or format is refused with the reason.
#include "core/failure.h"
#include "reports/engine/layout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace reports {

// Loads a layout by name (its file name without ".json"), with its base layouts.
Fetched<Layout> loadLayout(const QString& name);

// Loads a layout from JSON text; "base" names are found like loadLayout's names.
Fetched<Layout> loadLayoutFromJson(const QByteArray& json, const QString& name);

// Names of every layout that can be loaded.
QStringList layoutNames();

// A further folder searched after the compiled-in layouts (tests and sample layouts).
void addLayoutFolder(const QString& folder);

}  // namespace reports
