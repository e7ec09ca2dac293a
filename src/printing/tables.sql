-- Bill notes, prepared in the database (no window writes them). NoteType picks the bills
-- that print a note (1: the receipt-printer text bills and the sale bill layout with
-- discount; 2: the single-copy sale bill with GST summary); SlNo orders the notes.

CREATE TABLE MNote (
    NoteType INTEGER,
    SlNo INTEGER,
    Name TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_MNote_Type ON MNote(NoteType, SlNo);

-- Sale-return memos as the bill layouts show them: read only (no window writes these
-- tables). A memo is found by its number alone, with no version and no working period.
CREATE TABLE salesReturnMain (
    Name TEXT COLLATE NOCASE,
    DateDay INTEGER,
    DateMonth INTEGER,
    DateYear INTEGER,
    StudentCode TEXT COLLATE NOCASE,
    PartyCode TEXT COLLATE NOCASE,
    TotalAmount REAL
);
CREATE INDEX IF NOT EXISTS ix_salesReturnMain_Name ON salesReturnMain(Name);

-- The memo's lines; StockCode is the MStock row of the line.
CREATE TABLE salesReturnSub (
    Name TEXT COLLATE NOCASE,
    SLNo TEXT COLLATE NOCASE,
    StockCode TEXT COLLATE NOCASE,
    Qty REAL NOT NULL DEFAULT 0,
    Rate REAL,
    Amount REAL
);
CREATE INDEX IF NOT EXISTS ix_salesReturnSub_Name ON salesReturnSub(Name);

-- The memo's parties.
CREATE TABLE GLMast (
    code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_GLMast_code ON GLMast(code);

-- The memo's stock rows.
CREATE TABLE MStock (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_MStock_Code ON MStock(Code);
