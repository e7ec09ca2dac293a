#pragma once
// Work bar charts (frmWorkBarChart): a project's header, with the client chosen from the
// parties, the project and its nature of work, and the starting date, areas, structure,
// contractor and telephone as typed. Print prints the shown chart with its schedule.
#include "projects/ui/projectdocframe.h"

// A chart header's boxes, numbered as projects::WorkBarChartField, with the date picker.
struct ChartBoxes {
    const std::array<QLineEdit*, 27>& txtFields;
    DateBox* date;
};
// Shows a stored header in the boxes (Code, number, date, project, nature code and the
// typed texts; a missing date shows today). The client's boxes are the caller's.
void showChartFields(const projects::WorkBarChart& chart, const ChartBoxes& boxes);
// The header as the boxes hold it, the client's code aside.
projects::WorkBarChart typedChart(const ChartBoxes& boxes);

class frmWorkBarChart : public ProjectDocFrame {
    Q_OBJECT
public:
    explicit frmWorkBarChart(QWidget* parent = nullptr);

    // Set by the load; nothing reads it.
    bool m_blnIsPayment = false;

    // The client pick list, for the key typed.
    void pickParty(int& keyAscii);

protected:
    projects::ProjectTable table() const override { return projects::ProjectTable::WorkBarChart; }
    void showDocument(const QString& code) override;
    SaveResult saveDocument(const QString& code) override;
    bool printable() const override { return true; }
    void printDocument() override;
    void showEvent(QShowEvent* event) override;
};
