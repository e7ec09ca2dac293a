#include "sales/versionwriting.h"

namespace sales {

VersionSlot takeSaleVersion(const QSqlDatabase& db, const QString& table, bool editing, qint64 code,
                            std::optional<qint64> numberPeriod, DocumentKind kind)
{
    return takeVersion(db, VersionToSave{.table = table,
                                         .shownCode = editing ? QString::number(code) : QString(),
                                         .keptNumber = std::nullopt,
                                         .numberPeriod = numberPeriod,
                                         .kind = kind,
                                         .codeProcedure = QStringLiteral("getNextCode"),
                                         .numberProcedure = QStringLiteral("getNextName")});
}

}  // namespace sales
