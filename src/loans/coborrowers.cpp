/*
 * Keeps the co-borrowers as one list and works out on demand what each grid cell shows. Display,
 * correction and removal all turn a grid row into a list index through pairOf. A correction takes
 * two steps, takeBack and then update, joined by the remembered index.
 */
#include "loans/coborrowers.h"

namespace loans {

const QStringList& CoBorrowerPairs::headings()
{
    static const QStringList list = {QStringLiteral("S.N."),  QStringLiteral("Name"), QStringLiteral("F/H Name"),
                                     QStringLiteral("Add1"),  QStringLiteral("Add2"), QStringLiteral("Add3"),
                                     QStringLiteral("Sex"),   QStringLiteral("Caste"), QStringLiteral("Caste Code")};
    return list;
}

void CoBorrowerPairs::reset(const QVector<CoBorrower>& rows)
{
    m_pairs = rows;
    // An index kept from the old list could name another person in the new one.
    m_pending = -1;
}

QString CoBorrowerPairs::cell(int row, int column) const
{
    if (column < 0 || column >= kColumns) return QString();
    if (row == 0) return headings().at(column);
    const int pair = pairOf(row);
    if (pair < 0) return QString();
    const CoBorrower& p = m_pairs.at(pair);
    if (row % 2 == 1) {
        // The order here must follow headings(), since the same column number indexes both.
        const QString* first[kColumns] = {&p.slNo, &p.name, &p.fhName, &p.add1, &p.add2,
                                          &p.add3, &p.sex,  &p.casteName, &p.casteCode};
        return *first[column];
    }
    switch (column) {
    case 1: return p.hindiName;
    case 2: return p.hindiFHName;
    case 3: return p.hindiAdd1;
    case 4: return p.hindiAdd2;
    case 5: return p.hindiAdd3;
    default: return QString();
    }
}

bool CoBorrowerPairs::isHindiCell(int row, int column)
{
    return row > 0 && row % 2 == 0 && column >= 1 && column <= 5;
}

int CoBorrowerPairs::pairOf(int row) const
{
    if (row < 1 || row >= rowCount()) return -1;
    // Integer division joins the two rows of a pair: rows 3 and 4 both give 1.
    return (row - 1) / 2;
}

int CoBorrowerPairs::add(const CoBorrower& person)
{
    if (person.name.trimmed().isEmpty()) return -1;
    CoBorrower added = person;
    added.slNo = QString::number(m_pairs.size() + 1);
    m_pairs.append(added);
    // After the first person rowCount() is 3, so this gives row 2.
    return rowCount() - 1;
}

const CoBorrower* CoBorrowerPairs::takeBack(int row)
{
    const int pair = pairOf(row);
    if (pair < 0) return nullptr;
    m_pending = pair;
    // Points into the list itself, so use it before the list next changes.
    return &m_pairs.at(pair);
}

bool CoBorrowerPairs::update(const CoBorrower& person)
{
    if (person.name.trimmed().isEmpty() || m_pending < 0 || m_pending >= m_pairs.size()) return false;
    const QString slNo = m_pairs.at(m_pending).slNo;
    m_pairs[m_pending] = person;
    m_pairs[m_pending].slNo = slNo;
    m_pending = -1;
    return true;
}

bool CoBorrowerPairs::remove(int row)
{
    const int pair = pairOf(row);
    if (pair < 0) return false;
    // Serial numbers stay with the positions: removing the first of 1, 2, 3 leaves the other two
    // people numbered 1 and 2.
    for (int i = pair; i + 1 < m_pairs.size(); ++i) {
        const QString slNo = m_pairs.at(i).slNo;
        m_pairs[i] = m_pairs.at(i + 1);
        m_pairs[i].slNo = slNo;
    }
    m_pairs.removeLast();
    m_pending = -1;
    return true;
}

}  // namespace loans
