-- Receipts and payments (one row per version), income and expense vouchers (header
-- and lines). A modification marks the stored version out of use (IsInUse 0) and
-- writes a new version under a new Code with the same Name.

-- Receipts carry the sale link columns (SaleName ...) when taken from a sale bill;
-- Payments has the same shape and leaves them empty.
CREATE TABLE Receipts (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    Amount REAL DEFAULT 0,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    ChequeNo TEXT COLLATE NOCASE,
    AccountCode INTEGER,
    ChequeDate DATE,
    ChequeBank TEXT COLLATE NOCASE,
    ChequeCity TEXT COLLATE NOCASE,
    SaleName TEXT COLLATE NOCASE,
    SalePartyName TEXT COLLATE NOCASE,
    SaleAddress1 TEXT COLLATE NOCASE,
    SaleAddress2 TEXT COLLATE NOCASE,
    SaleAddress3 TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_Receipts_Code ON Receipts(Code);
CREATE INDEX IF NOT EXISTS ix_Receipts_Period_Name ON Receipts(ExhibitionCode, IsInUse, Name);
-- One in-use version per number in a working period; retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_Receipts_Period_Name_InUse ON Receipts(ExhibitionCode, Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_Receipts_Date ON Receipts(Date);
CREATE INDEX IF NOT EXISTS ix_Receipts_PartyValue ON Receipts(CAST(Partycode AS REAL));
CREATE INDEX IF NOT EXISTS ix_Receipts_SaleName ON Receipts(SaleName);

CREATE TABLE Payments (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    Amount REAL DEFAULT 0,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    ChequeNo TEXT COLLATE NOCASE,
    AccountCode INTEGER,
    ChequeDate DATE,
    ChequeBank TEXT COLLATE NOCASE,
    ChequeCity TEXT COLLATE NOCASE,
    SaleName TEXT COLLATE NOCASE,
    SalePartyName TEXT COLLATE NOCASE,
    SaleAddress1 TEXT COLLATE NOCASE,
    SaleAddress2 TEXT COLLATE NOCASE,
    SaleAddress3 TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_Payments_Code ON Payments(Code);
CREATE INDEX IF NOT EXISTS ix_Payments_Period_Name ON Payments(ExhibitionCode, IsInUse, Name);
-- One in-use version per number in a working period; retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_Payments_Period_Name_InUse ON Payments(ExhibitionCode, Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_Payments_Date ON Payments(Date);
CREATE INDEX IF NOT EXISTS ix_Payments_PartyValue ON Payments(CAST(Partycode AS REAL));

CREATE TABLE IncomeMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    PartyName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    TotalAmount REAL DEFAULT 0,
    Date DATE,
    AccountCode TEXT COLLATE NOCASE,
    ChequeNo TEXT COLLATE NOCASE,
    ChequeDate DATE,
    ChequeBank TEXT COLLATE NOCASE,
    ChequeCity TEXT COLLATE NOCASE,
    UserCode TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_IncomeMain_Code ON IncomeMain(Code);
CREATE INDEX IF NOT EXISTS ix_IncomeMain_Period_Name ON IncomeMain(ExhibitionCode, IsInUse, Name);
-- One in-use version per number in a working period; retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_IncomeMain_Period_Name_InUse ON IncomeMain(ExhibitionCode, Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_IncomeMain_Date ON IncomeMain(Date);
CREATE INDEX IF NOT EXISTS ix_IncomeMain_AccountValue ON IncomeMain(CAST(AccountCode AS REAL));

CREATE TABLE IncomeSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    IncomeExpenseCode INTEGER,
    Description TEXT COLLATE NOCASE,
    Amount REAL DEFAULT 0,
    IsInUse BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_IncomeSub_Code ON IncomeSub(Code, SlNo);
CREATE INDEX IF NOT EXISTS ix_IncomeSub_Head ON IncomeSub(IncomeExpenseCode);

CREATE TABLE ExpenseMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    PartyName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    TotalAmount REAL DEFAULT 0,
    Date DATE,
    AccountCode TEXT COLLATE NOCASE,
    ChequeNo TEXT COLLATE NOCASE,
    ChequeDate DATE,
    ChequeBank TEXT COLLATE NOCASE,
    ChequeCity TEXT COLLATE NOCASE,
    UserCode TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_ExpenseMain_Code ON ExpenseMain(Code);
CREATE INDEX IF NOT EXISTS ix_ExpenseMain_Period_Name ON ExpenseMain(ExhibitionCode, IsInUse, Name);
-- One in-use version per number in a working period; retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_ExpenseMain_Period_Name_InUse ON ExpenseMain(ExhibitionCode, Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_ExpenseMain_Date ON ExpenseMain(Date);
CREATE INDEX IF NOT EXISTS ix_ExpenseMain_AccountValue ON ExpenseMain(CAST(AccountCode AS REAL));

CREATE TABLE ExpenseSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    IncomeExpenseCode INTEGER,
    Description TEXT COLLATE NOCASE,
    Amount REAL DEFAULT 0,
    IsInUse BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_ExpenseSub_Code ON ExpenseSub(Code, SlNo);
CREATE INDEX IF NOT EXISTS ix_ExpenseSub_Head ON ExpenseSub(IncomeExpenseCode);

-- Member fee vouchers: a header alone (number, date, remark), one row per version.
-- Numbers run over the whole table, across working periods.
CREATE TABLE ReceiptsMembers (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_ReceiptsMembers_Code ON ReceiptsMembers(Code);
CREATE INDEX IF NOT EXISTS ix_ReceiptsMembers_Period_Name ON ReceiptsMembers(ExhibitionCode, IsInUse, Name);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_ReceiptsMembers_NameInUse ON ReceiptsMembers(Name) WHERE IsInUse <> 0;
