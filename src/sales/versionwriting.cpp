#include "sales/versionwriting.h"

namespace sales {

bool insertValues(QSqlQuery& insert, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) insert.bindValue(i, values.at(i));
    return insert.exec();
}

SaveResult savedVersion(qint64 code, qint64 name)
{
    SaveResult result;
    result.ok = true;
    result.code = QString::number(code);
    result.number = QString::number(name);
    return result;
}

}  // namespace sales
