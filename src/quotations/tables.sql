-- Quotations: the header (QMain), its item lines (QSub) and the terms offered with it
-- (QuotationTerms), shared by two kinds.
-- A showroom quotation keeps versions per working period: its header has an
-- ExhibitionCode and IsInUse; its lines carry the header's Code as a number in QSub.Code
-- and its terms the Code as text in QuotationTerms.Code.
-- A letter quotation has no working period (ExhibitionCode NULL or 0, IsInUse 0); its
-- lines and terms carry its Code as text in Name and "<Code>_<serial>" in Code.
-- QSub.Code, Qty and Rate and QuotationTerms.Code and SlNo hold numbers on showroom rows
-- and texts on letter rows, so they are declared without a type: each comes back as it
-- was written ("1,500.00" stays text, 12 stays a number).

CREATE TABLE QMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    "Date" TEXT,
    PartyName TEXT COLLATE NOCASE,
    PartyAdd1 TEXT COLLATE NOCASE,
    PartyAdd2 TEXT COLLATE NOCASE,
    PartyAdd3 TEXT COLLATE NOCASE,
    PartyAdd4 TEXT COLLATE NOCASE,
    RefNo TEXT COLLATE NOCASE,
    Subject TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE,
    Mobile TEXT COLLATE NOCASE,
    EMail TEXT COLLATE NOCASE,
    WhosBathroom TEXT COLLATE NOCASE,
    "Range" TEXT COLLATE NOCASE,
    ExecutiveCode INTEGER,
    UserCode,
    TotalAmount REAL,
    ConcessionPercent REAL,
    ConcessionAmount REAL,
    VATPercent REAL,
    VATAmount REAL,
    OtherExpenses REAL,
    NetAmount REAL,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_QMain_Code ON QMain(Code);
CREATE INDEX IF NOT EXISTS ix_QMain_ExhibitionCode_Name ON QMain(ExhibitionCode, Name);
CREATE INDEX IF NOT EXISTS ix_QMain_IsInUse ON QMain(IsInUse);
-- One in-use showroom version per number of a working period; letter quotations are
-- never in use, so their own numbering is not held to it.
CREATE UNIQUE INDEX IF NOT EXISTS ux_QMain_Period_Name_InUse ON QMain(ExhibitionCode, Name) WHERE IsInUse <> 0;

CREATE TABLE QSub (
    Code,
    Name TEXT COLLATE NOCASE,
    SlNo INTEGER,
    ItemCode INTEGER,
    BrandCode INTEGER,
    CategoryCode INTEGER,
    ModelNo TEXT COLLATE NOCASE,
    ItemSerialNo TEXT COLLATE NOCASE,
    Qty NOT NULL DEFAULT 0,
    FreeQty REAL NOT NULL DEFAULT 0,
    TotalQty REAL NOT NULL DEFAULT 0,
    Rate,
    Amount REAL,
    DiscountPercent REAL,
    DiscountAmount REAL,
    NetTotal REAL,
    VATPercent REAL,
    VATAmount REAL,
    NetAmountAfterVAT REAL,
    Total TEXT COLLATE NOCASE,
    TakeDescription TEXT COLLATE NOCASE,
    AreaCode INTEGER,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER
);
CREATE INDEX IF NOT EXISTS ix_QSub_Code ON QSub(Code);
CREATE INDEX IF NOT EXISTS ix_QSub_Name ON QSub(Name);
CREATE INDEX IF NOT EXISTS ix_QSub_ItemCode ON QSub(ItemCode);

CREATE TABLE QuotationTerms (
    Code,
    Name TEXT COLLATE NOCASE,
    SlNo,
    TermsCode INTEGER,
    Selected BOOLEAN NOT NULL DEFAULT 0,
    IsInUse BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_QuotationTerms_Code ON QuotationTerms(Code);
CREATE INDEX IF NOT EXISTS ix_QuotationTerms_Name ON QuotationTerms(Name);
CREATE INDEX IF NOT EXISTS ix_QuotationTerms_TermsCode ON QuotationTerms(TermsCode);
