/*
 * Checks how passwords are hashed, verified and judged due for a new hash, without a database. A
 * hash carries its own iteration count in its text, so tests set the count with
 * IterationsOfNewHashes around the call that makes a hash and may change it again before judging
 * that hash.
 */
#include "admin/password.h"
#include "iterations.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, IsLongerThanAnyTypedValueAndSaltedAnew)
{
    const QString a = hashPassword("Secret1");
    const QString b = hashPassword("Secret1");
    // The login boxes take fifty characters at most, so a text longer than that cannot be typed
    // there whole.
    EXPECT_GT(a.size(), 50);
    // The salt differs from call to call, so two hashes of one password never serve for
    // comparison; verifyPassword has to do it.
    EXPECT_NE(a, b);
    EXPECT_TRUE(isPasswordHash(a));
    EXPECT_FALSE(a.contains("Secret1"));
}

TEST(PasswordHash, TheProgramHashesWithSixHundredThousandIterations)
{
    // The number is written out so that a change of the constant shows up here and not only in the
    // speed of a login.
    EXPECT_EQ(kPasswordIterations, 600'000);
    IterationsOfNewHashes program(kPasswordIterations);
    const QString h = hashPassword("Secret1");
    EXPECT_TRUE(h.startsWith("$pbkdf2-sha256$600000$")) << h.toStdString();
    EXPECT_TRUE(verifyPassword(h, "Secret1"));
    EXPECT_FALSE(needsNewHash(h));
}

TEST(PasswordHash, NoIterationsGiveNoHash)
{
    IterationsOfNewHashes none(0);
    // Failure is told by empty text. A caller must test for it before storing the result.
    EXPECT_EQ(hashPassword("Secret1"), "");
}

// A password stored at one count and judged at another. Stored with 1000 and judged at 2000 it
// needs a new hash; stored with 4000 it is kept, so lowering the count never weakens a stored
// password.
struct RehashCase {
    const char* name;
    int storedIterations;  // 0: stored as plain text
    int newIterations;
    bool needsNewHash;
};

void PrintTo(const RehashCase& c, std::ostream* os) { *os << c.name; }

class NeedsNewHashTest : public ::testing::TestWithParam<RehashCase> {};

TEST_P(NeedsNewHashTest, OnlyPlainTextAndWeakerHashesAreStoredAgain)
{
    const RehashCase& c = GetParam();
    QString stored = QStringLiteral("Secret1");
    if (c.storedIterations > 0) {
        // This guard ends with the block and restores the count before the next guard saves it, so
        // the two do not overlap.
        IterationsOfNewHashes then(c.storedIterations);
        stored = hashPassword(stored);
    }
    IterationsOfNewHashes now(c.newIterations);
    EXPECT_EQ(needsNewHash(stored), c.needsNewHash);
}

INSTANTIATE_TEST_SUITE_P(Stored, NeedsNewHashTest,
                         ::testing::Values(RehashCase{"PlainText", 0, 2000, true},
                                           RehashCase{"FewerIterations", 1000, 2000, true},
                                           RehashCase{"SameIterations", 2000, 2000, false},
                                           RehashCase{"MoreIterations", 4000, 2000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Stored { Null, Plain, HashOf };

// A null pointer in typed stands for the stored text itself. A hash has a new salt in each run, so
// the table cannot spell it out.
struct VerifyCase {
    const char* name;
    Stored kind;
    const char* stored;  // the plain text, or the password whose hash is stored
    const char* typed;
    bool matches;
};

void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.name; }

class VerifyPasswordTest : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyPasswordTest, MatchesAsStored)
{
    const VerifyCase& c = GetParam();
    QVariant stored;
    switch (c.kind) {
    case Stored::Null: stored = QVariant(QMetaType(QMetaType::QString)); break;
    case Stored::Plain: stored = QString::fromUtf8(c.stored); break;
    case Stored::HashOf: stored = hashPassword(QString::fromUtf8(c.stored)); break;
    }
    const QString typed = c.typed ? QString::fromUtf8(c.typed) : stored.toString();
    EXPECT_EQ(verifyPassword(stored, typed), c.matches);
}

// A null refuses even empty input, while a stored empty text accepts it. The malformed entry
// begins like a hash but does not have the form of one, so it is compared as plain text and
// matches itself.
INSTANTIATE_TEST_SUITE_P(
    Stored, VerifyPasswordTest,
    ::testing::Values(VerifyCase{"NullRefusesEmpty", Stored::Null, "", "", false},
                      VerifyCase{"NullRefusesAnything", Stored::Null, "", "x", false},
                      VerifyCase{"EmptyPlainAcceptsEmpty", Stored::Plain, "", "", true},
                      VerifyCase{"PlainExact", Stored::Plain, "abc", "abc", true},
                      VerifyCase{"PlainOtherCaseRefused", Stored::Plain, "abc", "ABC", false},
                      VerifyCase{"HashRightPassword", Stored::HashOf, "Secret1", "Secret1", true},
                      VerifyCase{"HashOtherCaseRefused", Stored::HashOf, "Secret1", "secret1", false},
                      VerifyCase{"HashEmptyRefused", Stored::HashOf, "Secret1", "", false},
                      // Typing the stored text itself must not pass as a plain-text match.
                      VerifyCase{"HashTextTypedRefused", Stored::HashOf, "Secret1", nullptr, false},
                      VerifyCase{"NonAsciiPassword", Stored::HashOf, "pässwörd", "pässwörd", true},
                      VerifyCase{"MalformedHashIsPlainText", Stored::Plain, "$pbkdf2-sha256$x$y$z",
                                 "$pbkdf2-sha256$x$y$z", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
