-- The diary: tasks for clients or students (TaskMain) and their follow-up rows (TaskSub).
-- Dates are kept as "DD", "MM" and "YYYY" texts and times as text parts (hour, minutes,
-- AM/PM, seconds), as every reader of these tables compares them; a missing date is three
-- empty texts. Row 1 of TaskSub is written with its task; later rows are follow-ups.

CREATE TABLE TaskMain (
    Code TEXT COLLATE NOCASE NOT NULL,
    Name TEXT COLLATE NOCASE,
    PartyCode TEXT COLLATE NOCASE,
    TaskCode TEXT COLLATE NOCASE,
    DateDay TEXT COLLATE NOCASE,
    DateMonth TEXT COLLATE NOCASE,
    DateYear TEXT COLLATE NOCASE,
    Remark TEXT COLLATE NOCASE,
    RemarkClosed TEXT COLLATE NOCASE,
    IsClosed BOOLEAN NOT NULL DEFAULT 0,
    IsSuccessful BOOLEAN NOT NULL DEFAULT 0,
    CloseDateDay TEXT COLLATE NOCASE,
    CloseDateMonth TEXT COLLATE NOCASE,
    CloseDateYear TEXT COLLATE NOCASE,
    NextDateDay TEXT COLLATE NOCASE,
    NextDateMonth TEXT COLLATE NOCASE,
    NextDateYear TEXT COLLATE NOCASE,
    TimeHH TEXT COLLATE NOCASE,
    TimeMM TEXT COLLATE NOCASE,
    TimeAMPM TEXT COLLATE NOCASE,
    NextTimeHH TEXT COLLATE NOCASE,
    NextTimeMM TEXT COLLATE NOCASE,
    NextTimeAMPM TEXT COLLATE NOCASE,
    TimeStartHH TEXT COLLATE NOCASE,
    TimeStartMM TEXT COLLATE NOCASE,
    TimeStartAMPM TEXT COLLATE NOCASE,
    TimeStartSS TEXT COLLATE NOCASE,
    TimeEndHH TEXT COLLATE NOCASE,
    TimeEndMM TEXT COLLATE NOCASE,
    TimeEndAMPM TEXT COLLATE NOCASE,
    TimeEndSS TEXT COLLATE NOCASE,
    Target TEXT COLLATE NOCASE,
    TargetAchieved TEXT COLLATE NOCASE,
    UserCode TEXT COLLATE NOCASE,
    ActivityByCode TEXT COLLATE NOCASE,
    ProcessCode TEXT COLLATE NOCASE,
    RemarkCategoryCode TEXT COLLATE NOCASE,
    RemarkCode TEXT COLLATE NOCASE,
    ContactedPerson TEXT COLLATE NOCASE,
    AssocationOfContactPerson TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_TaskMain_Code ON TaskMain(Code);
CREATE UNIQUE INDEX IF NOT EXISTS ux_TaskMain_Name ON TaskMain(SessionCode, CompanyCode, Name);
CREATE INDEX IF NOT EXISTS ix_TaskMain_PartyCode ON TaskMain(PartyCode);
-- The tasks of a day.
CREATE INDEX IF NOT EXISTS ix_TaskMain_Date ON TaskMain(SessionCode, CompanyCode, DateYear, DateMonth, DateDay);

CREATE TABLE TaskSub (
    SlNo INTEGER NOT NULL,
    TaskMainCode TEXT COLLATE NOCASE NOT NULL,
    TaskMainName TEXT COLLATE NOCASE,
    PartyCode TEXT COLLATE NOCASE,
    TaskCode TEXT COLLATE NOCASE,
    DateDay TEXT COLLATE NOCASE,
    DateMonth TEXT COLLATE NOCASE,
    DateYear TEXT COLLATE NOCASE,
    Remark TEXT COLLATE NOCASE,
    NextDateDay TEXT COLLATE NOCASE,
    NextDateMonth TEXT COLLATE NOCASE,
    NextDateYear TEXT COLLATE NOCASE,
    IsNextDateUpdated BOOLEAN NOT NULL DEFAULT 0,
    TargetAchieved TEXT COLLATE NOCASE,
    TimeHH TEXT COLLATE NOCASE,
    TimeMM TEXT COLLATE NOCASE,
    TimeAMPM TEXT COLLATE NOCASE,
    NextTimeHH TEXT COLLATE NOCASE,
    NextTimeMM TEXT COLLATE NOCASE,
    NextTimeAMPM TEXT COLLATE NOCASE,
    TimeStartHH TEXT COLLATE NOCASE,
    TimeStartMM TEXT COLLATE NOCASE,
    TimeStartAMPM TEXT COLLATE NOCASE,
    TimeStartSS TEXT COLLATE NOCASE,
    TimeEndHH TEXT COLLATE NOCASE,
    TimeEndMM TEXT COLLATE NOCASE,
    TimeEndAMPM TEXT COLLATE NOCASE,
    TimeEndSS TEXT COLLATE NOCASE,
    UserCode TEXT COLLATE NOCASE,
    ActivityByCode TEXT COLLATE NOCASE,
    RemarkCategoryCode TEXT COLLATE NOCASE,
    RemarkCode TEXT COLLATE NOCASE,
    ContactedPerson TEXT COLLATE NOCASE,
    AssocationOfContactPerson TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_TaskSub_Row ON TaskSub(TaskMainCode, SlNo);
-- The day and range lists read the follow-ups still due by their next date.
CREATE INDEX IF NOT EXISTS ix_TaskSub_NextDateParts ON TaskSub(NextDateYear, NextDateMonth, NextDateDay);

-- Remarks and their categories a task may name; prepared in the data file, no window
-- writes them.
CREATE TABLE MRemark (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_MRemark_Code ON MRemark(Code);

CREATE TABLE MRemarkCategory (
    Code TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_MRemarkCategory_Code ON MRemarkCategory(Code);
