#include "loans/recoveryprint.h"

#include "core/db.h"
#include "core/text.h"

namespace loans {

std::optional<RecoveryPrint> recoveryPrint(int kind, double loanCode, const QString& companyName,
                                           const RecoveryAmounts& amounts, double total, const QDate& calDate)
{
    const std::optional<RecoveryKindInfo> info = recoveryKindInfo(kind);
    if (!info) return std::nullopt;
    RecoveryPrint p;
    p.loanCode = loanCode;
    p.reportType = kind;
    p.heading = companyName;
    p.subHeading = QLatin1String(info->subHeading);
    p.interest = amounts.interest;
    p.principal = amounts.principal;
    p.penalty = amounts.penalty;
    p.rc = amounts.rc;
    p.total = total;
    if (kind == kLoanOrder) p.date = calDate;
    return p;
}

QString recoveryLayoutName(int kind)
{
    switch (kind) {
    case kLoanNotice: return QStringLiteral("crptLoanNotice");
    case kLoanOrder: return QStringLiteral("crptLoanOrder");
    case kLoanWarrant: return QStringLiteral("crptLoanWarrant");
    default: return {};
    }
}

namespace {

// The family the layouts give their Hindi style.
const QString kLayoutHindiFamily = QStringLiteral("Noto Sans Devanagari");

struct NameRow {
    QString name, fhName, add1, add2, add3, casteCode;
};

// The loan's first name row; nothing when it has none. SlNo is text, so it is ordered
// by its number: row 10 never comes before row 2.
std::optional<NameRow> firstNameRow(const QSqlDatabase& db, double loanCode, QString* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT HindiName, HindiFHName, HindiAdd1, HindiAdd2, HindiAdd3, CasteCode "
                                           "FROM MLoanAccountMultipleName WHERE LoanCode = ? ORDER BY Val(SlNo), SlNo "
                                           "LIMIT 1"),
                            {loanCode});
    if (!r) {
        if (error) *error = r.error.text();
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    const auto text = [&](int c) { return r.query.value(c).isNull() ? QString() : r.query.value(c).toString(); };
    return NameRow{text(0).trimmed(), text(1).trimmed(), text(2), text(3), text(4), text(5)};
}

QString lookUp(const QSqlDatabase& db, const char* sql, const QVariant& key, QString* error)
{
    bool ok = true;
    const QVariant v = db::scalar(db, QLatin1String(sql), {key}, &ok);
    if (!ok && error) *error = QStringLiteral("Look-up failed");
    return v.isNull() ? QString() : v.toString();
}

void fillNotice(const QSqlDatabase& db, const RecoveryPrint& p, const NameRow& n, reports::Report* r, QString* error)
{
    r->setText(QStringLiteral("txtLoanNo"), lookUp(db, "SELECT Name FROM MLoanAccount WHERE Code = ?", p.loanCode, error));
    r->setText(QStringLiteral("txtHindiNames"), n.name + QStringLiteral("  @  ") + n.fhName);
    const QString lines[] = {n.add1, n.add2, n.add3};
    for (int i = 0; i < 3; ++i) {
        r->setText(QStringLiteral("txtHindiAddress%1").arg(i + 1), lines[i]);
        r->setText(QStringLiteral("txtBodyAddress%1").arg(i + 1), lines[i]);
    }
    r->setText(QStringLiteral("txtBodyHindiName"), n.name);
    r->setText(QStringLiteral("txtBodyHindiFHName"), n.fhName);
    r->setText(QStringLiteral("txtBodyCaste"),
               lookUp(db, "SELECT NameHindi FROM MCasteSubCaste WHERE Code = ?", Val(n.casteCode), error));
    r->setText(QStringLiteral("txtPrincipal"), numberText(p.principal));
    r->setText(QStringLiteral("txtInterest"), numberText(p.interest));
    r->setText(QStringLiteral("txtPenalty"), numberText(p.penalty));
    r->setText(QStringLiteral("txtRC"), numberText(p.rc));
    r->setText(QStringLiteral("txtTotal"), numberText(p.total));
}

void fillWarrant(const RecoveryPrint& p, const NameRow& n, reports::Report* r)
{
    r->setText(QStringLiteral("txtBodyHindiName"), n.name);
    r->setText(QStringLiteral("txtSecondHindiName"), n.name);
    r->setText(QStringLiteral("txtBodyHindiFHName"), n.fhName);
    for (const char* o : {"txtPrincipal", "txtSecondPrincipal"}) r->setText(QLatin1String(o), numberText(p.principal));
    for (const char* o : {"txtInterest", "txtSecondInterest"}) r->setText(QLatin1String(o), numberText(p.interest));
    r->setText(QStringLiteral("txtPrincipalPlusInterest"), numberText(p.interest + p.principal));
    r->setText(QStringLiteral("txtPenaltyPlusRC"), numberText(p.rc + p.penalty));
}

void fillOrder(const RecoveryPrint& p, const NameRow& n, reports::Report* r)
{
    for (int i = 1; i <= 7; ++i) {
        r->setText(QStringLiteral("txtHindiName%1").arg(i), n.name);
        r->setText(QStringLiteral("txtHindiFHName%1").arg(i), n.fhName);
    }
    r->setText(QStringLiteral("txtHindiAdd1"), n.add1);
    r->setText(QStringLiteral("txtHindiAdd2"), n.add2);
    r->setText(QStringLiteral("txtHindiAdd3"), n.add3);
    for (int set = 1; set <= 2; ++set) {
        r->setText(QStringLiteral("txtPrincipal%1").arg(set), numberText(p.principal));
        r->setText(QStringLiteral("txtInterest%1").arg(set), numberText(p.interest));
        r->setText(QStringLiteral("txtPenalty%1").arg(set), numberText(p.penalty));
        r->setText(QStringLiteral("txtRC%1").arg(set), numberText(p.rc));
        r->setText(QStringLiteral("txtDate%1").arg(set), dateText(p.date));
    }
}

}  // namespace

Failure fillRecoveryReport(const QSqlDatabase& db, const RecoveryPrint& print, reports::Report* report)
{
    QString readError;
    const std::optional<NameRow> row = firstNameRow(db, print.loanCode, &readError);
    if (!readError.isEmpty()) return plainFailure(readError);
    if (!row) return {};
    switch (print.reportType) {
    case kLoanNotice: fillNotice(db, print, *row, report, &readError); break;
    case kLoanOrder: fillOrder(print, *row, report); break;
    case kLoanWarrant: fillWarrant(print, *row, report); break;
    default: break;
    }
    if (!readError.isEmpty()) return plainFailure(readError);
    return {};
}

void useHindiFont(reports::Report* report, const QString& family)
{
    if (family.trimmed().isEmpty()) return;
    for (reports::Section& s : report->layout().body.sections)
        for (reports::ReportObject& o : s.objects)
            if (o.font.family == kLayoutHindiFamily) o.font.family = family;
}

}  // namespace loans
