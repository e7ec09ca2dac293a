// Texts of dates as lists show them.
#include "core/text.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, WritesDayMonthAndFourDigitYear)
{
    for (const QDate& d : {QDate(2024, 1, 5), QDate(2024, 12, 31), QDate(999, 3, 9), QDate(1, 1, 1), QDate(9999, 12, 31),
                           QDate(10000, 1, 1), QDate(-5, 6, 7)})
        EXPECT_EQ(dateText(d), d.toString(kDateFormat)) << d.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(dateText(QDate(2024, 7, 1)), "01/07/2024");
    EXPECT_EQ(dateText(QDate(999, 3, 9)), "09/03/0999");
    EXPECT_EQ(dateText(QDate()), "");
}

}  // namespace
