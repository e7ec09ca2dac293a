#pragma once
// Agreements for architectural services (frmAgreement): the client chosen from the
// parties, the site, the natures of work and of service, four description lines and up
// to six payment stages, each a text with its percentage. Print shows the stored version.
#include "projects/ui/projectdocframe.h"

class frmAgreement : public ProjectDocFrame {
    Q_OBJECT
public:
    explicit frmAgreement(QWidget* parent = nullptr);

    // Set by the opener and by the load; nothing reads it.
    bool m_blnIsPayment = false;

    QLineEdit* txtNatureOfArchitecturalService;

    // The pick lists of the client and of the nature of service, for the key typed.
    void pickParty(int& keyAscii);
    void pickService(int& keyAscii);

protected:
    projects::ProjectTable table() const override { return projects::ProjectTable::Agreement; }
    void showDocument(const QString& code) override;
    SaveResult saveDocument(const QString& code) override;
    bool printable() const override { return true; }
    void printDocument() override;
    void showEvent(QShowEvent* event) override;

private:
    // The client's name and address from the party code box; both emptied for none.
    void showClient();
    void showService();
};
