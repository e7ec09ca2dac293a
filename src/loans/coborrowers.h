#pragma once
// The co-borrowers of the shown account as the co-borrower grid lays them out: row 0
// the headings, then two rows per co-borrower (the ordinary texts with the serial
// number, and below them the Hindi texts in columns 1 to 5). The window draws the grid
// from this list and the save writes the list; the grid is never read back.
#include "loans/loanaccount.h"

#include <QStringList>
#include <QVector>

namespace loans {

class CoBorrowerPairs {
public:
    static constexpr int kColumns = 9;
    static const QStringList& headings();  // "S.N.", "Name", ... "Caste Code"

    // What the display read from the data file (serial numbers as stored).
    void reset(const QVector<CoBorrower>& rows = {});

    int rowCount() const { return 2 * int(m_pairs.size()) + 1; }
    QString cell(int row, int column) const;
    // The Hindi cells of a pair's second row, drawn in the Hindi font.
    static bool isHindiCell(int row, int column);
    // The pair a grid row belongs to (its first row is 2 * pair + 1); -1 for the headings
    // and past the end.
    int pairOf(int row) const;

    const QVector<CoBorrower>& pairs() const { return m_pairs; }

    // Adds a co-borrower numbered after the last; nothing when the name is blank.
    // Returns the grid row of its Hindi row (where the grid's current cell goes), or -1.
    int add(const CoBorrower& person);
    // The pair of a grid row, taken back for correction: it is remembered until the
    // correction is written or its pair goes. Nothing for the headings.
    const CoBorrower* takeBack(int row);
    // The remembered pair's first grid row, or -1 when no correction is pending.
    int pendingRow() const { return m_pending < 0 ? -1 : 2 * m_pending + 1; }
    // Writes the correction over the remembered pair, keeping its serial number; nothing
    // when the name is blank or no correction is pending.
    bool update(const CoBorrower& person);
    // Removes the pair of a grid row: the later ones move up a pair and take the serial
    // numbers of the rows they move into. A pending correction ends, since the pair it
    // names has gone or moved. False for the headings or an empty list.
    bool remove(int row);

private:
    QVector<CoBorrower> m_pairs;
    int m_pending = -1;
};

}  // namespace loans
