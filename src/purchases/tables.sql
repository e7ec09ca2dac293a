-- Purchase bills and purchase returns: headers and lines. Every PurchaseSub row in use
-- is a batch: (working period, Name, SlNo, ItemCode), with SoldQty + BalanceQty = TotalQty.
-- Documents are never changed in place: a modification marks the stored version out
-- of use (IsInUse 0) and writes a new version under a new Code with the same Name.

CREATE TABLE PurchaseMain (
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
    RefferenceNo TEXT COLLATE NOCASE,
    IsCash BOOLEAN NOT NULL DEFAULT 0,
    IsCashFromParty BOOLEAN NOT NULL DEFAULT 0,
    IsFromOtherState BOOLEAN NOT NULL DEFAULT 0,
    UserCode INTEGER,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    PurchaseBillNo TEXT COLLATE NOCASE,
    PurchaseDate DATE,
    OtherExpenses REAL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_PurchaseMain_Code ON PurchaseMain(Code);
CREATE INDEX IF NOT EXISTS ix_PurchaseMain_Period_Name ON PurchaseMain(ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_PurchaseMain_Name ON PurchaseMain(Name);
CREATE INDEX IF NOT EXISTS ix_PurchaseMain_Date ON PurchaseMain(Date);
CREATE INDEX IF NOT EXISTS ix_PurchaseMain_BillNo ON PurchaseMain(PurchaseBillNo);
-- One in-use version per purchase number in a working period; retired versions keep it.
CREATE UNIQUE INDEX IF NOT EXISTS ux_PurchaseMain_Period_Name_InUse ON PurchaseMain(ExhibitionCode, Name) WHERE IsInUse <> 0;
-- Party balances and ledgers find a party's bills by the numeric value of PartyCode.
CREATE INDEX IF NOT EXISTS ix_PurchaseMain_PartyValue ON PurchaseMain(CAST(PartyCode AS REAL));

CREATE TABLE PurchaseSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    ModelNo TEXT COLLATE NOCASE,
    Qty REAL NOT NULL DEFAULT 0,
    FreeQty REAL NOT NULL DEFAULT 0,
    TotalQty REAL NOT NULL DEFAULT 0,
    Rate REAL DEFAULT 0,
    MRP REAL DEFAULT 0,
    SellingPrice REAL DEFAULT 0,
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
    SoldQty REAL NOT NULL DEFAULT 0,
    BalanceQty REAL NOT NULL DEFAULT 0,
    OrderBy INTEGER,
    CGSTPercent REAL DEFAULT 0,
    CGSTAmount REAL DEFAULT 0,
    SGSTPercent REAL DEFAULT 0,
    SGSTAmount REAL DEFAULT 0,
    IGSTPercent REAL DEFAULT 0,
    IGSTAmount REAL DEFAULT 0,
    CessPercent REAL DEFAULT 0,
    CessAmount REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_PurchaseSub_Code ON PurchaseSub(Code, OrderBy);
CREATE INDEX IF NOT EXISTS ix_PurchaseSub_Batch ON PurchaseSub(Name, SlNo, ItemCode);
-- The batches of an item in a working period, oldest first (FIFO, price look-ups).
CREATE INDEX IF NOT EXISTS ix_PurchaseSub_Item_Period ON PurchaseSub(ItemCode, ExhibitionCode, Name, SlNo);
-- Stock recalculation sums TotalQty per item of one working period from this index alone.
CREATE INDEX IF NOT EXISTS ix_PurchaseSub_Period_Item ON PurchaseSub(ExhibitionCode, ItemCode, IsInUse, TotalQty);

CREATE TABLE PurchaseReturnMain (
    Code INTEGER NOT NULL,
    Name INTEGER,
    Date DATE,
    Partycode TEXT COLLATE NOCASE,
    PartyName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    IsCash BOOLEAN NOT NULL DEFAULT 0,
    IsCashFromParty BOOLEAN NOT NULL DEFAULT 0,
    PurchaseMainName INTEGER,
    PurchaseBillNo TEXT COLLATE NOCASE,
    PurchaseDate DATE,
    TotalAmount REAL DEFAULT 0,
    ConcessionPercent REAL DEFAULT 0,
    ConcessionAmount REAL DEFAULT 0,
    OtherExpenses REAL DEFAULT 0,
    NetAmount REAL DEFAULT 0,
    UserCode INTEGER,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    RefferenceNo TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_PurchaseReturnMain_Code ON PurchaseReturnMain(Code);
CREATE INDEX IF NOT EXISTS ix_PurchaseReturnMain_Period_Name ON PurchaseReturnMain(ExhibitionCode, IsInUse, Name);
-- One in-use version per number in a working period; retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_PurchaseReturnMain_Period_Name_InUse ON PurchaseReturnMain(ExhibitionCode, Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_PurchaseReturnMain_Date ON PurchaseReturnMain(Date);
CREATE INDEX IF NOT EXISTS ix_PurchaseReturnMain_PartyValue ON PurchaseReturnMain(CAST(Partycode AS REAL));

CREATE TABLE PurchaseReturnSub (
    Code INTEGER NOT NULL,
    Name INTEGER,
    SlNo INTEGER,
    ItemCode INTEGER,
    BrandCode INTEGER,
    CategoryCode INTEGER,
    ModelNo TEXT COLLATE NOCASE,
    ItemSerialNo TEXT COLLATE NOCASE,
    PurchaseQty REAL NOT NULL DEFAULT 0,
    PurchaseReturnQty REAL NOT NULL DEFAULT 0,
    FreeQty REAL NOT NULL DEFAULT 0,
    TotalQty REAL NOT NULL DEFAULT 0,
    Rate REAL DEFAULT 0,
    SellingPrice REAL DEFAULT 0,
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
    SoldQty REAL NOT NULL DEFAULT 0,
    BalanceQty REAL NOT NULL DEFAULT 0,
    PurchaseMainCode INTEGER,
    PurchaseMainName INTEGER,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    -- The working period of the purchase line returned: purchase numbers restart in
    -- every period, so (period, PurchaseMainName, SlNo, ItemCode) names the batch.
    PurchaseSubExhibitionCode INTEGER
);
CREATE INDEX IF NOT EXISTS ix_PurchaseReturnSub_Code ON PurchaseReturnSub(Code, SlNo);
CREATE INDEX IF NOT EXISTS ix_PurchaseReturnSub_Item ON PurchaseReturnSub(ItemCode);
CREATE INDEX IF NOT EXISTS ix_PurchaseReturnSub_Period_Item ON PurchaseReturnSub(ExhibitionCode, ItemCode, IsInUse, TotalQty);
