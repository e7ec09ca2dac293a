-- Lookup masters, parties and clients, items.

-- The item master: one row per item, goods or service. Documents refer to an item by
-- its Code (their ItemCode columns); the ItemCode column here is the code or bar code
-- that users type or scan.
CREATE TABLE MItemMaster (
    ID INTEGER PRIMARY KEY,
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    ItemCode TEXT COLLATE NOCASE,
    ItemPrintName TEXT COLLATE NOCASE,
    BrandCode INTEGER,
    CategoryCode INTEGER,
    MeasurementCode INTEGER,
    ModelNo TEXT COLLATE NOCASE,
    Specification TEXT COLLATE NOCASE,
    Specification1 TEXT COLLATE NOCASE,
    Capacity TEXT COLLATE NOCASE,
    MRP REAL DEFAULT 0,
    SP REAL DEFAULT 0,
    NLC REAL DEFAULT 0,
    VAT REAL DEFAULT 0,
    CGST REAL DEFAULT 0,
    SGST REAL DEFAULT 0,
    IGST REAL DEFAULT 0,
    CessTax REAL DEFAULT 0,
    HSNCode TEXT COLLATE NOCASE,
    IsService BOOLEAN NOT NULL DEFAULT 0,
    IsVATFree BOOLEAN NOT NULL DEFAULT 0,
    TakeDescription BOOLEAN NOT NULL DEFAULT 0,
    TakeWidthHeight BOOLEAN NOT NULL DEFAULT 0,
    SPChangeable BOOLEAN NOT NULL DEFAULT 0,
    QuotationQtyCol TEXT COLLATE NOCASE,
    QuotationTotalCol TEXT COLLATE NOCASE,
    ItemPicture TEXT,
    UserCode TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0,
    ExcludeFromSearch BOOLEAN NOT NULL DEFAULT 0,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MItemMaster_Code ON MItemMaster(Code);
-- Pick lists read names in order with their codes: the index holds both, so no row is
-- looked up (it replaces the index on Name alone).
DROP INDEX IF EXISTS ix_MItemMaster_Name;
CREATE INDEX IF NOT EXISTS ix_MItemMaster_Name_Code ON MItemMaster(Name, Code);
CREATE INDEX IF NOT EXISTS ix_MItemMaster_ItemCode ON MItemMaster(ItemCode);
-- Users find an item by its typed code, so no two items may share one; any number of
-- items may have none.
CREATE UNIQUE INDEX IF NOT EXISTS ux_MItemMaster_ItemCode ON MItemMaster(ItemCode) WHERE trim(ItemCode) <> '';
CREATE INDEX IF NOT EXISTS ix_MItemMaster_Brand_Category ON MItemMaster(BrandCode, CategoryCode);
-- A save posting stock asks of each item whether it is a service (never stocked): this
-- narrow index answers without reading the item's row.
CREATE INDEX IF NOT EXISTS ix_MItemMaster_Code_Service ON MItemMaster(Code, IsService);

-- Sub-items: the ordered list of items that belong to a main item. Both columns hold
-- MItemMaster.Code; a main item's rows are replaced as a whole when saved.
CREATE TABLE MSubItem (
    MainItemCode INTEGER,
    SlNo INTEGER,
    ItemCode INTEGER
);
CREATE INDEX IF NOT EXISTS ix_MSubItem_Main ON MSubItem(MainItemCode, SlNo);
CREATE INDEX IF NOT EXISTS ix_MSubItem_Item ON MSubItem(ItemCode);

-- Digit codes: the code text written in place of each digit "0" to "9".
CREATE TABLE MDigitCode (
    Code TEXT COLLATE NOCASE NOT NULL,
    Name TEXT COLLATE NOCASE,
    BarCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MDigitCode_Code ON MDigitCode(Code);
CREATE INDEX IF NOT EXISTS ix_MDigitCode_Name ON MDigitCode(Name);

-- Account types of parties: 1 cash, 2 bank, 3 party. The rows come with the data file.
CREATE TABLE MAccountType (
    Code INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE
);

-- Parties (customers, suppliers, cash and bank accounts), party groups and the members
-- of a credit society: three tables with one set of columns, all kept by the party
-- window. Remark, BarCode, the margins, AccountTypeCode and PartyGroupCode are written
-- for MParty only.
CREATE TABLE MParty (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    ContactPerson TEXT COLLATE NOCASE,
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
    GSTNo TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE,
    CategoryCode TEXT COLLATE NOCASE,
    Remark TEXT COLLATE NOCASE,
    BarCode TEXT COLLATE NOCASE,
    MRPMargin TEXT COLLATE NOCASE,
    SPMargin TEXT COLLATE NOCASE,
    AccountTypeCode INTEGER,
    PartyGroupCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MParty_Code ON MParty(Code);
CREATE INDEX IF NOT EXISTS ix_MParty_Company_Name ON MParty(SessionCode, CompanyCode, Name);
-- Pick lists of parties (all, or of one account type) read names in order with their
-- codes: the indexes hold both (they replace those on Name and on type and Name).
DROP INDEX IF EXISTS ix_MParty_Name;
DROP INDEX IF EXISTS ix_MParty_AccountType;
CREATE INDEX IF NOT EXISTS ix_MParty_Name_Code ON MParty(Name, Code);
CREATE INDEX IF NOT EXISTS ix_MParty_AccountType_Name_Code ON MParty(AccountTypeCode, Name, Code);
CREATE INDEX IF NOT EXISTS ix_MParty_PartyGroup ON MParty(PartyGroupCode);

CREATE TABLE MPartyGroup (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    ContactPerson TEXT COLLATE NOCASE,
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
    GSTNo TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE,
    CategoryCode TEXT COLLATE NOCASE,
    Remark TEXT COLLATE NOCASE,
    BarCode TEXT COLLATE NOCASE,
    MRPMargin TEXT COLLATE NOCASE,
    SPMargin TEXT COLLATE NOCASE,
    AccountTypeCode INTEGER,
    PartyGroupCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MPartyGroup_Code ON MPartyGroup(Code);
CREATE INDEX IF NOT EXISTS ix_MPartyGroup_Company_Name ON MPartyGroup(SessionCode, CompanyCode, Name);

CREATE TABLE MLoanMembers (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    ContactPerson TEXT COLLATE NOCASE,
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
    GSTNo TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE,
    CategoryCode TEXT COLLATE NOCASE,
    Remark TEXT COLLATE NOCASE,
    BarCode TEXT COLLATE NOCASE,
    MRPMargin TEXT COLLATE NOCASE,
    SPMargin TEXT COLLATE NOCASE,
    AccountTypeCode INTEGER,
    PartyGroupCode INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MLoanMembers_Code ON MLoanMembers(Code);
CREATE INDEX IF NOT EXISTS ix_MLoanMembers_Company_Name ON MLoanMembers(SessionCode, CompanyCode, Name);

-- Clients: the parties of the admission work and the task diary, and the members a
-- GST sale bill gives a discount. ClientID is the number users see; the bill finds a
-- client by Mobile.
CREATE TABLE Client (
    Code INTEGER NOT NULL,
    ClientID TEXT COLLATE NOCASE NOT NULL,
    Salutation TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE,
    FathersName TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    Pin TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE,
    Mobile TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE,
    CategoryCode INTEGER,
    "10thPercent" TEXT COLLATE NOCASE,
    Medium TEXT COLLATE NOCASE,
    DiscountPercent TEXT COLLATE NOCASE,
    Note TEXT COLLATE NOCASE,
    StudentConfirmed BOOLEAN NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_Client_Code ON Client(Code);
CREATE UNIQUE INDEX IF NOT EXISTS ux_Client_ClientID ON Client(ClientID);
CREATE INDEX IF NOT EXISTS ix_Client_Name ON Client(Name, FathersName);
CREATE INDEX IF NOT EXISTS ix_Client_Mobile ON Client(Mobile);
CREATE INDEX IF NOT EXISTS ix_Client_Category ON Client(CategoryCode);

-- The address book, from which address labels are printed. Category holds the
-- AddressCategory Name (not its Code); Tag is the label choosers' tick.
CREATE TABLE Address (
    Code TEXT COLLATE NOCASE NOT NULL,
    Name TEXT COLLATE NOCASE,
    Salutation TEXT COLLATE NOCASE,
    Category TEXT COLLATE NOCASE,
    Add1 TEXT COLLATE NOCASE,
    Add2 TEXT COLLATE NOCASE,
    Add3 TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    Pin TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE,
    Mobile TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE,
    Digree TEXT COLLATE NOCASE,
    HospClinic TEXT COLLATE NOCASE,
    RegNo TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_Address_Code ON Address(Code);
CREATE INDEX IF NOT EXISTS ix_Address_Name ON Address(Name);
CREATE INDEX IF NOT EXISTS ix_Address_Category ON Address(Category);
CREATE INDEX IF NOT EXISTS ix_Address_Add3 ON Address(Add3);
CREATE INDEX IF NOT EXISTS ix_Address_City ON Address(City);
CREATE INDEX IF NOT EXISTS ix_Address_State ON Address(State);
-- Address-label groupings: the distinct areas (Add3), cities and states of Address,
-- rebuilt before each choice; Tag is the chooser's tick.
CREATE TABLE MAddressBookArea (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_MAddressBookArea_Name ON MAddressBookArea(Name);
CREATE TABLE MAddressBookCity (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_MAddressBookCity_Name ON MAddressBookCity(Name);
CREATE TABLE MAddressBookState (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_MAddressBookState_Name ON MAddressBookState(Name);
-- Lookup masters: code-and-name tables kept through the master windows. Rows carry the
-- working period and company that wrote them; Code is numbered over the whole table.
CREATE TABLE MBrand (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0,
    UserCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MBrand_Code ON MBrand(Code);
CREATE INDEX IF NOT EXISTS ix_MBrand_Name ON MBrand(Name);

CREATE TABLE MArea (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MArea_Code ON MArea(Code);
CREATE INDEX IF NOT EXISTS ix_MArea_Name ON MArea(Name);

CREATE TABLE MMeasurement (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MMeasurement_Code ON MMeasurement(Code);
CREATE INDEX IF NOT EXISTS ix_MMeasurement_Name ON MMeasurement(Name);

CREATE TABLE MTask (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MTask_Code ON MTask(Code);
CREATE INDEX IF NOT EXISTS ix_MTask_Name ON MTask(Name);

-- The address book stores a category's Name, not its Code.
CREATE TABLE AddressCategory (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_AddressCategory_Code ON AddressCategory(Code);
CREATE INDEX IF NOT EXISTS ix_AddressCategory_Name ON AddressCategory(Name);

CREATE TABLE ClientCategory (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_ClientCategory_Code ON ClientCategory(Code);
CREATE INDEX IF NOT EXISTS ix_ClientCategory_Name ON ClientCategory(Name);

-- Item categories form a tree: GroupCode holds the parent category's Code as text
-- (empty at the top).
CREATE TABLE MCategory (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    GroupCode TEXT COLLATE NOCASE,
    Tag BOOLEAN NOT NULL DEFAULT 0,
    UserCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MCategory_Code ON MCategory(Code);
CREATE INDEX IF NOT EXISTS ix_MCategory_Name ON MCategory(Name);
CREATE INDEX IF NOT EXISTS ix_MCategory_GroupCode ON MCategory(GroupCode);

-- Natures of work and of architectural service: GroupCode names a row of MCategory.
CREATE TABLE MNatureOfWork (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    GroupCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MNatureOfWork_Code ON MNatureOfWork(Code);
CREATE INDEX IF NOT EXISTS ix_MNatureOfWork_Name ON MNatureOfWork(Name);

CREATE TABLE MNatureOfArchitecturalService (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    GroupCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MNatureOfArchitecturalService_Code ON MNatureOfArchitecturalService(Code);
CREATE INDEX IF NOT EXISTS ix_MNatureOfArchitecturalService_Name ON MNatureOfArchitecturalService(Name);

-- Heads of income and expense (one list for both kinds of voucher).
CREATE TABLE MIncomeExpense (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    GroupCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MIncomeExpense_Code ON MIncomeExpense(Code);
CREATE INDEX IF NOT EXISTS ix_MIncomeExpense_Name ON MIncomeExpense(Name);

-- Shifts of the petrol pump's nozzle readings.
CREATE TABLE MShift (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    GroupCode TEXT COLLATE NOCASE,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MShift_Code ON MShift(Code);
CREATE INDEX IF NOT EXISTS ix_MShift_Name ON MShift(Name);

-- Lines of terms and conditions; quotations print them in the order of SlNo.
CREATE TABLE MTermCondition (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    SlNo INTEGER,
    Bold BOOLEAN NOT NULL DEFAULT 0,
    TAG BOOLEAN NOT NULL DEFAULT 0,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MTermCondition_Code ON MTermCondition(Code);
CREATE INDEX IF NOT EXISTS ix_MTermCondition_SlNo ON MTermCondition(SlNo);

-- Nozzles of a petrol pump; a sale line's BrandCode holds the nozzle's Code in pump mode.
CREATE TABLE MNozzle (
    Code INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    ItemCode INTEGER,
    SessionCode TEXT COLLATE NOCASE,
    CompanyCode TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_MNozzle_Code ON MNozzle(Code);
CREATE INDEX IF NOT EXISTS ix_MNozzle_Name ON MNozzle(Name);
