-- The report table: rows a report's code computes, kept per report number and user (a
-- partition) until the same user runs the same report again. Every statement names its
-- partition; UserCode is a number so that it compares as the user code does.

CREATE TABLE crptFields (
    ReportType INTEGER,
    UserCode INTEGER,
    Code INTEGER,
    "Group" TEXT COLLATE NOCASE,
    SubGroup TEXT COLLATE NOCASE,
    Col1 TEXT COLLATE NOCASE,
    Col2 TEXT COLLATE NOCASE,
    Col3 TEXT COLLATE NOCASE,
    Col4 TEXT COLLATE NOCASE,
    Col5 TEXT COLLATE NOCASE,
    Col6 TEXT COLLATE NOCASE,
    Col7 TEXT COLLATE NOCASE,
    Col8 TEXT COLLATE NOCASE,
    Col9 TEXT COLLATE NOCASE,
    Col10 TEXT COLLATE NOCASE,
    Col11 REAL,
    Col12 REAL,
    Col13 REAL,
    Col14 REAL,
    Col15 REAL,
    Col16 REAL,
    Col17 REAL,
    Col18 REAL,
    Col19 REAL,
    Col20 REAL,
    Col21 TEXT COLLATE NOCASE,
    Col22 TEXT COLLATE NOCASE,
    Col23 TEXT COLLATE NOCASE,
    Col24 TEXT COLLATE NOCASE,
    Col25 TEXT COLLATE NOCASE,
    Col26 TEXT COLLATE NOCASE,
    Col27 TEXT COLLATE NOCASE,
    Col28 TEXT COLLATE NOCASE,
    Col29 TEXT COLLATE NOCASE,
    Col30 TEXT COLLATE NOCASE,
    Col31 TEXT COLLATE NOCASE,
    Col32 TEXT COLLATE NOCASE,
    Col33 TEXT COLLATE NOCASE,
    Col34 TEXT COLLATE NOCASE,
    Col35 TEXT COLLATE NOCASE,
    Col36 TEXT COLLATE NOCASE,
    Col37 TEXT COLLATE NOCASE,
    Col38 TEXT COLLATE NOCASE,
    Col39 TEXT COLLATE NOCASE,
    Col40 TEXT COLLATE NOCASE,
    CGSTPercent REAL DEFAULT 0,
    CGSTAmount REAL DEFAULT 0,
    SGSTPercent REAL DEFAULT 0,
    SGSTAmount REAL DEFAULT 0,
    IGSTPercent REAL DEFAULT 0,
    IGSTAmount REAL DEFAULT 0,
    CessPercent REAL DEFAULT 0,
    CessAmount REAL DEFAULT 0,
    TaxableAmount REAL DEFAULT 0,
    TotalTaxAmount REAL DEFAULT 0,
    NetTotal REAL DEFAULT 0,
    HSNCode TEXT COLLATE NOCASE,
    Photo BLOB
);
CREATE INDEX IF NOT EXISTS ix_crptFields_Partition ON crptFields(ReportType, UserCode);

-- Ledger rows handed from the step that builds a ledger to the grid that shows it.
-- Owner names the window that wrote them, so that two ledgers open at once (in one
-- program or two on the same file) never clear or read each other's rows.
CREATE TABLE crptPartyLedger (
    Owner TEXT NOT NULL COLLATE NOCASE,
    Seq INTEGER NOT NULL DEFAULT 0,
    PartyCode TEXT COLLATE NOCASE,
    Date DATE,
    Particulars TEXT COLLATE NOCASE,
    AmountWithdrawal REAL DEFAULT 0,
    AmountDeposit REAL DEFAULT 0,
    Code INTEGER,
    Type TEXT COLLATE NOCASE,
    PartyGroup TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_crptPartyLedger_Owner ON crptPartyLedger(Owner, Date, Seq);

-- The second report table: rows of a report's second list (the terms of a quotation),
-- kept per report number and user as crptFields keeps its rows.
CREATE TABLE crptFields2 (
    ReportType INTEGER,
    UserCode INTEGER,
    "Group" TEXT COLLATE NOCASE,
    Col1 TEXT COLLATE NOCASE,
    Col2 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_crptFields2_ReportType_UserCode ON crptFields2(ReportType, UserCode);
