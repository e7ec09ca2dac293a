-- Stock per item and working period, dated changeable rates, margin ranges.

-- Quantity in hand and the period's selling price of each item; one row per item and
-- working period. QtyInHand is never empty, so a posting to a row that a selling-price
-- window created counts from 0. SellingPrice and MRP stay empty (NULL) until written.
CREATE TABLE MItemStock (
    ItemCode INTEGER NOT NULL,
    ExhibitionCode INTEGER NOT NULL,
    QtyInHand REAL NOT NULL DEFAULT 0,
    SellingPrice REAL,
    MRP REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MItemStock_Period_Item ON MItemStock(ExhibitionCode, ItemCode);

-- Dated rates of items: one Rate for every party, or (wine-shop mode) Rate1..Rate3 per
-- party. The date is three fixed-width texts so that year + month + day reads YYYYMMDD.
CREATE TABLE MItemChangeableRate (
    Id INTEGER NOT NULL,
    ItemCode INTEGER,
    PartyCode INTEGER,
    ExhibitionCode INTEGER,
    Rate REAL,
    Rate1 REAL,
    Rate2 REAL,
    Rate3 REAL,
    RateDateDay TEXT COLLATE NOCASE,
    RateDateMonth TEXT COLLATE NOCASE,
    RateDateYear TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MItemChangeableRate_Id ON MItemChangeableRate(Id);
CREATE INDEX IF NOT EXISTS ix_MItemChangeableRate_Item_Party ON MItemChangeableRate(ItemCode, PartyCode);

-- Amounts at which margin ranges start; kept per working period and company.
CREATE TABLE MMarginRange (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MMarginRange_Code ON MMarginRange(Code);
CREATE INDEX IF NOT EXISTS ix_MMarginRange_Session_Company ON MMarginRange(SessionCode, CompanyCode, Name);

-- Named, dated sale schemes and one rate per item and scheme; no bill reads them.
CREATE TABLE MSaleScheme (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    DateFrom DATE,
    DateTo DATE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MSaleScheme_Code ON MSaleScheme(Code);

-- Rate1 stays NULL for an item whose rate cell was left empty.
CREATE TABLE MSaleSchemeItemRate (
    ItemCode INTEGER NOT NULL,
    SaleSchemeCode INTEGER NOT NULL,
    Rate1 REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MSaleSchemeItemRate_Scheme_Item ON MSaleSchemeItemRate(SaleSchemeCode, ItemCode);
