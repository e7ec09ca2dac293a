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
