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
