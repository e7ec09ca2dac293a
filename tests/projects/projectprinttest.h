#pragma once
// What the project prints' tests share: the firm they print for, and the text a layout
// object printed.
#include "projects/agreementprint.h"
#include "reports/engine/pagemodel.h"
#include "reports/engine/report.h"

#include <gtest/gtest.h>

// A firm whose first address line keeps its blanks and whose second has blanks to trim.
inline projects::AgreementFirm testFirm()
{
    projects::AgreementFirm firm;
    firm.companyName = QStringLiteral("DESIGN STUDIO");
    firm.address1 = QStringLiteral(" 4 CIVIL LINES ");
    firm.address2 = QStringLiteral("  JAIPUR  ");
    firm.companyDescription = QStringLiteral("ARCHITECTS");
    firm.architecture = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")};
    return firm;
}

// The first text printed for the object; "" when it printed nothing.
inline QString printedText(const reports::PageModel& pages, const QString& object)
{
    const auto items = pages.itemsOf(object);
    return items.isEmpty() ? QString() : items.first()->text;
}

// Loads the layout into a fresh report, fills it (`fill` answers whether it found its
// document) and lays it out; the page model holds what prints.
template <typename Fill>
reports::PageModel printedPages(reports::Report& report, const QString& layout, bool expectFound, Fill fill)
{
    report = reports::Report();
    const Failure loaded = report.load(layout);
    EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
    const Fetched<bool> filled = fill(&report);
    EXPECT_TRUE(filled.ok()) << filled.failure.description.toStdString();
    EXPECT_EQ(filled.value(), expectFound);
    reports::PageModel pages;
    const Failure rendered = report.render(&pages);
    EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
    return pages;
}
