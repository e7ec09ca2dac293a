#pragma once
// The places a working period moves through (table MExhibitionSub by default): listing
// a period's places by first day, validation and saving. A place's Code counts over the
// whole table, not per period.
#include "core/saveresult.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVector>

enum ExhibitionPlaceField { PlaceNameField, PlaceDateFromField, PlaceDateToField };

inline const QString kExhibitionPlaceTable = QStringLiteral("MExhibitionSub");

struct ExhibitionPlace {
    QString code;            // "" for a place not yet stored
    QString exhibitionCode;  // the period it belongs to
    QString place;           // as typed, never trimmed
    QDate dateFrom;
    QDate dateTo;
};

// The places of one period (code compared as a number), earliest first day first.
// A failed read carries the database's words.
Fetched<QVector<ExhibitionPlace>> placesOfExhibition(const QSqlDatabase& db, const QString& exhibitionCode,
                                                     const QString& table = kExhibitionPlaceTable);

// "Place cannot be blank" (a place of blanks is blank).
Reasons validateExhibitionPlace(const ExhibitionPlace& place);

// Validates and writes one place. A new place takes the next Code of the whole table
// inside the saving transaction; a changed place is found by its period and Code.
SaveResult saveExhibitionPlace(const QSqlDatabase& db, const ExhibitionPlace& place, bool adding,
                               const QString& table = kExhibitionPlaceTable);
