-- The architects' books: enquiries (MEnquiry) and agreements for architectural services
-- (MAgreement). Each save writes a version: a new Code under the document's number
-- (Name), which runs over the whole table across working periods; a modification
-- retires the version it replaces (IsInUse 0).

CREATE TABLE MEnquiry (
    Code INTEGER NOT NULL,
    Name INTEGER,
    PartyName TEXT COLLATE NOCASE,
    "Date" TEXT,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    NatureOfWorkCode INTEGER NOT NULL DEFAULT 0,
    NameOfProject TEXT COLLATE NOCASE,
    PartyAddress TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    TelephoneNo TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MEnquiry_Code ON MEnquiry(Code);
-- One in-use version per number; the search lists them in number order through it.
CREATE UNIQUE INDEX IF NOT EXISTS ux_MEnquiry_NameInUse ON MEnquiry(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_MEnquiry_ExhibitionCode_Name ON MEnquiry(ExhibitionCode, Name);
CREATE INDEX IF NOT EXISTS ix_MEnquiry_NatureOfWorkCode ON MEnquiry(NatureOfWorkCode);

CREATE TABLE MAgreement (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    "Date" TEXT,
    Description1 TEXT COLLATE NOCASE,
    Description2 TEXT COLLATE NOCASE,
    Description3 TEXT COLLATE NOCASE,
    Description4 TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    SiteAddress TEXT COLLATE NOCASE,
    NatureOfWorkCode INTEGER NOT NULL DEFAULT 0,
    NatureOfArchitecturalServiceCode INTEGER NOT NULL DEFAULT 0,
    PaymentMode1 TEXT COLLATE NOCASE,
    PaymentMode2 TEXT COLLATE NOCASE,
    PaymentMode3 TEXT COLLATE NOCASE,
    PaymentMode4 TEXT COLLATE NOCASE,
    PaymentMode5 TEXT COLLATE NOCASE,
    PaymentMode6 TEXT COLLATE NOCASE,
    PaymentPercent1 REAL DEFAULT 0,
    PaymentPercent2 REAL DEFAULT 0,
    PaymentPercent3 REAL DEFAULT 0,
    PaymentPercent4 REAL DEFAULT 0,
    PaymentPercent5 REAL DEFAULT 0,
    PaymentPercent6 REAL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MAgreement_Code ON MAgreement(Code);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MAgreement_NameInUse ON MAgreement(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_MAgreement_ExhibitionCode_Name ON MAgreement(ExhibitionCode, Name);
-- What the party, nature and service masters look up before a row of theirs is deleted.
CREATE INDEX IF NOT EXISTS ix_MAgreement_Partycode ON MAgreement(CAST(Partycode AS REAL));
CREATE INDEX IF NOT EXISTS ix_MAgreement_NatureOfWorkCode ON MAgreement(NatureOfWorkCode);
CREATE INDEX IF NOT EXISTS ix_MAgreement_ServiceCode ON MAgreement(NatureOfArchitecturalServiceCode);

-- Work bar charts: a project's header (MWorkBarChart), versioned like the documents above,
-- and its dated schedule lines (MWorkBarChartDetail), filed under the chart's number
-- (WorkBarChartName = MWorkBarChart.Name) so that they stay with every version of the
-- header. Each schedule save retires the chart's lines and writes the grid's lines again.
CREATE TABLE MWorkBarChart (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    "Date" TEXT,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    NatureOfWorkCode INTEGER NOT NULL DEFAULT 0,
    NameOfProject TEXT COLLATE NOCASE,
    DateOfStartingOfProject TEXT COLLATE NOCASE,
    CoveredArea TEXT COLLATE NOCASE,
    PlotArea TEXT COLLATE NOCASE,
    Structure TEXT COLLATE NOCASE,
    NameOfContractor TEXT COLLATE NOCASE,
    TelephoneNo TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MWorkBarChart_Code ON MWorkBarChart(Code);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MWorkBarChart_NameInUse ON MWorkBarChart(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_MWorkBarChart_ExhibitionCode_Name ON MWorkBarChart(ExhibitionCode, Name);
-- A client's charts, as the schedule window lists them.
CREATE INDEX IF NOT EXISTS ix_MWorkBarChart_Partycode ON MWorkBarChart(Partycode, ExhibitionCode);
-- What the party and nature masters look up before a row of theirs is deleted.
CREATE INDEX IF NOT EXISTS ix_MWorkBarChart_PartycodeNumber ON MWorkBarChart(CAST(Partycode AS REAL));
CREATE INDEX IF NOT EXISTS ix_MWorkBarChart_NatureOfWorkCode ON MWorkBarChart(NatureOfWorkCode);

CREATE TABLE MWorkBarChartDetail (
    WorkBarChartName INTEGER NOT NULL DEFAULT 0,
    SlNo INTEGER NOT NULL DEFAULT 0,
    ScheduleDate TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    UserCode TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    Remark TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_MWorkBarChartDetail_Chart ON MWorkBarChartDetail(WorkBarChartName, IsInUse);
