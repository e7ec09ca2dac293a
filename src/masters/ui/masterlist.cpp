/*
 * Shows a table as a list of names with a find box above it. Keys typed in the box pass through
 * eventFilter to findInMaster, which works on the grid with the search text kept in m_find; arrow
 * keys can move the row without leaving the box. open must come first, because it creates the data
 * source that requery and lastError depend on.
 */
#include "masters/ui/masterlist.h"

#include "core/ui/boxbehaviour.h"
#include "core/beep.h"
#include "core/datasources.h"
#include "core/typeahead.h"
#include "core/ui/datagrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using boxes::named;

MasterListPanel::MasterListPanel(QWidget* parent) : QGroupBox(parent), m_timer(new ResetTimer(this, 2000))
{
    setObjectName(QStringLiteral("fraName"));
    txtFind = named(new QLineEdit(this), "txtFind");
    txtFind->setMaxLength(35);
    msgName = named(new DataGrid(this), "msgName");
    // A click still chooses a row; the keyboard stays in the find box.
    msgName->setFocusPolicy(Qt::NoFocus);
    msgName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtFind);
    layout->addWidget(msgName, 1);

    // Forgets the text collected so far, so that the next key starts a new search, and then stops
    // the timer.
    m_timer->onTick = [this]() {
        m_find.clear();
        m_timer->stop();
    };
    txtFind->installEventFilter(this);
    // The viewport is watched for its resizes, which eventFilter answers by fitting the columns
    // again.
    msgName->viewport()->installEventFilter(this);
}

bool MasterListPanel::open(const QSqlDatabase& db, const QString& table, const QString& condition,
                           const QVariantList& binds)
{
    delete m_source;
    m_source = new clsMasterMsg(this);
    const bool ok = m_source->InitializeObj(table, db, false, condition, QString(), QString(), binds);
    msgName->setDataSource(m_source, QStringLiteral("Primary"));
    // Both open and requery make this connection; Qt::UniqueConnection keeps one change of row
    // from being reported several times.
    connect(msgName, &DataGrid::rowColChanged, this, &MasterListPanel::rowChanged, Qt::UniqueConnection);
    fitFirstColumn();
    if (ok && rows() > 0) msgName->setRow(0);
    return ok;
}

// Returns false before the first open. Otherwise the list goes back to its top row, so a caller
// that wants the earlier item must select it again.
bool MasterListPanel::requery()
{
    if (!m_source) return false;
    const bool ok = m_source->Requery();
    msgName->setDataSource(m_source, QStringLiteral("Primary"));
    connect(msgName, &DataGrid::rowColChanged, this, &MasterListPanel::rowChanged, Qt::UniqueConnection);
    fitFirstColumn();
    if (rows() > 0) msgName->setRow(0);
    return ok;
}

QString MasterListPanel::lastError() const { return m_source ? m_source->lastError().text() : QString(); }

int MasterListPanel::rows() const { return msgName->rows(); }

int MasterListPanel::row() const { return msgName->row(); }

void MasterListPanel::setRow(int row) { msgName->setRow(row); }

QString MasterListPanel::currentCode() const
{
    const int r = msgName->row();
    // Column 1 holds the code and column 0 the name; an empty list or no current row gives an
    // empty string.
    return rows() > 0 && r >= 0 ? msgName->textMatrix(r, 1) : QString();
}

QString MasterListPanel::currentName() const
{
    const int r = msgName->row();
    return rows() > 0 && r >= 0 ? msgName->textMatrix(r, 0) : QString();
}

void MasterListPanel::txtFind_KeyPress(int& keyAscii)
{
    if (keyAscii == keys::kEnter) return;
    m_find = findInMaster(keyAscii, m_find, txtFind, m_timer, *msgName, 0);
}

void MasterListPanel::findText(const QString& text)
{
    int key = 0;
    m_find = findInMaster(key, text, txtFind, m_timer, *msgName, 0);
}

void MasterListPanel::selectName(const QString& text) { searchDescription(text, *msgName, 0); }

// At row 0 a step of -1 gives target -1, so the method returns false and the row stays. Past the
// other end, gridEnsureRow refuses the target.
bool MasterListPanel::step(int delta, bool beepAtEnds)
{
    const int r = msgName->row();
    const int target = r + delta;
    if (rows() == 0 || target < 0 || !msgName->gridEnsureRow(target)) {
        if (beepAtEnds) systemBeep();
        return false;
    }
    GoUpOrDownInMsg(*msgName, delta > 0 ? keys::kDown : keys::kUp);
    msgRowColChange(*msgName);
    return true;
}

void MasterListPanel::fitFirstColumn()
{
    if (!msgName->model()) return;
    // The name fills the list; the code is read from the row but never shown.
    msgName->setColWidth(0, std::max(40, msgName->viewport()->width()));
    if (msgName->cols() > 1) msgName->setColWidth(1, 0);
}

bool MasterListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msgName->viewport() && event->type() == QEvent::Resize) fitFirstColumn();
    if (watched != txtFind || event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        if (!m_arrowsInFind) return false;
        step(key->key() == Qt::Key_Down ? 1 : -1, false);
        return true;
    }
    // An Alt+letter no button claims is dropped, not typed into the search.
    if (swallowsCommandKey(key)) return true;
    // Shortcuts such as Ctrl+C go on to the line edit. Shift is not in this mask, so capital
    // letters still reach the search.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    int code = keyAsciiOf(key);
    if (code == 0 || code == 9 || code == keys::kEscape || code == keys::kEnter) return false;
    txtFind_KeyPress(code);
    // The search takes the code by reference: if it comes back as 0 the key is used up and the box
    // never sees it; otherwise the box handles it as usual.
    return code == 0;
}
