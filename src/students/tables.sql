-- Members (students) imported from the school's workbook. Code and AdmNo are texts:
-- other windows look members up by them as text. LoginPassword holds a salted hash.
CREATE TABLE Student (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE,
    FName TEXT COLLATE NOCASE,
    RollNo TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE,
    AdmNo TEXT COLLATE NOCASE,
    MName TEXT COLLATE NOCASE,
    GuardianName TEXT COLLATE NOCASE,
    ReceiptNo TEXT COLLATE NOCASE,
    AdmDate TEXT COLLATE NOCASE,
    AdmMonth TEXT COLLATE NOCASE,
    AdmYear TEXT COLLATE NOCASE,
    DOBDate TEXT COLLATE NOCASE,
    DOBMonth TEXT COLLATE NOCASE,
    DOBYear TEXT COLLATE NOCASE,
    PAdd1 TEXT COLLATE NOCASE,
    PAdd2 TEXT COLLATE NOCASE,
    PAdd3 TEXT COLLATE NOCASE,
    PPhone TEXT COLLATE NOCASE,
    Country TEXT COLLATE NOCASE,
    PCity TEXT COLLATE NOCASE,
    PCountry TEXT COLLATE NOCASE,
    Sex TEXT COLLATE NOCASE,
    EMail TEXT COLLATE NOCASE,
    LeaveRhs BOOLEAN NOT NULL DEFAULT 0,
    DOLDate TEXT COLLATE NOCASE,
    DOLMonth TEXT COLLATE NOCASE,
    DOLYear TEXT COLLATE NOCASE,
    NAdd1 TEXT COLLATE NOCASE,
    NAdd2 TEXT COLLATE NOCASE,
    NAdd3 TEXT COLLATE NOCASE,
    NomineeName TEXT COLLATE NOCASE,
    NomineeRelation TEXT COLLATE NOCASE,
    NDOBDate TEXT COLLATE NOCASE,
    NDOBMonth TEXT COLLATE NOCASE,
    NDOBYear TEXT COLLATE NOCASE,
    SponsorCode TEXT COLLATE NOCASE,
    RegDirCode TEXT COLLATE NOCASE,
    EduQual TEXT COLLATE NOCASE,
    BankAcc TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0,
    Amount TEXT COLLATE NOCASE,
    mainOfC TEXT COLLATE NOCASE,
    DraftNo TEXT COLLATE NOCASE,
    PictureFile TEXT COLLATE NOCASE,
    MeetingCode TEXT COLLATE NOCASE,
    AttendMeetingCode TEXT COLLATE NOCASE,
    MobileNo TEXT COLLATE NOCASE,
    Cash TEXT COLLATE NOCASE,
    Draft TEXT COLLATE NOCASE,
    LeftSide TEXT COLLATE NOCASE,
    RightSide TEXT COLLATE NOCASE,
    PanNo TEXT COLLATE NOCASE,
    LoginPassword TEXT COLLATE NOCASE,
    TempID TEXT COLLATE NOCASE
);
-- A member is imported once: Code is unique (members without a code hold Null there).
CREATE UNIQUE INDEX IF NOT EXISTS ix_Student_Code ON Student(Code);
CREATE INDEX IF NOT EXISTS ix_Student_AdmNo ON Student(AdmNo);
CREATE INDEX IF NOT EXISTS ix_Student_Name ON Student(Name);

-- Out-passes of hostel students: one row per version. A save writes a new Code (over the
-- whole table) under the pass's number (Name), counted within the working period; a
-- modification retires the version it replaces (IsInUse 0). PartyCode is a student's
-- StudentSchool Code in hostel mode, else a party's MParty Code; it is held as text.
CREATE TABLE StudentOutPass (
    Code INTEGER NOT NULL,
    Name INTEGER,
    PartyCode TEXT COLLATE NOCASE,
    "Date" TEXT,
    Remark TEXT COLLATE NOCASE,
    Guardian TEXT COLLATE NOCASE,
    RelationWithStudent TEXT COLLATE NOCASE,
    OutGoingTime TEXT COLLATE NOCASE,
    GuardianContact TEXT COLLATE NOCASE,
    BusNo TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_StudentOutPass_Code ON StudentOutPass(Code);
CREATE INDEX IF NOT EXISTS ix_StudentOutPass_ExhibitionCode_Name ON StudentOutPass(ExhibitionCode, Name);
CREATE INDEX IF NOT EXISTS ix_StudentOutPass_Date ON StudentOutPass("Date");
CREATE UNIQUE INDEX IF NOT EXISTS ux_StudentOutPass_Period_Name_InUse ON StudentOutPass(ExhibitionCode, Name) WHERE IsInUse <> 0;
