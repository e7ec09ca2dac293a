#pragma once
// The enquiry register (frmEnquiryForm): who asked (a client typed in freely, with
// address and telephone), for which project and nature of work, with a description and
// a date. The window has no print.
#include "projects/ui/projectdocframe.h"

class frmEnquiryForm : public ProjectDocFrame {
    Q_OBJECT
public:
    explicit frmEnquiryForm(QWidget* parent = nullptr);

protected:
    projects::ProjectTable table() const override { return projects::ProjectTable::Enquiry; }
    void showDocument(const QString& code) override;
    SaveResult saveDocument(const QString& code) override;
};
