-- Agent bills of a placement agency: a header per version of a bill (AgentBillMain) and a
-- line per candidate (AgentBillSub), joined by Code. A modification marks the stored
-- version and its lines out of use (IsInUse 0) and writes the bill again under a new Code
-- with the same Name; bill numbers (Name) run on over the whole table, every working
-- period alike. SlNo is the grid's serial as typed; lines load in its numeric order.
-- The category column is spelt Cetegory.
CREATE TABLE AgentBillMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    TotalAmount REAL DEFAULT 0,
    ConcessionPercent REAL DEFAULT 0,
    ConcessionAmount REAL DEFAULT 0,
    NetAmount REAL DEFAULT 0,
    "Date" DATE,
    PartyName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    CompanyNameForInterview TEXT COLLATE NOCASE,
    UserCode TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    OtherExpenses REAL DEFAULT 0,
    MemberCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_AgentBillMain_Code ON AgentBillMain(Code);
CREATE INDEX IF NOT EXISTS ix_AgentBillMain_Period_Name ON AgentBillMain(ExhibitionCode, Name);
-- One in-use version per bill number; retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_AgentBillMain_Name_InUse ON AgentBillMain(Name) WHERE IsInUse <> 0;

CREATE TABLE AgentBillSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo TEXT COLLATE NOCASE,
    CandidateName TEXT COLLATE NOCASE,
    PassportNo TEXT COLLATE NOCASE,
    TravelDate TEXT COLLATE NOCASE,
    VisaDate TEXT COLLATE NOCASE,
    Flight TEXT COLLATE NOCASE,
    Cetegory TEXT COLLATE NOCASE,
    ServiceCharge REAL DEFAULT 0,
    TicketCancel REAL DEFAULT 0,
    Total REAL DEFAULT 0,
    Discount REAL DEFAULT 0,
    Paid REAL DEFAULT 0,
    Balance REAL DEFAULT 0,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_AgentBillSub_Code ON AgentBillSub(Code);
-- The petrol pump's reading sheets: one per shift, rewritten in place when modified. Every
-- sheet stays in use (IsInUse is always 1), so the document walks serve them.
CREATE TABLE NozzleReadingMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    ShiftCode INTEGER,
    Date DATE,
    UserCode INTEGER,
    ExhibitionCode INTEGER,
    IsInUse BOOLEAN NOT NULL DEFAULT 1
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_NozzleReadingMain_Code ON NozzleReadingMain(Code);
CREATE INDEX IF NOT EXISTS ix_NozzleReadingMain_Period_Name ON NozzleReadingMain(ExhibitionCode, Name);
CREATE INDEX IF NOT EXISTS ix_NozzleReadingMain_Date ON NozzleReadingMain(Date);
CREATE TABLE NozzleReadingSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    ItemCode INTEGER,
    ExhibitionCode INTEGER,
    UserCode INTEGER,
    NozzleCode INTEGER,
    Rate REAL NOT NULL DEFAULT 0,
    NozzleOpeningReading REAL NOT NULL DEFAULT 0,
    NozzleClosingReading REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_NozzleReadingSub_Code ON NozzleReadingSub(Code, SlNo);
CREATE INDEX IF NOT EXISTS ix_NozzleReadingSub_Nozzle ON NozzleReadingSub(NozzleCode);
-- The wine register: one entry per outlet and day, rewritten in place when modified. Every
-- entry stays in use (IsInUse is always 1), so the document walks serve them. A category's
-- sheet is its item lines and its expense lines, replaced whole at each category save.
CREATE TABLE WineMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    Date DATE,
    UserCode TEXT COLLATE NOCASE,
    ExhibitionCode INTEGER,
    IsInUse BOOLEAN NOT NULL DEFAULT 1
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_WineMain_Code ON WineMain(Code);
CREATE INDEX IF NOT EXISTS ix_WineMain_Partycode ON WineMain(Partycode);
CREATE INDEX IF NOT EXISTS ix_WineMain_Period_Name ON WineMain(ExhibitionCode, Name);
CREATE INDEX IF NOT EXISTS ix_WineMain_Date ON WineMain(Date);
CREATE TABLE WineSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    CategoryCode INTEGER,
    ExhibitionCode INTEGER,
    SlNo INTEGER,
    ItemCode INTEGER,
    Opening1 REAL NOT NULL DEFAULT 0,
    Opening2 REAL NOT NULL DEFAULT 0,
    Opening3 REAL NOT NULL DEFAULT 0,
    Arrival1 REAL NOT NULL DEFAULT 0,
    Arrival2 REAL NOT NULL DEFAULT 0,
    Arrival3 REAL NOT NULL DEFAULT 0,
    Departure1 REAL NOT NULL DEFAULT 0,
    Departure2 REAL NOT NULL DEFAULT 0,
    Departure3 REAL NOT NULL DEFAULT 0,
    Total1 REAL NOT NULL DEFAULT 0,
    Total2 REAL NOT NULL DEFAULT 0,
    Total3 REAL NOT NULL DEFAULT 0,
    Balance1 REAL NOT NULL DEFAULT 0,
    Balance2 REAL NOT NULL DEFAULT 0,
    Balance3 REAL NOT NULL DEFAULT 0,
    Sale1 REAL NOT NULL DEFAULT 0,
    Sale2 REAL NOT NULL DEFAULT 0,
    Sale3 REAL NOT NULL DEFAULT 0,
    Rate1 REAL DEFAULT 0,
    Rate2 REAL DEFAULT 0,
    Rate3 REAL DEFAULT 0,
    SaleAmount1 REAL DEFAULT 0,
    SaleAmount2 REAL DEFAULT 0,
    SaleAmount3 REAL DEFAULT 0,
    NetSaleAmount REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_WineSub_Code_Category ON WineSub(Code, CategoryCode);
CREATE INDEX IF NOT EXISTS ix_WineSub_Item ON WineSub(ItemCode);
CREATE TABLE WineSubExpenses (
    Code INTEGER NOT NULL,
    Name INTEGER,
    CategoryCode INTEGER,
    ExhibitionCode INTEGER,
    ExpenseCode INTEGER,
    ExpenseAmount REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_WineSubExpenses_Code_Category ON WineSubExpenses(Code, CategoryCode);
CREATE INDEX IF NOT EXISTS ix_WineSubExpenses_Expense ON WineSubExpenses(ExpenseCode);
