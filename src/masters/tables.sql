-- Lookup masters, parties and clients, items.

-- Digit codes: the code text written in place of each digit "0" to "9".
CREATE TABLE MDigitCode (
    Code TEXT COLLATE NOCASE NOT NULL,
    Name TEXT COLLATE NOCASE,
    BarCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MDigitCode_Code ON MDigitCode(Code);
CREATE INDEX IF NOT EXISTS ix_MDigitCode_Name ON MDigitCode(Name);

-- Account types of parties: 1 cash, 2 bank, 3 party. The rows come with the data file.
CREATE TABLE MAccountType (
    Code INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE
);
