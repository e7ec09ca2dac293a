#pragma once
// Working periods (table MExhibition): reading, moving through them by code, the
// proposal for a new one, validation and saving. Every transaction and stock row
// carries a period's Code as its ExhibitionCode.
#include "core/documentstore.h"  // Walk
#include "core/saveresult.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVector>
#include <optional>

// Fields of the working-period window, as validation reasons name them.
enum ExhibitionField { ExhibitionCodeField, ExhibitionNameField, ExhibitionDateFromField, ExhibitionDateToField };

struct Exhibition {
    QString code;  // whole number as text
    QString name;  // shown as "Sl. No."
    QDate dateFrom;
    QDate dateTo;
};

// The period with that code (compared as a number); nothing for a blank or unknown code.
// A failed read carries the database's words.
Fetched<std::optional<Exhibition>> loadExhibition(const QSqlDatabase& db, const QString& code);

// The code of the period that First, Previous, Next or Last reaches from the one shown
// (by numeric code); "" when there is none.
Fetched<QString> navigateExhibition(const QSqlDatabase& db, Walk move, const QString& shownCode);

struct ExhibitionProposal {
    qint64 code = 1;  // largest numeric Code + 1
    qint64 name = 1;  // largest numeric Name + 1 (names that are not numbers count as 0)
};
Fetched<ExhibitionProposal> proposeExhibition(const QSqlDatabase& db);

// "Code cannot be blank", "Name cannot be blank", "This Name already exists" (a period
// keeps its own name when changed). A failed read comes back with the reasons found so far.
Fetched<Reasons> validateExhibition(const QSqlDatabase& db, const Exhibition& period, bool adding);

// Validates and writes one period. A new period takes its Code inside the saving
// transaction (the result's `code`); a changed one keeps its Code.
SaveResult saveExhibition(const QSqlDatabase& db, const Exhibition& period, bool adding);

// The Code of the period whose Name is the typed text; "" when there is none.
Fetched<QString> exhibitionCodeByName(const QSqlDatabase& db, const QString& name);

struct ExhibitionListRow {
    QString code;
    QString name;
};
// Every row of a period table (Code, Name), the largest numeric Code first.
Fetched<QVector<ExhibitionListRow>> listExhibitionsNewestFirst(const QSqlDatabase& db,
                                                               const QString& table = QStringLiteral("MExhibition"));

// The caption stem of the working-period window: "Exhibitation " for a stock-only firm
// with the wording option, "Year " for every other.
QString exhibitionCaptionStem(bool forStockOnly, const QString& companyCode);
