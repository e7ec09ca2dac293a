/*
 * Builds the texts of a client's admission form, keyed by object name. The letterhead goes in
 * first, then the client is read and the category code turned into its name; the client's texts
 * are added together only once both have succeeded. Every early return therefore leaves just the
 * letterhead texts.
 */
#include "printing/admissionform.h"

#include "core/lookup.h"
#include "masters/clientstore.h"

namespace printing {

namespace {
// The space is added even beside an empty part: "A", "" and "C" joined in turn give "A", two
// spaces, "C".
QString joined(const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; }
}  // namespace

AdmissionForm admissionFormTexts(const QSqlDatabase& db, qint64 clientCode, const Letterhead& firm)
{
    AdmissionForm form;
    form.texts.insert(QStringLiteral("CompanyNameText"), firm.name);
    form.texts.insert(QStringLiteral("CompanyAddressText"),
                      joined(joined(firm.address1, firm.address2), firm.address3));
    form.texts.insert(QStringLiteral("CompanyPhoneText"), QStringLiteral("Phone : ") + joined(firm.phone1, firm.phone2));
    const Fetched<std::optional<masters::ClientRecord>> read = masters::readClient(db, QString::number(clientCode));
    if (!read.ok()) {
        form.failure = inProcedure(read.failure, QStringLiteral("frmRptFormForAdmission.setForm"));
        return form;
    }
    const std::optional<masters::ClientRecord>& client = read.value();
    // An unknown code is not a failure: clientFound stays false and failure stays empty.
    if (!client) return form;
    // Set before the category is looked up, so a failed lookup returns with clientFound true;
    // callers need to test failure as well.
    form.clientFound = true;
    QString category;
    // A blank category code skips the lookup and leaves CategoryText empty.
    if (!client->categoryCode.trimmed().isEmpty()) {
        const Fetched<Value> name = searchInConnection(QStringLiteral("ClientCategory"), db, QStringLiteral("Code"),
                                                       client->categoryCode, QStringLiteral("Name"), QString(), true);
        if (!name.ok()) {
            form.failure = name.failure;
            return form;
        }
        category = name.value().toText();
    }
    const std::pair<const char*, QString> texts[] = {
        {"ClientNameText", client->name},
        {"FathersNameText", client->fathersName},
        {"CategoryText", category},
        {"MediumText", client->medium},
        {"ClientAddress1Text", joined(client->add1, client->add2)},
        {"ClientAddress2Text", joined(client->add3, client->city)},
        {"ClientAddress3Text", joined(client->state, client->pin)},
        {"ClientPhoneText", client->phone},
        {"ClientMobileText", client->mobile},
        {"NoteText", client->note},
    };
    for (const auto& [object, text] : texts) form.texts.insert(QLatin1String(object), text);
    return form;
}

}  // namespace printing
