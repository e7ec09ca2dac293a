#pragma once
// The main of a benchmark over one data file in a temporary folder: `prepare` fills the
// folder (opening `db` on the connection "bench") and says whether it could; after the
// run the connection is closed.
#include "core/db.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

inline int runBenchmarksInFolder(int argc, char** argv, QSqlDatabase& db,
                                 const std::function<bool(const QString& folder)>& prepare)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir dir;
    if (!dir.isValid() || !prepare(dir.path())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db = QSqlDatabase();
    db::closeConnection(QStringLiteral("bench"));
    return 0;
}
