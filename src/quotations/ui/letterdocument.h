#pragma once
// The letter of a quotation as a word-processor document (ODF text): heading, addressee
// and subject, the opening, a bordered table of the chosen item columns, the ticked terms
// as a numbered list, the closing sentences and the signature.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace quotations {

struct LetterTermText {
    QString text;
    bool bold = false;
};

struct LetterDocument {
    QString date;  // dd/MM/yyyy
    QString refNo;
    QString partyName;
    std::array<QString, 4> address;
    QString subject;
    QStringList captions;        // the chosen columns' headings
    QVector<QStringList> rows;   // one per item line, the chosen columns' cells
    QVector<LetterTermText> terms;
    QString firmName;            // signed "FOR " and this in capitals
};

// Writes the letter to `path`; false with the reason in `error` when it could not be written.
bool writeLetterDocument(const QString& path, const LetterDocument& letter, QString* error = nullptr);

}  // namespace quotations
