-- Sale bills (GST and plain) and sale returns: headers, lines and batch allocations.
-- Documents are never changed in place: a modification marks the stored version out
-- of use (IsInUse 0) and writes a new version under a new Code with the same Name.

CREATE TABLE SalesMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    PartyCode TEXT COLLATE NOCASE,
    TotalAmount REAL DEFAULT 0,
    ConcessionPercent REAL DEFAULT 0,
    ConcessionAmount REAL DEFAULT 0,
    NetAmount REAL DEFAULT 0,
    Date DATE,
    PartyName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    MobileNo TEXT COLLATE NOCASE,
    GSTNo TEXT COLLATE NOCASE,
    RefferenceNo TEXT COLLATE NOCASE,
    IsCash BOOLEAN NOT NULL DEFAULT 0,
    IsCashToParty BOOLEAN NOT NULL DEFAULT 0,
    UserCode TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    OtherExpenses REAL DEFAULT 0,
    MemberCode TEXT COLLATE NOCASE,
    IsBankTransaction BOOLEAN NOT NULL DEFAULT 0,
    IsSaleToMember BOOLEAN NOT NULL DEFAULT 0,
    IsSaleOutsideState BOOLEAN NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_SalesMain_Code ON SalesMain(Code);
CREATE INDEX IF NOT EXISTS ix_SalesMain_Name ON SalesMain(Name);
-- One version in use per bill number: two saves can never both hold the same number.
CREATE UNIQUE INDEX IF NOT EXISTS ux_SalesMain_NameInUse ON SalesMain(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_SalesMain_Period_Name ON SalesMain(ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_SalesMain_Date ON SalesMain(Date);
-- Party balances and ledgers find a party's bills by the numeric value of PartyCode.
CREATE INDEX IF NOT EXISTS ix_SalesMain_PartyValue ON SalesMain(CAST(PartyCode AS REAL));

CREATE TABLE SalesSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    ModelNo TEXT COLLATE NOCASE,
    Qty REAL NOT NULL DEFAULT 0,
    FreeQty REAL NOT NULL DEFAULT 0,
    TotalQty REAL NOT NULL DEFAULT 0,
    Rate REAL DEFAULT 0,
    Amount REAL DEFAULT 0,
    DiscountPercent REAL DEFAULT 0,
    DiscountAmount REAL DEFAULT 0,
    NetTotal REAL DEFAULT 0,
    VATPercent REAL DEFAULT 0,
    VATAmount REAL DEFAULT 0,
    NetAmountAfterVAT REAL DEFAULT 0,
    ItemSerialNo TEXT COLLATE NOCASE,
    BrandCode INTEGER,
    CategoryCode INTEGER,
    ItemCode INTEGER,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    TakeDescription TEXT COLLATE NOCASE,
    TakeWidth TEXT COLLATE NOCASE,
    TakeHeight TEXT COLLATE NOCASE,
    CGSTPercent REAL DEFAULT 0,
    CGSTAmount REAL DEFAULT 0,
    SGSTPercent REAL DEFAULT 0,
    SGSTAmount REAL DEFAULT 0,
    IGSTPercent REAL DEFAULT 0,
    IGSTAmount REAL DEFAULT 0,
    CessPercent REAL DEFAULT 0,
    CessAmount REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_SalesSub_Code ON SalesSub(Code, SlNo);
CREATE INDEX IF NOT EXISTS ix_SalesSub_Name ON SalesSub(Name, SlNo, ItemCode);
CREATE INDEX IF NOT EXISTS ix_SalesSub_Item ON SalesSub(ItemCode);
-- Stock recalculation sums TotalQty per item of one working period from this index alone.
CREATE INDEX IF NOT EXISTS ix_SalesSub_Period_Item ON SalesSub(ExhibitionCode, ItemCode, IsInUse, TotalQty);

CREATE TABLE SalesSubPurchase (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    ItemCode INTEGER,
    PurchaseSubName INTEGER,
    PurchaseSubSlNo INTEGER,
    Qty REAL NOT NULL DEFAULT 0,
    IsInUse BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_SalesSubPurchase_Code ON SalesSubPurchase(Code);
CREATE INDEX IF NOT EXISTS ix_SalesSubPurchase_Line ON SalesSubPurchase(Name, ItemCode, SlNo);
CREATE INDEX IF NOT EXISTS ix_SalesSubPurchase_Batch ON SalesSubPurchase(PurchaseSubName, PurchaseSubSlNo, ItemCode);
-- Whether an item is still in use, before the item is deleted.
CREATE INDEX IF NOT EXISTS ix_SalesSubPurchase_Item ON SalesSubPurchase(ItemCode);

CREATE TABLE SaleReturnMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Partycode TEXT COLLATE NOCASE,
    PartyName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    Date DATE,
    SaleMainName TEXT COLLATE NOCASE,
    TotalAmount REAL DEFAULT 0,
    ConcessionPercent REAL DEFAULT 0,
    ConcessionAmount REAL DEFAULT 0,
    OtherExpenses REAL DEFAULT 0,
    NetAmount REAL DEFAULT 0,
    IsCash BOOLEAN NOT NULL DEFAULT 0,
    IsCashToParty BOOLEAN NOT NULL DEFAULT 0,
    UserCode TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    MemberCode TEXT COLLATE NOCASE,
    RefferenceNo TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_SaleReturnMain_Code ON SaleReturnMain(Code);
CREATE INDEX IF NOT EXISTS ix_SaleReturnMain_Period_Name ON SaleReturnMain(ExhibitionCode, IsInUse, Name);
-- One in-use version per number in a working period; retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_SaleReturnMain_Period_Name_InUse ON SaleReturnMain(ExhibitionCode, Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_SaleReturnMain_Date ON SaleReturnMain(Date);
CREATE INDEX IF NOT EXISTS ix_SaleReturnMain_PartyValue ON SaleReturnMain(CAST(Partycode AS REAL));
-- The returns of a sold bill, by the number their sold-bill box starts with.
CREATE INDEX IF NOT EXISTS ix_SaleReturnMain_SaleValue ON SaleReturnMain(CAST(SaleMainName AS REAL));

CREATE TABLE SaleReturnSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    ItemCode INTEGER,
    BrandCode INTEGER,
    CategoryCode INTEGER,
    ModelNo TEXT COLLATE NOCASE,
    ItemSerialNo TEXT COLLATE NOCASE,
    Qty REAL NOT NULL DEFAULT 0,
    FreeQty REAL NOT NULL DEFAULT 0,
    TotalQty REAL NOT NULL DEFAULT 0,
    Rate REAL DEFAULT 0,
    Amount REAL DEFAULT 0,
    DiscountPercent REAL DEFAULT 0,
    DiscountAmount REAL DEFAULT 0,
    NetTotal REAL DEFAULT 0,
    VATPercent REAL DEFAULT 0,
    VATAmount REAL DEFAULT 0,
    NetAmountAfterVAT REAL DEFAULT 0,
    CGSTPercent REAL DEFAULT 0,
    CGSTAmount REAL DEFAULT 0,
    SGSTPercent REAL DEFAULT 0,
    SGSTAmount REAL DEFAULT 0,
    IGSTPercent REAL DEFAULT 0,
    IGSTAmount REAL DEFAULT 0,
    CessPercent REAL DEFAULT 0,
    CessAmount REAL DEFAULT 0,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER
);
CREATE INDEX IF NOT EXISTS ix_SaleReturnSub_Code ON SaleReturnSub(Code, SlNo);
CREATE INDEX IF NOT EXISTS ix_SaleReturnSub_Item ON SaleReturnSub(ItemCode);
CREATE INDEX IF NOT EXISTS ix_SaleReturnSub_Period_Item ON SaleReturnSub(ExhibitionCode, ItemCode, IsInUse, TotalQty);

CREATE TABLE SaleReturnSubPurchase (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    ItemCode INTEGER,
    PurchaseSubName INTEGER,
    PurchaseSubSlNo INTEGER,
    Qty REAL NOT NULL DEFAULT 0,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    -- The batch's working period: the sold line's, as a return may be made in a later one.
    PurchaseSubExhibitionCode INTEGER
);
CREATE INDEX IF NOT EXISTS ix_SaleReturnSubPurchase_Code ON SaleReturnSubPurchase(Code, Name, SlNo);
CREATE INDEX IF NOT EXISTS ix_SaleReturnSubPurchase_Batch ON SaleReturnSubPurchase(PurchaseSubName, PurchaseSubSlNo, ItemCode);
CREATE INDEX IF NOT EXISTS ix_SaleReturnSubPurchase_Item ON SaleReturnSubPurchase(ItemCode);

-- Text templates prepared in the data file (no window writes them): "SMSSaleBill" is
-- the message a new sale bill sends.
CREATE TABLE WordDoc (
    Code INTEGER,
    Name TEXT COLLATE NOCASE,
    Particular TEXT
);
CREATE INDEX IF NOT EXISTS ix_WordDoc_Name ON WordDoc(Name);

-- Every line of each bill version in use, with its header: the sale analysis sums it.
-- Columns both tables have are named with their table ("SalesMain.IsInUse").
CREATE VIEW IF NOT EXISTS ViewSales AS SELECT
    SalesMain.Code AS "SalesMain.Code",
    SalesMain.Name AS "SalesMain.Name",
    SalesMain.PartyCode,
    SalesMain.TotalAmount,
    SalesMain.ConcessionPercent,
    SalesMain.ConcessionAmount,
    SalesMain.NetAmount,
    SalesMain.Date,
    SalesMain.PartyName,
    SalesMain.Address1,
    SalesMain.Address2,
    SalesMain.Address3,
    SalesMain.MobileNo,
    SalesMain.GSTNo,
    SalesMain.RefferenceNo,
    SalesMain.IsCash,
    SalesMain.IsCashToParty,
    SalesMain.UserCode,
    SalesMain.IsInUse AS "SalesMain.IsInUse",
    SalesMain.ExhibitionCode AS "SalesMain.ExhibitionCode",
    SalesMain.OtherExpenses,
    SalesMain.MemberCode,
    SalesMain.IsBankTransaction,
    SalesMain.IsSaleToMember,
    SalesMain.IsSaleOutsideState,
    SalesSub.Code AS "SalesSub.Code",
    SalesSub.Name AS "SalesSub.Name",
    SalesSub.SlNo,
    SalesSub.ModelNo,
    SalesSub.Qty,
    SalesSub.FreeQty,
    SalesSub.TotalQty,
    SalesSub.Rate,
    SalesSub.Amount,
    SalesSub.DiscountPercent,
    SalesSub.DiscountAmount,
    SalesSub.NetTotal,
    SalesSub.VATPercent,
    SalesSub.VATAmount,
    SalesSub.NetAmountAfterVAT,
    SalesSub.ItemSerialNo,
    SalesSub.BrandCode,
    SalesSub.CategoryCode,
    SalesSub.ItemCode,
    SalesSub.IsInUse AS "SalesSub.IsInUse",
    SalesSub.ExhibitionCode AS "SalesSub.ExhibitionCode",
    SalesSub.TakeDescription,
    SalesSub.TakeWidth,
    SalesSub.TakeHeight,
    SalesSub.CGSTPercent,
    SalesSub.CGSTAmount,
    SalesSub.SGSTPercent,
    SalesSub.SGSTAmount,
    SalesSub.IGSTPercent,
    SalesSub.IGSTAmount,
    SalesSub.CessPercent,
    SalesSub.CessAmount
FROM SalesMain JOIN SalesSub ON SalesSub.Code = SalesMain.Code
WHERE SalesMain.IsInUse <> 0 AND SalesSub.IsInUse <> 0;
