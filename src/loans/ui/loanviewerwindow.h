#pragma once
// The frame of the loan print windows: the shared document viewer, where objects drawn
// in the layout's Hindi font take the user's Hindi font.
#include "reports/ui/documentviewerwindow.h"

class LoanViewerWindow : public DocumentViewerWindow {
    Q_OBJECT
protected:
    using DocumentViewerWindow::DocumentViewerWindow;
    void prepare() override;
    // A fill's failure in the database's words, as the loan prints' error box shows it.
    static Failure fillFailure(const QString& description);
};
