-- Company, users, rights, settings, menu entries and working periods.

CREATE TABLE MSettings (
    Name TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    BooleanValue BOOLEAN NOT NULL DEFAULT 0,
    StringValue TEXT COLLATE NOCASE
);

CREATE TABLE MMenu (
    Code INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE NOT NULL,
    Caption TEXT COLLATE NOCASE,
    IsVisible BOOLEAN NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MMenu_Name ON MMenu(Name);

CREATE TABLE "User" (
    Code INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    UserName TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE,
    Add4 TEXT COLLATE NOCASE,
    Pin TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    EMail TEXT COLLATE NOCASE,
    UserPassWord TEXT,
    Tag BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_User_UserName ON "User"(UserName);

CREATE TABLE UserRights (
    UserCode INTEGER NOT NULL,
    MMenuCode INTEGER,
    MMenuName TEXT COLLATE NOCASE NOT NULL,
    AllowView BOOLEAN NOT NULL DEFAULT 0,
    AllowAdd BOOLEAN NOT NULL DEFAULT 0,
    AllowModify BOOLEAN NOT NULL DEFAULT 0,
    AllowDelete BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_UserRights_User_Menu ON UserRights(UserCode, MMenuName);

CREATE TABLE Company (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE
);

CREATE TABLE CompInfo (
    Co_Code TEXT COLLATE NOCASE,
    CName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    EMail TEXT COLLATE NOCASE,
    RstTin TEXT COLLATE NOCASE,
    TIN TEXT COLLATE NOCASE,
    CstNo TEXT COLLATE NOCASE,
    BranchCode TEXT COLLATE NOCASE,
    Pin TEXT COLLATE NOCASE,
    ForStockOnly BOOLEAN NOT NULL DEFAULT 0,
    ForQuotation BOOLEAN NOT NULL DEFAULT 0,
    UseMembersInSale BOOLEAN NOT NULL DEFAULT 0,
    BranchNameInHindi TEXT COLLATE NOCASE,
    CompanyDescription TEXT COLLATE NOCASE,
    CompanyDescription2 TEXT COLLATE NOCASE
);

CREATE TABLE MExhibition (
    Code INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    DateFrom DATE,
    DateTo DATE
);
CREATE INDEX IF NOT EXISTS ix_MExhibition_Name ON MExhibition(Name);

CREATE TABLE MExhibitionSub (
    ExhibitionCode INTEGER NOT NULL DEFAULT 0,
    Code INTEGER PRIMARY KEY,
    Place TEXT COLLATE NOCASE,
    ExhibitionDateFrom DATE,
    ExhibitionDateTo DATE
);
CREATE INDEX IF NOT EXISTS ix_MExhibitionSub_Exhibition ON MExhibitionSub(ExhibitionCode);

-- Students of the school a hostel serves, copied whole from the school's own database
-- (the copy is the only writer). In hostel mode a student's Code stands as the party
-- code of receipts, payments and tasks; it is compared as text.
CREATE TABLE StudentSchool (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE,
    FName TEXT COLLATE NOCASE,
    AdmNo TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE,
    MobileNo TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_StudentSchool_Code ON StudentSchool(Code);
CREATE INDEX IF NOT EXISTS ix_StudentSchool_Name ON StudentSchool(Name);

-- Classes of that school, copied with its students (the copy is the only writer); a
-- student's "ClassID" column of a year holds a class Code.
CREATE TABLE ClassSchool (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_ClassSchool_Code ON ClassSchool(Code);
