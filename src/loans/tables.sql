-- Loan accounts of a credit society, their co-borrowers, the code tables behind their
-- pick lists, and every table that names an account by LoanCode (LoanCode = the
-- account's Code). Deleting an account removes its rows from all of these except the
-- recovery documents (notices, orders, warrants), which stay as issued.

CREATE TABLE MLoanAccount (
    Minority BOOLEAN NOT NULL DEFAULT 0,
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    Pin TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    EMail TEXT COLLATE NOCASE,
    Mobile TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE,
    ContactPerson TEXT COLLATE NOCASE,
    FHName TEXT COLLATE NOCASE,
    AmountSanctioned REAL DEFAULT 0,
    DateOfBound DATE,
    DateOfDisbursement DATE,
    PeriodOfRepayment REAL DEFAULT 0,
    RateOfInterest REAL DEFAULT 0,
    -- The method's code as written (method 1 is the yearly one, read by its number).
    MethodOfRepayment TEXT COLLATE NOCASE,
    AmountOfInstalment REAL DEFAULT 0,
    DueDate DATE,
    LoanSanctionedDate DATE,
    LoanCategoryCode INTEGER DEFAULT 0,
    LoanApplicationNo TEXT COLLATE NOCASE,
    TarvelLoanNo TEXT COLLATE NOCASE,
    LoanSanctionOrderNo TEXT COLLATE NOCASE,
    LoanCaseNo TEXT COLLATE NOCASE,
    LandMortgaged TEXT COLLATE NOCASE,
    LVOValuation TEXT COLLATE NOCASE,
    DirectorValuation TEXT COLLATE NOCASE,
    DischargedVoucherFolioNo TEXT COLLATE NOCASE,
    FolioOfRegisterOfMortgage TEXT COLLATE NOCASE,
    Remark TEXT COLLATE NOCASE,
    Sex TEXT COLLATE NOCASE,
    CasteCode INTEGER DEFAULT 0,
    IsLoanCleared BOOLEAN NOT NULL DEFAULT 0,
    LoanClearedDate DATE,
    Tag BOOLEAN NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MLoanAccount_Code ON MLoanAccount(Code);
CREATE INDEX IF NOT EXISTS ix_MLoanAccount_Company_Name ON MLoanAccount(SessionCode, CompanyCode, Name);
CREATE INDEX IF NOT EXISTS ix_MLoanAccount_Name ON MLoanAccount(Name);
CREATE INDEX IF NOT EXISTS ix_MLoanAccount_Category ON MLoanAccount(LoanCategoryCode);

-- Co-borrowers of an account, each with the name and address also in Hindi; replaced
-- whole at every save of the account.
CREATE TABLE MLoanAccountMultipleName (
    SlNo TEXT COLLATE NOCASE,
    LoanCode INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE,
    FHName TEXT COLLATE NOCASE,
    Sex TEXT COLLATE NOCASE,
    CasteCode INTEGER DEFAULT 0,
    HindiName TEXT COLLATE NOCASE,
    HindiAdd1 TEXT COLLATE NOCASE,
    HindiAdd2 TEXT COLLATE NOCASE,
    HindiAdd3 TEXT COLLATE NOCASE,
    HindiFHName TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_MLoanAccountMultipleName_Loan ON MLoanAccountMultipleName(LoanCode);

-- Code tables read by their numeric Code for their Name; prepared in the data file.
CREATE TABLE MCaste (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MCaste_Code ON MCaste(Code);
CREATE INDEX IF NOT EXISTS ix_MCaste_Name ON MCaste(Name);

CREATE TABLE MCasteSubCaste (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    NameHindi TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MCasteSubCaste_Code ON MCasteSubCaste(Code);
CREATE INDEX IF NOT EXISTS ix_MCasteSubCaste_Name ON MCasteSubCaste(Name);

CREATE TABLE MLoanCategory (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    CalDemandPrincipalAfterMonth INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MLoanCategory_Code ON MLoanCategory(Code);
CREATE INDEX IF NOT EXISTS ix_MLoanCategory_Name ON MLoanCategory(Name);

CREATE TABLE MRepaymentMethod (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MRepaymentMethod_Code ON MRepaymentMethod(Code);
CREATE INDEX IF NOT EXISTS ix_MRepaymentMethod_Name ON MRepaymentMethod(Name);

-- Interest-rate changes, one row per version.
CREATE TABLE LoanInterestRate (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    RateOfInterest REAL DEFAULT 0,
    DateFrom DATE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanInterestRate_Code ON LoanInterestRate(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanInterestRate_NameInUse ON LoanInterestRate(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanInterestRate_Loan ON LoanInterestRate(LoanCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanInterestRate_Period_Name ON LoanInterestRate(ExhibitionCode, IsInUse, Name);

-- The instalment schedule of a loan in a working period, rebuilt whole by each build.
CREATE TABLE LoanRepaymentSchedule (
    LoanCode INTEGER,
    InstalmentNo INTEGER,
    DateFrom DATE,
    DateTo DATE,
    DemandPrincipal REAL DEFAULT 0,
    DemandInterest REAL DEFAULT 0,
    PrincipalBalanceAfterThisDate REAL DEFAULT 0,
    Principal REAL DEFAULT 0,
    RateOfInterest REAL DEFAULT 0,
    UsePrincipalOfThisRow BOOLEAN NOT NULL DEFAULT 0,
    PrincipalToAddInPrincipalDue REAL DEFAULT 0,
    ExhibitionCode INTEGER
);
CREATE INDEX IF NOT EXISTS ix_LoanRepaymentSchedule_Loan ON LoanRepaymentSchedule(LoanCode, ExhibitionCode, InstalmentNo);

-- Loan receipts, one row per version; each head of dues has what was due at the
-- receipt date and what the receipt paid of it.
CREATE TABLE LoanRepayment (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    Amount REAL DEFAULT 0,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    ChequeDate DATE,
    ChequeNo TEXT COLLATE NOCASE,
    ToPartyCode INTEGER,
    PrincipalPaid REAL DEFAULT 0,
    PrincipalDueTillDate REAL DEFAULT 0,
    PenaltyPaid REAL DEFAULT 0,
    PenaltyDueTillDate REAL DEFAULT 0,
    RecoveryChargesPaid REAL DEFAULT 0,
    RecoveryChargesDueTillDate REAL DEFAULT 0,
    DemandPrincipalPaid REAL DEFAULT 0,
    DemandPrincipalDueTillDate REAL DEFAULT 0,
    CurrentDemandPrincipalPaid REAL DEFAULT 0,
    CurrentDemandPrincipalDueTillDate REAL DEFAULT 0,
    InterestPaid REAL DEFAULT 0,
    InterestDueTillDate REAL DEFAULT 0,
    CurrentInterestPaid REAL DEFAULT 0,
    CurrentInterestDueTillDate REAL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanRepayment_Code ON LoanRepayment(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanRepayment_NameInUse ON LoanRepayment(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanRepayment_Loan ON LoanRepayment(LoanCode, ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanRepayment_Period_Name ON LoanRepayment(ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanRepayment_Date ON LoanRepayment(Date);
CREATE INDEX IF NOT EXISTS ix_LoanRepayment_Party ON LoanRepayment(ToPartyCode);

-- The principal a receipt left outstanding.
CREATE TABLE LoanPrincipalAmount (
    LoanCode INTEGER,
    PrincipalAmount REAL DEFAULT 0,
    DateFrom DATE,
    ExhibitionCode INTEGER,
    LoanRepaymentName INTEGER
);
CREATE INDEX IF NOT EXISTS ix_LoanPrincipalAmount_Loan ON LoanPrincipalAmount(LoanCode, ExhibitionCode, LoanRepaymentName);

-- The dues lines of a receipt as they stood when it was saved.
CREATE TABLE LoanInterestAmount (
    LoanCode INTEGER,
    PrincipalAmount REAL DEFAULT 0,
    DateFrom DATE,
    DateTo DATE,
    Interest REAL DEFAULT 0,
    SlNo INTEGER,
    ExhibitionCode INTEGER,
    LoanRepaymentName INTEGER,
    InterestType INTEGER,
    Particular TEXT COLLATE NOCASE,
    PrincipalToAdd REAL DEFAULT 0,
    DueStatus TEXT COLLATE NOCASE,
    DemandPrincipalToAdd REAL DEFAULT 0,
    InstalmentNo INTEGER
);
CREATE INDEX IF NOT EXISTS ix_LoanInterestAmount_Receipt ON LoanInterestAmount(LoanCode, ExhibitionCode, LoanRepaymentName, SlNo);

-- Vouchers of share capital, disbursements and insurance or expenses, one row per
-- version; ToPartyCode is the cash or bank account (an MParty code).
CREATE TABLE LoanShareCapital (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    Amount REAL DEFAULT 0,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    ChequeDate DATE,
    ChequeNo TEXT COLLATE NOCASE,
    ToPartyCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanShareCapital_Code ON LoanShareCapital(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanShareCapital_NameInUse ON LoanShareCapital(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanShareCapital_Loan ON LoanShareCapital(LoanCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanShareCapital_Period_Name ON LoanShareCapital(ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanShareCapital_Party ON LoanShareCapital(ToPartyCode);

CREATE TABLE LoanAmountGiven (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    Amount REAL DEFAULT 0,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    ChequeDate DATE,
    ChequeNo TEXT COLLATE NOCASE,
    ToPartyCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanAmountGiven_Code ON LoanAmountGiven(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanAmountGiven_NameInUse ON LoanAmountGiven(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanAmountGiven_Loan ON LoanAmountGiven(LoanCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanAmountGiven_Period_Name ON LoanAmountGiven(ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanAmountGiven_Party ON LoanAmountGiven(ToPartyCode);

CREATE TABLE LoanInsurance (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    Amount REAL DEFAULT 0,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    ChequeDate DATE,
    ChequeNo TEXT COLLATE NOCASE,
    ToPartyCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanInsurance_Code ON LoanInsurance(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanInsurance_NameInUse ON LoanInsurance(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanInsurance_Loan ON LoanInsurance(LoanCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanInsurance_Period_Name ON LoanInsurance(ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanInsurance_Party ON LoanInsurance(ToPartyCode);

-- Recovery notices, orders and warrants, one row per version; the dues they name are
-- those at CalDate.
CREATE TABLE LoanNotice (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    Principal REAL DEFAULT 0,
    Interest REAL DEFAULT 0,
    Penalty REAL DEFAULT 0,
    RC REAL DEFAULT 0,
    Date DATE,
    CalDate DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanNotice_Code ON LoanNotice(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanNotice_NameInUse ON LoanNotice(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanNotice_Loan ON LoanNotice(LoanCode);
CREATE INDEX IF NOT EXISTS ix_LoanNotice_Period_Date ON LoanNotice(ExhibitionCode, IsInUse, Date, Name);

CREATE TABLE LoanOrder (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    Principal REAL DEFAULT 0,
    Interest REAL DEFAULT 0,
    Penalty REAL DEFAULT 0,
    RC REAL DEFAULT 0,
    Date DATE,
    CalDate DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanOrder_Code ON LoanOrder(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanOrder_NameInUse ON LoanOrder(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanOrder_Loan ON LoanOrder(LoanCode);
CREATE INDEX IF NOT EXISTS ix_LoanOrder_Period_Date ON LoanOrder(ExhibitionCode, IsInUse, Date, Name);

CREATE TABLE LoanWarrant (
    Code INTEGER NOT NULL,
    Name INTEGER,
    LoanCode INTEGER,
    Principal REAL DEFAULT 0,
    Interest REAL DEFAULT 0,
    Penalty REAL DEFAULT 0,
    RC REAL DEFAULT 0,
    Date DATE,
    CalDate DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanWarrant_Code ON LoanWarrant(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanWarrant_NameInUse ON LoanWarrant(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanWarrant_Loan ON LoanWarrant(LoanCode);
CREATE INDEX IF NOT EXISTS ix_LoanWarrant_Period_Date ON LoanWarrant(ExhibitionCode, IsInUse, Date, Name);

-- Fees paid by society members, one row per version; AccountCode is the cash or bank
-- account (an MParty code).
CREATE TABLE LoanMemberFee (
    Code INTEGER NOT NULL,
    Name INTEGER,
    MemberCode INTEGER,
    Amount REAL DEFAULT 0,
    Date DATE,
    Remark TEXT COLLATE NOCASE,
    IsInUse BOOLEAN NOT NULL DEFAULT 0,
    ExhibitionCode INTEGER,
    UserCode TEXT COLLATE NOCASE,
    ChequeNo TEXT COLLATE NOCASE,
    AccountCode INTEGER,
    ChequeDate DATE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanMemberFee_Code ON LoanMemberFee(Code);
-- One in-use version per number; numbers run over the whole table, retired versions keep theirs.
CREATE UNIQUE INDEX IF NOT EXISTS ux_LoanMemberFee_NameInUse ON LoanMemberFee(Name) WHERE IsInUse <> 0;
CREATE INDEX IF NOT EXISTS ix_LoanMemberFee_Member ON LoanMemberFee(MemberCode);
CREATE INDEX IF NOT EXISTS ix_LoanMemberFee_Period_Name ON LoanMemberFee(ExhibitionCode, IsInUse, Name);
CREATE INDEX IF NOT EXISTS ix_LoanMemberFee_Account ON LoanMemberFee(AccountCode);

-- A receipt's versions and rows are found by its number alone: numbers run over the
-- whole table (showing, replacing and deleting a receipt).
CREATE INDEX IF NOT EXISTS ix_LoanRepayment_Name ON LoanRepayment(Name);
CREATE INDEX IF NOT EXISTS ix_LoanPrincipalAmount_Receipt ON LoanPrincipalAmount(LoanRepaymentName);
CREATE INDEX IF NOT EXISTS ix_LoanInterestAmount_ReceiptName ON LoanInterestAmount(LoanRepaymentName, SlNo);

-- Monthly progress report rows: one per disbursement, partitioned by report number and
-- user; each build replaces its user's partition.
CREATE TABLE crptMPR (
    ReportType INTEGER,
    UserCode INTEGER,
    "Group" TEXT COLLATE NOCASE,
    SubGroup TEXT COLLATE NOCASE,
    Code TEXT COLLATE NOCASE,
    Col1 TEXT COLLATE NOCASE,
    Col2 TEXT COLLATE NOCASE,
    Col3 TEXT COLLATE NOCASE,
    Col4 TEXT COLLATE NOCASE,
    Col5 TEXT COLLATE NOCASE,
    Col6 TEXT COLLATE NOCASE,
    Col7 TEXT COLLATE NOCASE,
    Col8 TEXT COLLATE NOCASE,
    Col9 TEXT COLLATE NOCASE,
    Col10 TEXT COLLATE NOCASE,
    Col11 REAL DEFAULT 0,
    Col12 REAL DEFAULT 0,
    Col13 REAL DEFAULT 0,
    Col14 REAL DEFAULT 0,
    Col15 REAL DEFAULT 0,
    Col16 REAL DEFAULT 0,
    Col17 REAL DEFAULT 0,
    Col18 REAL DEFAULT 0,
    Col19 REAL DEFAULT 0,
    Col20 REAL DEFAULT 0,
    Col21 REAL DEFAULT 0,
    Col22 REAL DEFAULT 0,
    Col23 REAL DEFAULT 0,
    Col24 REAL DEFAULT 0,
    Col25 REAL DEFAULT 0,
    Col26 REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_crptMPR_Partition ON crptMPR(ReportType, UserCode);
