-- The tables of ZEZE.MDB. This file is the only definition of the database; the creation
-- step runs it on an empty file. Statements end with ';' at the end of a line.
--
-- Types: text -> TEXT, currency -> NUMERIC (whole won stored as integers), yes/no -> INTEGER 0/1,
-- integer -> INTEGER, double -> REAL, autonumber -> INTEGER PRIMARY KEY AUTOINCREMENT.
-- The program keeps its keys itself; the unique indexes below only guard them.
-- Text columns default to '' because the screens test "trim(x) <> ''" and compare codes as text;
-- item flags default to '0' (item not chosen). Column order is significant for tables the program
-- fills positionally (PayMonth).
--
-- What a column holds, for the checked reader (data/ColumnRules): by its type, NUMERIC is an
-- amount in won not below 0, INTEGER a count not below 0, REAL a decimal not below 0, TEXT a
-- text. A trailing "-- [kind]" says more: [date] "yyyy-mm-dd" or the blank mask, [time] "h:mm"
-- within 24:00, [flag] 0 or 1 (as a number or a text), [won] an amount in an INTEGER column,
-- [count lo..hi] a count within its limits. "-- [signed]" on a CREATE TABLE line lets the
-- numbers of that table (stored results of a run) be negative.
--
-- "End" (SCHOOL) and "NO" (LICENSE) are SQL keywords and need double quotes in statements.

-- Employees. OutDate holds the masked blank '    -  -  ' while the employee is in service.
CREATE TABLE SaWon (
  EmpNo      TEXT NOT NULL,
  EmpName    TEXT DEFAULT '',
  JikNo      TEXT DEFAULT '',
  DeptNo     TEXT DEFAULT '',
  PosiNo     TEXT DEFAULT '',
  HobongNo   TEXT DEFAULT '',
  InDate     TEXT DEFAULT '',            -- [date]
  OutDate    TEXT DEFAULT '    -  -  ',  -- [date]
  Gibon      NUMERIC DEFAULT 0,
  Bonus      NUMERIC DEFAULT 0,
  JuminNo    TEXT DEFAULT '',
  LastEdu    TEXT DEFAULT '',
  PostNo     TEXT DEFAULT '',
  TelNo      TEXT DEFAULT '',
  Addr1      TEXT DEFAULT '',
  Addr2      TEXT DEFAULT '',
  HandNo     TEXT DEFAULT '',
  BankName   TEXT DEFAULT '',
  BankNo     TEXT DEFAULT '',
  FamNo      INTEGER DEFAULT 0,          -- [count 0..20]
  GongFamNo  INTEGER DEFAULT 0,          -- [count 0..20]
  ChildFamNo INTEGER DEFAULT 0,          -- [count 0..20]
  Picture    TEXT DEFAULT '',
  N01        TEXT DEFAULT '0',           -- [flag]
  N02        TEXT DEFAULT '0',           -- [flag]
  N03        TEXT DEFAULT '0',           -- [flag]
  N04        TEXT DEFAULT '0',           -- [flag]
  N05        TEXT DEFAULT '0',           -- [flag]
  N06        TEXT DEFAULT '0',           -- [flag]
  N07        TEXT DEFAULT '0',           -- [flag]
  N08        TEXT DEFAULT '0',           -- [flag]
  N09        TEXT DEFAULT '0',           -- [flag]
  N10        TEXT DEFAULT '0',           -- [flag]
  N11        TEXT DEFAULT '0',           -- [flag]
  N12        TEXT DEFAULT '0',           -- [flag]
  N13        TEXT DEFAULT '0',           -- [flag]
  N14        TEXT DEFAULT '0',           -- [flag]
  N15        TEXT DEFAULT '0',           -- [flag]
  N16        TEXT DEFAULT '0',           -- [flag]
  N17        TEXT DEFAULT '0',           -- [flag]
  N18        TEXT DEFAULT '0',           -- [flag]
  N19        TEXT DEFAULT '0',           -- [flag]
  N20        TEXT DEFAULT '0',           -- [flag]
  G01        TEXT DEFAULT '0',           -- [flag]
  G02        TEXT DEFAULT '0',           -- [flag]
  G03        TEXT DEFAULT '0',           -- [flag]
  G04        TEXT DEFAULT '0',           -- [flag]
  G05        TEXT DEFAULT '0',           -- [flag]
  G06        TEXT DEFAULT '0',           -- [flag]
  G07        TEXT DEFAULT '0',           -- [flag]
  G08        TEXT DEFAULT '0',           -- [flag]
  G09        TEXT DEFAULT '0',           -- [flag]
  G10        TEXT DEFAULT '0',           -- [flag]
  LawKuk     NUMERIC DEFAULT 0,
  LawGo      NUMERIC DEFAULT 0,
  LawGun     NUMERIC DEFAULT 0,
  mYearGub   NUMERIC DEFAULT 0
);
CREATE UNIQUE INDEX SaWon_EmpNo ON SaWon (EmpNo);

-- Personal details, at most one row per employee.
CREATE TABLE Sawon2 (
  EmpNo    TEXT NOT NULL,
  sHeight  REAL DEFAULT 0,
  sWeight  REAL DEFAULT 0,
  sEyeL    REAL DEFAULT 0,
  sEyeR    REAL DEFAULT 0,
  NonColor INTEGER NOT NULL DEFAULT 0,   -- [flag]
  sIll     TEXT DEFAULT '',
  sBlood   TEXT DEFAULT '',
  Habbit   TEXT DEFAULT '',
  Good     TEXT DEFAULT '',
  Army     TEXT DEFAULT '',
  Com      TEXT DEFAULT '',
  Strong   TEXT DEFAULT '',
  Weak     TEXT DEFAULT '',
  Bigo     TEXT DEFAULT '',
  Place    TEXT DEFAULT ''
);
CREATE UNIQUE INDEX Sawon2_EmpNo ON Sawon2 (EmpNo);

-- Family members.
CREATE TABLE FAMILY (
  id       INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo    TEXT NOT NULL,
  RELATION TEXT DEFAULT '',
  NAME     TEXT DEFAULT '',
  IDNO     TEXT DEFAULT '',
  SCHOOL   TEXT DEFAULT '',
  JOB      TEXT DEFAULT '',
  INMATE   TEXT DEFAULT ''
);
CREATE INDEX FAMILY_EmpNo ON FAMILY (EmpNo, RELATION);

-- Schooling; Gubn is the code of End's text in personnel-code group 13.
CREATE TABLE SCHOOL (
  EmpNo      TEXT NOT NULL,
  Gubn       TEXT DEFAULT '',
  SchoolName TEXT DEFAULT '',
  StrDate    TEXT DEFAULT '',            -- [date]
  EndDate    TEXT DEFAULT '',            -- [date]
  "End"      TEXT DEFAULT '',
  Bigo       TEXT DEFAULT ''
);
CREATE INDEX SCHOOL_EmpNo ON SCHOOL (EmpNo);

-- Licences and qualifications.
CREATE TABLE LICENSE (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo   TEXT NOT NULL,
  LICENSE TEXT DEFAULT '',
  "NO"    TEXT DEFAULT '',
  STRDATE TEXT DEFAULT '',               -- [date]
  OFFICE  TEXT DEFAULT '',
  ENDDATE TEXT DEFAULT ''                -- [date]
);
CREATE INDEX LICENSE_EmpNo ON LICENSE (EmpNo);

-- Appointments.
CREATE TABLE Bal (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo   TEXT NOT NULL,
  BalDate TEXT DEFAULT '',               -- [date]
  BalCode TEXT DEFAULT '',
  PosiNo  TEXT DEFAULT '',
  Hobong  TEXT DEFAULT '',
  BalText TEXT DEFAULT '',
  JikMu   TEXT DEFAULT ''
);
CREATE INDEX Bal_EmpNo ON Bal (EmpNo, BalDate);

-- Rewards and punishments.
CREATE TABLE Sang (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo     TEXT NOT NULL,
  SangDate  TEXT DEFAULT '',             -- [date]
  Gubn      TEXT DEFAULT '',
  SangText  TEXT DEFAULT '',
  SangPlace TEXT DEFAULT ''
);
CREATE INDEX Sang_EmpNo ON Sang (EmpNo, SangDate);

-- Previous employment.
CREATE TABLE PreWork (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo     TEXT NOT NULL,
  StrDate   TEXT DEFAULT '',             -- [date]
  EndDate   TEXT DEFAULT '',             -- [date]
  WorkPlace TEXT DEFAULT '',
  PosiName  TEXT DEFAULT '',
  JikMu     TEXT DEFAULT ''
);
CREATE INDEX PreWork_EmpNo ON PreWork (EmpNo);

-- Guarantees: Num 1 the institution, 2 and 3 the personal guarantors.
CREATE TABLE BoJeung (
  EmpNo   TEXT NOT NULL,
  Num     INTEGER NOT NULL,
  Gubn    TEXT DEFAULT '',
  BoName  TEXT DEFAULT '',
  BoReal  TEXT DEFAULT '',
  JuminNo TEXT DEFAULT '',
  PostNo  TEXT DEFAULT '',
  Addr    TEXT DEFAULT '',
  TelNo   TEXT DEFAULT '',
  StrDate TEXT DEFAULT '',               -- [date]
  EndDate TEXT DEFAULT '',               -- [date]
  BoKeum  NUMERIC DEFAULT 0,
  Bigo    TEXT DEFAULT ''
);
CREATE UNIQUE INDEX BoJeung_EmpNo_Num ON BoJeung (EmpNo, Num);

-- Departments.
CREATE TABLE Dept (
  DeptNo   TEXT NOT NULL,
  DeptName TEXT DEFAULT ''
);
CREATE UNIQUE INDEX Dept_DeptNo ON Dept (DeptNo);

-- Positions with the amounts of position-based pay.
CREATE TABLE Posi (
  PosiNo   TEXT NOT NULL,
  PosiName TEXT DEFAULT '',
  Gibon    NUMERIC DEFAULT 0,
  Bonus    NUMERIC DEFAULT 0,
  N01      NUMERIC DEFAULT 0,
  N02      NUMERIC DEFAULT 0,
  N03      NUMERIC DEFAULT 0,
  N04      NUMERIC DEFAULT 0,
  N05      NUMERIC DEFAULT 0,
  N06      NUMERIC DEFAULT 0,
  N07      NUMERIC DEFAULT 0,
  N08      NUMERIC DEFAULT 0,
  N09      NUMERIC DEFAULT 0,
  N10      NUMERIC DEFAULT 0,
  N11      NUMERIC DEFAULT 0,
  N12      NUMERIC DEFAULT 0,
  N13      NUMERIC DEFAULT 0,
  N14      NUMERIC DEFAULT 0,
  N15      NUMERIC DEFAULT 0,
  N16      NUMERIC DEFAULT 0,
  N17      NUMERIC DEFAULT 0,
  N18      NUMERIC DEFAULT 0,
  N19      NUMERIC DEFAULT 0,
  N20      NUMERIC DEFAULT 0,
  vMoney   NUMERIC DEFAULT 0
);
CREATE UNIQUE INDEX Posi_PosiNo ON Posi (PosiNo);

-- Personnel codes by group.
CREATE TABLE INSACODE (
  gubn TEXT NOT NULL,
  code TEXT NOT NULL,
  name TEXT DEFAULT ''
);
CREATE UNIQUE INDEX INSACODE_gubn_code ON INSACODE (gubn, code);

-- The workplace: one row.
CREATE TABLE Com (
  "상호"      TEXT DEFAULT '',
  "사업자등록번호" TEXT DEFAULT '',
  "법인번호"    TEXT DEFAULT '',
  "대표"      TEXT DEFAULT '',
  "전화"      TEXT DEFAULT '',
  "팩스"      TEXT DEFAULT '',
  "우편번호"    TEXT DEFAULT '',
  "주소1"     TEXT DEFAULT '',
  "주소2"     TEXT DEFAULT '',
  "업태"      TEXT DEFAULT '',
  "종목"      TEXT DEFAULT '',
  "세무코드"    TEXT DEFAULT '',
  "세무서명"    TEXT DEFAULT '',
  "세무계좌번호"  TEXT DEFAULT ''
);

-- Users; aPass holds a salted hash. No row: the program opens without a login.
CREATE TABLE ZezePass (
  aId      TEXT NOT NULL,
  aPass    TEXT DEFAULT '',
  aConfirm TEXT DEFAULT '',
  Name     TEXT DEFAULT ''
);
CREATE UNIQUE INDEX ZezePass_aId ON ZezePass (aId);

-- Allowance (N01..N20) and deduction (G01..G10) slots: always exactly 30 rows.
CREATE TABLE SuDang (
  SuGongNo   TEXT NOT NULL,
  SuGongName TEXT DEFAULT '',
  Gubun      TEXT DEFAULT '',
  GuType     TEXT DEFAULT '',
  Tong       TEXT DEFAULT '',
  vMoney     NUMERIC DEFAULT 0,
  MinTime    INTEGER NOT NULL DEFAULT 0, -- [flag]
  WorkDay    INTEGER NOT NULL DEFAULT 0, -- [flag]
  MinDay1    INTEGER NOT NULL DEFAULT 0, -- [flag]
  MinDay2    INTEGER NOT NULL DEFAULT 0, -- [flag]
  MinDay3    INTEGER NOT NULL DEFAULT 0, -- [flag]
  ExtTime    INTEGER NOT NULL DEFAULT 0, -- [flag]
  NigTime    INTEGER NOT NULL DEFAULT 0, -- [flag]
  HolTime    INTEGER NOT NULL DEFAULT 0, -- [flag]
  HETime     INTEGER NOT NULL DEFAULT 0, -- [flag]
  HNTime     INTEGER NOT NULL DEFAULT 0, -- [flag]
  Rate1      REAL DEFAULT 100,
  Money1     NUMERIC DEFAULT 0,
  GuTax      TEXT DEFAULT '',
  TaxHando   NUMERIC DEFAULT 0,
  Bigo1      TEXT DEFAULT '',
  Bigo2      TEXT DEFAULT '',
  ynGoYong   INTEGER NOT NULL DEFAULT 0, -- [flag]
  ynHour     INTEGER NOT NULL DEFAULT 0  -- [flag]
);
CREATE UNIQUE INDEX SuDang_SuGongNo ON SuDang (SuGongNo);

-- Job types: rows 01 and 02.
CREATE TABLE JikJong (
  JikNo   TEXT NOT NULL,
  JikName TEXT DEFAULT '',
  PayType TEXT DEFAULT '',
  Bonus   NUMERIC DEFAULT 0,
  Bigo    NUMERIC DEFAULT 0,
  N01     TEXT DEFAULT '0',              -- [flag]
  N02     TEXT DEFAULT '0',              -- [flag]
  N03     TEXT DEFAULT '0',              -- [flag]
  N04     TEXT DEFAULT '0',              -- [flag]
  N05     TEXT DEFAULT '0',              -- [flag]
  N06     TEXT DEFAULT '0',              -- [flag]
  N07     TEXT DEFAULT '0',              -- [flag]
  N08     TEXT DEFAULT '0',              -- [flag]
  N09     TEXT DEFAULT '0',              -- [flag]
  N10     TEXT DEFAULT '0',              -- [flag]
  N11     TEXT DEFAULT '0',              -- [flag]
  N12     TEXT DEFAULT '0',              -- [flag]
  N13     TEXT DEFAULT '0',              -- [flag]
  N14     TEXT DEFAULT '0',              -- [flag]
  N15     TEXT DEFAULT '0',              -- [flag]
  N16     TEXT DEFAULT '0',              -- [flag]
  N17     TEXT DEFAULT '0',              -- [flag]
  N18     TEXT DEFAULT '0',              -- [flag]
  N19     TEXT DEFAULT '0',              -- [flag]
  N20     TEXT DEFAULT '0',              -- [flag]
  G01     TEXT DEFAULT '0',              -- [flag]
  G02     TEXT DEFAULT '0',              -- [flag]
  G03     TEXT DEFAULT '0',              -- [flag]
  G04     TEXT DEFAULT '0',              -- [flag]
  G05     TEXT DEFAULT '0',              -- [flag]
  G06     TEXT DEFAULT '0',              -- [flag]
  G07     TEXT DEFAULT '0',              -- [flag]
  G08     TEXT DEFAULT '0',              -- [flag]
  G09     TEXT DEFAULT '0',              -- [flag]
  G10     TEXT DEFAULT '0',              -- [flag]
  HoStart TEXT DEFAULT '',
  HoEnd   TEXT DEFAULT ''
);
CREATE UNIQUE INDEX JikJong_JikNo ON JikJong (JikNo);

-- Pay steps.
CREATE TABLE HoBong (
  HoBongNo   TEXT NOT NULL,
  HoBongName TEXT DEFAULT '',
  Gibon      NUMERIC DEFAULT 0,
  Bonus      NUMERIC DEFAULT 0,
  vMoney     NUMERIC DEFAULT 0,
  N01        NUMERIC DEFAULT 0,
  N02        NUMERIC DEFAULT 0,
  N03        NUMERIC DEFAULT 0,
  N04        NUMERIC DEFAULT 0,
  N05        NUMERIC DEFAULT 0,
  N06        NUMERIC DEFAULT 0,
  N07        NUMERIC DEFAULT 0,
  N08        NUMERIC DEFAULT 0,
  N09        NUMERIC DEFAULT 0,
  N10        NUMERIC DEFAULT 0,
  N11        NUMERIC DEFAULT 0,
  N12        NUMERIC DEFAULT 0,
  N13        NUMERIC DEFAULT 0,
  N14        NUMERIC DEFAULT 0,
  N15        NUMERIC DEFAULT 0,
  N16        NUMERIC DEFAULT 0,
  N17        NUMERIC DEFAULT 0,
  N18        NUMERIC DEFAULT 0,
  N19        NUMERIC DEFAULT 0,
  N20        NUMERIC DEFAULT 0
);
CREATE UNIQUE INDEX HoBong_HoBongNo ON HoBong (HoBongNo);

-- Daily attendance of regular employees; times are h:mm texts, nothing is '00:00'.
CREATE TABLE GunTae (
  GTDate  TEXT NOT NULL,                 -- [date]
  EmpNo   TEXT NOT NULL,
  EmpName TEXT DEFAULT '',
  MinDay  INTEGER NOT NULL DEFAULT 0,    -- [flag]
  JiKak   INTEGER NOT NULL DEFAULT 0,    -- [flag]
  JoTe    INTEGER NOT NULL DEFAULT 0,    -- [flag]
  MinTime TEXT DEFAULT '00:00',          -- [time]
  ExtTime TEXT DEFAULT '00:00',          -- [time]
  NigTime TEXT DEFAULT '00:00',          -- [time]
  HolTime TEXT DEFAULT '00:00',          -- [time]
  HETime  TEXT DEFAULT '00:00',          -- [time]
  HNTime  TEXT DEFAULT '00:00'           -- [time]
);
CREATE UNIQUE INDEX GunTae_GTDate_EmpNo ON GunTae (GTDate, EmpNo);
CREATE INDEX GunTae_EmpNo ON GunTae (EmpNo, GTDate);

-- Daily workers' attendance, one row per worker and month.
CREATE TABLE GunTae2 (
  EmpNo    TEXT NOT NULL,
  EmpName  TEXT DEFAULT '',
  PayMonth TEXT NOT NULL,
  DayNum   REAL DEFAULT 0,
  p1       REAL DEFAULT 0,
  p2       REAL DEFAULT 0,
  p3       REAL DEFAULT 0,
  p4       REAL DEFAULT 0,
  p5       REAL DEFAULT 0,
  p6       REAL DEFAULT 0,
  p7       REAL DEFAULT 0,
  p8       REAL DEFAULT 0,
  p9       REAL DEFAULT 0,
  p10      REAL DEFAULT 0,
  p11      REAL DEFAULT 0,
  p12      REAL DEFAULT 0,
  p13      REAL DEFAULT 0,
  p14      REAL DEFAULT 0,
  p15      REAL DEFAULT 0,
  p16      REAL DEFAULT 0,
  p17      REAL DEFAULT 0,
  p18      REAL DEFAULT 0,
  p19      REAL DEFAULT 0,
  p20      REAL DEFAULT 0,
  p21      REAL DEFAULT 0,
  p22      REAL DEFAULT 0,
  p23      REAL DEFAULT 0,
  p24      REAL DEFAULT 0,
  p25      REAL DEFAULT 0,
  p26      REAL DEFAULT 0,
  p27      REAL DEFAULT 0,
  p28      REAL DEFAULT 0,
  p29      REAL DEFAULT 0,
  p30      REAL DEFAULT 0,
  p31      REAL DEFAULT 0,
  MonthEnd INTEGER DEFAULT 0              -- [count 0..31]
);
CREATE UNIQUE INDEX GunTae2_PayMonth_EmpNo ON GunTae2 (PayMonth, EmpNo);

-- Advances.
CREATE TABLE GaBul (
  GabulDate TEXT DEFAULT '',             -- [date]
  EmpNo     TEXT NOT NULL,
  EmpName   TEXT DEFAULT '',
  GabulKeum NUMERIC DEFAULT 0,
  Bigo      TEXT DEFAULT ''
);
CREATE INDEX GaBul_GabulDate_EmpNo ON GaBul (GabulDate, EmpNo);
CREATE INDEX GaBul_EmpNo ON GaBul (EmpNo, GabulDate);

-- Forced item amounts.
CREATE TABLE Force (
  EmpNo TEXT NOT NULL,
  Code  TEXT NOT NULL,
  Keum  NUMERIC DEFAULT 0,
  Bigo  TEXT DEFAULT ''
);
CREATE UNIQUE INDEX Force_EmpNo_Code ON Force (EmpNo, Code);

-- Monthly pay results.
CREATE TABLE Pay (  -- [signed]
  PayMonth  TEXT NOT NULL,
  Gubun     TEXT NOT NULL DEFAULT '0',
  EmpNo     TEXT NOT NULL,
  EmpName   TEXT DEFAULT '',
  PayType   TEXT DEFAULT '',
  JikNo     TEXT DEFAULT '',
  DeptName  TEXT DEFAULT '',
  PosiName  TEXT DEFAULT '',
  Hobong    TEXT DEFAULT '',
  WorkDay   INTEGER DEFAULT 0,          -- [count 0..31]
  MinDay    INTEGER DEFAULT 0,
  MinTime   REAL DEFAULT 0,
  TimeGub   NUMERIC DEFAULT 0,
  DayGub    NUMERIC DEFAULT 0,
  Gibon     NUMERIC DEFAULT 0,
  Bonus     NUMERIC DEFAULT 0,
  DestTaxSo NUMERIC DEFAULT 0,
  TaxSo     NUMERIC DEFAULT 0,
  PreTaxSo  NUMERIC DEFAULT 0,
  TaxJu     NUMERIC DEFAULT 0,
  Gabul     NUMERIC DEFAULT 0,
  N01       NUMERIC DEFAULT 0,
  N02       NUMERIC DEFAULT 0,
  N03       NUMERIC DEFAULT 0,
  N04       NUMERIC DEFAULT 0,
  N05       NUMERIC DEFAULT 0,
  N06       NUMERIC DEFAULT 0,
  N07       NUMERIC DEFAULT 0,
  N08       NUMERIC DEFAULT 0,
  N09       NUMERIC DEFAULT 0,
  N10       NUMERIC DEFAULT 0,
  N11       NUMERIC DEFAULT 0,
  N12       NUMERIC DEFAULT 0,
  N13       NUMERIC DEFAULT 0,
  N14       NUMERIC DEFAULT 0,
  N15       NUMERIC DEFAULT 0,
  N16       NUMERIC DEFAULT 0,
  N17       NUMERIC DEFAULT 0,
  N18       NUMERIC DEFAULT 0,
  N19       NUMERIC DEFAULT 0,
  N20       NUMERIC DEFAULT 0,
  G01       NUMERIC DEFAULT 0,
  G02       NUMERIC DEFAULT 0,
  G03       NUMERIC DEFAULT 0,
  G04       NUMERIC DEFAULT 0,
  G05       NUMERIC DEFAULT 0,
  G06       NUMERIC DEFAULT 0,
  G07       NUMERIC DEFAULT 0,
  G08       NUMERIC DEFAULT 0,
  G09       NUMERIC DEFAULT 0,
  G10       NUMERIC DEFAULT 0,
  N         NUMERIC DEFAULT 0,
  G         NUMERIC DEFAULT 0,
  RealMoney NUMERIC DEFAULT 0,
  PreSo     NUMERIC DEFAULT 0,
  MonthNum  INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX Pay_PayMonth_Gubun_EmpNo ON Pay (PayMonth, Gubun, EmpNo);
CREATE INDEX Pay_EmpNo ON Pay (EmpNo, PayMonth);

-- Daily-wage statement header, one row per month.
CREATE TABLE Payilm (
  PayMonth  TEXT NOT NULL,
  sDate     TEXT DEFAULT '',             -- [date]
  eDate     TEXT DEFAULT '',             -- [date]
  chkGongSa INTEGER NOT NULL DEFAULT 0,  -- [flag]
  GongSa    TEXT DEFAULT '',
  chkSoJang INTEGER NOT NULL DEFAULT 0,  -- [flag]
  SoJang    TEXT DEFAULT '',
  p1        INTEGER DEFAULT 0,         -- [count 0..31]
  p2        INTEGER DEFAULT 0,         -- [count 0..31]
  p3        INTEGER DEFAULT 0,         -- [count 0..31]
  p4        INTEGER DEFAULT 0,         -- [count 0..31]
  p5        INTEGER DEFAULT 0,         -- [count 0..31]
  p6        INTEGER DEFAULT 0,         -- [count 0..31]
  p7        INTEGER DEFAULT 0,         -- [count 0..31]
  p8        INTEGER DEFAULT 0,         -- [count 0..31]
  p9        INTEGER DEFAULT 0,         -- [count 0..31]
  p10       INTEGER DEFAULT 0,         -- [count 0..31]
  p11       INTEGER DEFAULT 0,         -- [count 0..31]
  p12       INTEGER DEFAULT 0,         -- [count 0..31]
  p13       INTEGER DEFAULT 0,         -- [count 0..31]
  p14       INTEGER DEFAULT 0,         -- [count 0..31]
  p15       INTEGER DEFAULT 0,         -- [count 0..31]
  p16       INTEGER DEFAULT 0,         -- [count 0..31]
  p17       INTEGER DEFAULT 0,         -- [count 0..31]
  p18       INTEGER DEFAULT 0,         -- [count 0..31]
  p19       INTEGER DEFAULT 0,         -- [count 0..31]
  p20       INTEGER DEFAULT 0,         -- [count 0..31]
  p21       INTEGER DEFAULT 0,         -- [count 0..31]
  p22       INTEGER DEFAULT 0,         -- [count 0..31]
  p23       INTEGER DEFAULT 0,         -- [count 0..31]
  p24       INTEGER DEFAULT 0,         -- [count 0..31]
  p25       INTEGER DEFAULT 0,         -- [count 0..31]
  p26       INTEGER DEFAULT 0,         -- [count 0..31]
  p27       INTEGER DEFAULT 0,         -- [count 0..31]
  p28       INTEGER DEFAULT 0,         -- [count 0..31]
  p29       INTEGER DEFAULT 0,         -- [count 0..31]
  p30       INTEGER DEFAULT 0,         -- [count 0..31]
  p31       INTEGER DEFAULT 0          -- [count 0..31]
);
CREATE UNIQUE INDEX Payilm_PayMonth ON Payilm (PayMonth);

-- Daily wages, one row per worker and month.
CREATE TABLE Payil (  -- [signed]
  PayMonth  TEXT NOT NULL,
  EmpNo     TEXT NOT NULL,
  EmpName   TEXT DEFAULT '',
  PartName  TEXT DEFAULT '',
  PosiName  TEXT DEFAULT '',
  JuminNo1  TEXT DEFAULT '',
  JuminNo2  TEXT DEFAULT '',
  Addr1     TEXT DEFAULT '',
  Addr2     TEXT DEFAULT '',
  Danga     NUMERIC DEFAULT 0,
  p1        REAL DEFAULT 0,
  p2        REAL DEFAULT 0,
  p3        REAL DEFAULT 0,
  p4        REAL DEFAULT 0,
  p5        REAL DEFAULT 0,
  p6        REAL DEFAULT 0,
  p7        REAL DEFAULT 0,
  p8        REAL DEFAULT 0,
  p9        REAL DEFAULT 0,
  p10       REAL DEFAULT 0,
  p11       REAL DEFAULT 0,
  p12       REAL DEFAULT 0,
  p13       REAL DEFAULT 0,
  p14       REAL DEFAULT 0,
  p15       REAL DEFAULT 0,
  p16       REAL DEFAULT 0,
  p17       REAL DEFAULT 0,
  p18       REAL DEFAULT 0,
  p19       REAL DEFAULT 0,
  p20       REAL DEFAULT 0,
  p21       REAL DEFAULT 0,
  p22       REAL DEFAULT 0,
  p23       REAL DEFAULT 0,
  p24       REAL DEFAULT 0,
  p25       REAL DEFAULT 0,
  p26       REAL DEFAULT 0,
  p27       REAL DEFAULT 0,
  p28       REAL DEFAULT 0,
  p29       REAL DEFAULT 0,
  p30       REAL DEFAULT 0,
  p31       REAL DEFAULT 0,
  DayNum    REAL DEFAULT 0,
  N         NUMERIC DEFAULT 0,
  TaxSo     NUMERIC DEFAULT 0,
  TaxJu     NUMERIC DEFAULT 0,
  Gabul     NUMERIC DEFAULT 0,
  RealMoney NUMERIC DEFAULT 0
);
CREATE UNIQUE INDEX Payil_PayMonth_EmpNo ON Payil (PayMonth, EmpNo);

-- How each amount of a Pay row was worked out, as the run (or a correction in the review) used
-- it: one row per item code ("Gibon", "Bonus", "N01".., "G01".., "TaxSo", "TaxJu"). Method and
-- Unit are the calculation's names; rates are exact decimal text (percent); minutes per kind of
-- extra work are NULL where the item is not linked to that kind. Replaced with the Pay rows.
CREATE TABLE PayCalc (  -- [signed]
  PayMonth  TEXT NOT NULL,
  EmpNo     TEXT NOT NULL,
  Code      TEXT NOT NULL,
  Name      TEXT DEFAULT '',
  Method    TEXT NOT NULL,
  Unit      TEXT DEFAULT '',
  UnitMoney NUMERIC DEFAULT 0,
  Rate      TEXT DEFAULT '100',
  Rate2     TEXT DEFAULT '0',
  Days      INTEGER DEFAULT -1,
  OfDays    INTEGER DEFAULT 0,
  MinTime   INTEGER DEFAULT 0,
  ExtTime   INTEGER,
  NigTime   INTEGER,
  HolTime   INTEGER,
  HETime    INTEGER,
  HNTime    INTEGER,
  ExtRate   INTEGER DEFAULT 0,
  NigRate   INTEGER DEFAULT 0,
  HolRate   INTEGER DEFAULT 0,
  HERate    INTEGER DEFAULT 0,
  HNRate    INTEGER DEFAULT 0,
  Income    NUMERIC DEFAULT 0,
  PreTax    NUMERIC DEFAULT 0,
  MonthNum  INTEGER DEFAULT 0,
  FamNo     INTEGER DEFAULT 0,
  Amount    NUMERIC DEFAULT 0
);
CREATE UNIQUE INDEX PayCalc_PayMonth_EmpNo_Code ON PayCalc (PayMonth, EmpNo, Code);

-- Per employee and pay month: the run's pay date and the month's minutes of extra work per
-- kind, after the whole-hour rule, as the run counted them.
CREATE TABLE PayCalcMonth (  -- [signed]
  PayMonth  TEXT NOT NULL,
  EmpNo     TEXT NOT NULL,
  PayDate   TEXT DEFAULT '',             -- [date]
  ExtTime   INTEGER DEFAULT 0,
  NigTime   INTEGER DEFAULT 0,
  HolTime   INTEGER DEFAULT 0,
  HETime    INTEGER DEFAULT 0,
  HNTime    INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX PayCalcMonth_PayMonth_EmpNo ON PayCalcMonth (PayMonth, EmpNo);

-- Closed pay months; filled with a positional insert, so rMonth stays its only column.
CREATE TABLE PayMonth (
  rMonth TEXT DEFAULT ''
);

-- Closed months of the daily wages.
CREATE TABLE PayMonthil (
  rMonth TEXT DEFAULT ''
);

-- Simplified income tax table. A version applies to every pay month from its ydate on, compared as text
-- with the pay month "yyyy-mm": ydate "2026-02" covers 2026-02; a full date "2026-02-27" would sort after
-- "2026-02" and start the version only from 2026-03.
CREATE TABLE lawSo (
  ydate TEXT NOT NULL,
  above INTEGER NOT NULL,                -- [won]
  under INTEGER NOT NULL,                -- [won]
  p01   INTEGER DEFAULT 0,               -- [won]
  p02   INTEGER DEFAULT 0,               -- [won]
  p03   INTEGER DEFAULT 0,               -- [won]
  p04   INTEGER DEFAULT 0,               -- [won]
  p05   INTEGER DEFAULT 0,               -- [won]
  p06   INTEGER DEFAULT 0,               -- [won]
  p07   INTEGER DEFAULT 0,               -- [won]
  p08   INTEGER DEFAULT 0,               -- [won]
  p09   INTEGER DEFAULT 0,               -- [won]
  p10   INTEGER DEFAULT 0,               -- [won]
  p11   INTEGER DEFAULT 0                -- [won]
);
CREATE UNIQUE INDEX lawSo_ydate_above ON lawSo (ydate, above);

-- The version of these tables, one row. Files made before it was kept get it when opened.
CREATE TABLE ZezeVersion (
  Version INTEGER NOT NULL
);
INSERT INTO ZezeVersion (Version) VALUES (1);
