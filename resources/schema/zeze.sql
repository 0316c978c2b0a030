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
-- numbers of that table (stored results of a run) be negative. Words after the notes are the
-- Korean name a message gives the table or column ("-- [won] 차감지급액").
--
-- "End" (SCHOOL) and "NO" (LICENSE) are SQL keywords and need double quotes in statements.

-- Employees. OutDate holds the masked blank '    -  -  ' while the employee is in service.
CREATE TABLE SaWon (  -- 사원
  EmpNo      TEXT NOT NULL,  -- 사원번호
  EmpName    TEXT DEFAULT '',  -- 성명
  JikNo      TEXT DEFAULT '',  -- 직종코드
  DeptNo     TEXT DEFAULT '',  -- 부서코드
  PosiNo     TEXT DEFAULT '',  -- 직급코드
  HobongNo   TEXT DEFAULT '',  -- 호봉코드
  InDate     TEXT DEFAULT '',            -- [date] 입사일자
  OutDate    TEXT DEFAULT '    -  -  ',  -- [date] 퇴사일자
  Gibon      NUMERIC DEFAULT 0,  -- 기본급
  Bonus      NUMERIC DEFAULT 0,  -- 상여금
  JuminNo    TEXT DEFAULT '',  -- 주민등록번호
  LastEdu    TEXT DEFAULT '',
  PostNo     TEXT DEFAULT '',  -- 우편번호
  TelNo      TEXT DEFAULT '',  -- 전화번호
  Addr1      TEXT DEFAULT '',  -- 주소
  Addr2      TEXT DEFAULT '',  -- 상세주소
  HandNo     TEXT DEFAULT '',  -- 휴대전화
  BankName   TEXT DEFAULT '',  -- 은행명
  BankNo     TEXT DEFAULT '',  -- 계좌번호
  FamNo      INTEGER DEFAULT 0,          -- [count 0..20] 부양가족수
  GongFamNo  INTEGER DEFAULT 0,          -- [count 0..20]
  ChildFamNo INTEGER DEFAULT 0,          -- [count 0..20] 자녀수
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
CREATE TABLE Sawon2 (  -- 사원 신상
  EmpNo    TEXT NOT NULL,  -- 사원번호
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
  Bigo     TEXT DEFAULT '',  -- 비고
  Place    TEXT DEFAULT ''
);
CREATE UNIQUE INDEX Sawon2_EmpNo ON Sawon2 (EmpNo);

-- Family members.
CREATE TABLE FAMILY (  -- 가족사항
  id       INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo    TEXT NOT NULL,  -- 사원번호
  RELATION TEXT DEFAULT '',
  NAME     TEXT DEFAULT '',
  IDNO     TEXT DEFAULT '',
  SCHOOL   TEXT DEFAULT '',
  JOB      TEXT DEFAULT '',
  INMATE   TEXT DEFAULT ''
);
CREATE INDEX FAMILY_EmpNo ON FAMILY (EmpNo, RELATION);

-- Schooling; Gubn is the code of End's text in personnel-code group 13.
CREATE TABLE SCHOOL (  -- 학력사항
  EmpNo      TEXT NOT NULL,  -- 사원번호
  Gubn       TEXT DEFAULT '',
  SchoolName TEXT DEFAULT '',
  StrDate    TEXT DEFAULT '',            -- [date] 시작일자
  EndDate    TEXT DEFAULT '',            -- [date] 종료일자
  "End"      TEXT DEFAULT '',
  Bigo       TEXT DEFAULT ''  -- 비고
);
CREATE INDEX SCHOOL_EmpNo ON SCHOOL (EmpNo);

-- Licences and qualifications.
CREATE TABLE LICENSE (  -- 자격면허
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo   TEXT NOT NULL,  -- 사원번호
  LICENSE TEXT DEFAULT '',
  "NO"    TEXT DEFAULT '',
  STRDATE TEXT DEFAULT '',               -- [date]
  OFFICE  TEXT DEFAULT '',
  ENDDATE TEXT DEFAULT ''                -- [date]
);
CREATE INDEX LICENSE_EmpNo ON LICENSE (EmpNo);

-- Appointments.
CREATE TABLE Bal (  -- 발령사항
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo   TEXT NOT NULL,  -- 사원번호
  BalDate TEXT DEFAULT '',               -- [date]
  BalCode TEXT DEFAULT '',
  PosiNo  TEXT DEFAULT '',  -- 직급코드
  Hobong  TEXT DEFAULT '',  -- 호봉
  BalText TEXT DEFAULT '',
  JikMu   TEXT DEFAULT ''
);
CREATE INDEX Bal_EmpNo ON Bal (EmpNo, BalDate);

-- Rewards and punishments.
CREATE TABLE Sang (  -- 상벌사항
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo     TEXT NOT NULL,  -- 사원번호
  SangDate  TEXT DEFAULT '',             -- [date]
  Gubn      TEXT DEFAULT '',
  SangText  TEXT DEFAULT '',
  SangPlace TEXT DEFAULT ''
);
CREATE INDEX Sang_EmpNo ON Sang (EmpNo, SangDate);

-- Previous employment.
CREATE TABLE PreWork (  -- 경력사항
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpNo     TEXT NOT NULL,  -- 사원번호
  StrDate   TEXT DEFAULT '',             -- [date] 시작일자
  EndDate   TEXT DEFAULT '',             -- [date] 종료일자
  WorkPlace TEXT DEFAULT '',
  PosiName  TEXT DEFAULT '',  -- 직급명
  JikMu     TEXT DEFAULT ''
);
CREATE INDEX PreWork_EmpNo ON PreWork (EmpNo);

-- Guarantees: Num 1 the institution, 2 and 3 the personal guarantors.
CREATE TABLE BoJeung (  -- 보증사항
  EmpNo   TEXT NOT NULL,  -- 사원번호
  Num     INTEGER NOT NULL,  -- 순번
  Gubn    TEXT DEFAULT '',
  BoName  TEXT DEFAULT '',
  BoReal  TEXT DEFAULT '',
  JuminNo TEXT DEFAULT '',  -- 주민등록번호
  PostNo  TEXT DEFAULT '',  -- 우편번호
  Addr    TEXT DEFAULT '',
  TelNo   TEXT DEFAULT '',  -- 전화번호
  StrDate TEXT DEFAULT '',               -- [date] 시작일자
  EndDate TEXT DEFAULT '',               -- [date] 종료일자
  BoKeum  NUMERIC DEFAULT 0,
  Bigo    TEXT DEFAULT ''  -- 비고
);
CREATE UNIQUE INDEX BoJeung_EmpNo_Num ON BoJeung (EmpNo, Num);

-- Departments.
CREATE TABLE Dept (  -- 부서
  DeptNo   TEXT NOT NULL,  -- 부서코드
  DeptName TEXT DEFAULT ''  -- 부서명
);
CREATE UNIQUE INDEX Dept_DeptNo ON Dept (DeptNo);

-- Positions with the amounts of position-based pay.
CREATE TABLE Posi (  -- 직급
  PosiNo   TEXT NOT NULL,  -- 직급코드
  PosiName TEXT DEFAULT '',  -- 직급명
  Gibon    NUMERIC DEFAULT 0,  -- 기본급
  Bonus    NUMERIC DEFAULT 0,  -- 상여금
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
  vMoney   NUMERIC DEFAULT 0  -- 금액
);
CREATE UNIQUE INDEX Posi_PosiNo ON Posi (PosiNo);

-- Personnel codes by group.
CREATE TABLE INSACODE (  -- 인사코드
  gubn TEXT NOT NULL,  -- 코드 구분
  code TEXT NOT NULL,  -- 코드
  name TEXT DEFAULT ''  -- 코드명
);
CREATE UNIQUE INDEX INSACODE_gubn_code ON INSACODE (gubn, code);

-- The workplace: one row.
CREATE TABLE Com (  -- 회사정보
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
CREATE TABLE ZezePass (  -- 사용자
  aId      TEXT NOT NULL,  -- 사용자 ID
  aPass    TEXT DEFAULT '',
  aConfirm TEXT DEFAULT '',
  Name     TEXT DEFAULT ''  -- 이름
);
CREATE UNIQUE INDEX ZezePass_aId ON ZezePass (aId);

-- Allowance (N01..N20) and deduction (G01..G10) slots: always exactly 30 rows.
CREATE TABLE SuDang (  -- 수당 및 공제 항목
  SuGongNo   TEXT NOT NULL,  -- 항목번호
  SuGongName TEXT DEFAULT '',  -- 항목명
  Gubun      TEXT DEFAULT '',  -- 구분
  GuType     TEXT DEFAULT '',
  Tong       TEXT DEFAULT '',
  vMoney     NUMERIC DEFAULT 0,  -- 금액
  MinTime    INTEGER NOT NULL DEFAULT 0, -- [flag] 결근시간
  WorkDay    INTEGER NOT NULL DEFAULT 0, -- [flag] 근무일수
  MinDay1    INTEGER NOT NULL DEFAULT 0, -- [flag]
  MinDay2    INTEGER NOT NULL DEFAULT 0, -- [flag]
  MinDay3    INTEGER NOT NULL DEFAULT 0, -- [flag]
  ExtTime    INTEGER NOT NULL DEFAULT 0, -- [flag] 연장근로시간
  NigTime    INTEGER NOT NULL DEFAULT 0, -- [flag] 야간근로시간
  HolTime    INTEGER NOT NULL DEFAULT 0, -- [flag] 휴일근로시간
  HETime     INTEGER NOT NULL DEFAULT 0, -- [flag] 휴일연장근로시간
  HNTime     INTEGER NOT NULL DEFAULT 0, -- [flag] 휴일야간근로시간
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
CREATE TABLE JikJong (  -- 직종
  JikNo   TEXT NOT NULL,  -- 직종코드
  JikName TEXT DEFAULT '',  -- 직종명
  PayType TEXT DEFAULT '',  -- 급여형태
  Bonus   NUMERIC DEFAULT 0,  -- 상여금
  Bigo    NUMERIC DEFAULT 0,  -- 비고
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
CREATE TABLE HoBong (  -- 호봉
  HoBongNo   TEXT NOT NULL,  -- 호봉코드
  HoBongName TEXT DEFAULT '',  -- 호봉명
  Gibon      NUMERIC DEFAULT 0,  -- 기본급
  Bonus      NUMERIC DEFAULT 0,  -- 상여금
  vMoney     NUMERIC DEFAULT 0,  -- 금액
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
CREATE TABLE GunTae (  -- 근태
  GTDate  TEXT NOT NULL,                 -- [date] 근태일자
  EmpNo   TEXT NOT NULL,  -- 사원번호
  EmpName TEXT DEFAULT '',  -- 성명
  MinDay  INTEGER NOT NULL DEFAULT 0,    -- [flag] 결근일수
  JiKak   INTEGER NOT NULL DEFAULT 0,    -- [flag] 지각
  JoTe    INTEGER NOT NULL DEFAULT 0,    -- [flag] 조퇴
  MinTime TEXT DEFAULT '00:00',          -- [time] 결근시간
  ExtTime TEXT DEFAULT '00:00',          -- [time] 연장근로시간
  NigTime TEXT DEFAULT '00:00',          -- [time] 야간근로시간
  HolTime TEXT DEFAULT '00:00',          -- [time] 휴일근로시간
  HETime  TEXT DEFAULT '00:00',          -- [time] 휴일연장근로시간
  HNTime  TEXT DEFAULT '00:00'           -- [time] 휴일야간근로시간
);
CREATE UNIQUE INDEX GunTae_GTDate_EmpNo ON GunTae (GTDate, EmpNo);
CREATE INDEX GunTae_EmpNo ON GunTae (EmpNo, GTDate);

-- Daily workers' attendance, one row per worker and month.
CREATE TABLE GunTae2 (  -- 일용직 근태
  EmpNo    TEXT NOT NULL,  -- 사원번호
  EmpName  TEXT DEFAULT '',  -- 성명
  PayMonth TEXT NOT NULL,  -- 급여월
  DayNum   REAL DEFAULT 0,  -- 공수 합계
  p1       REAL DEFAULT 0,  -- 1일
  p2       REAL DEFAULT 0,  -- 2일
  p3       REAL DEFAULT 0,  -- 3일
  p4       REAL DEFAULT 0,  -- 4일
  p5       REAL DEFAULT 0,  -- 5일
  p6       REAL DEFAULT 0,  -- 6일
  p7       REAL DEFAULT 0,  -- 7일
  p8       REAL DEFAULT 0,  -- 8일
  p9       REAL DEFAULT 0,  -- 9일
  p10      REAL DEFAULT 0,  -- 10일
  p11      REAL DEFAULT 0,  -- 11일
  p12      REAL DEFAULT 0,  -- 12일
  p13      REAL DEFAULT 0,  -- 13일
  p14      REAL DEFAULT 0,  -- 14일
  p15      REAL DEFAULT 0,  -- 15일
  p16      REAL DEFAULT 0,  -- 16일
  p17      REAL DEFAULT 0,  -- 17일
  p18      REAL DEFAULT 0,  -- 18일
  p19      REAL DEFAULT 0,  -- 19일
  p20      REAL DEFAULT 0,  -- 20일
  p21      REAL DEFAULT 0,  -- 21일
  p22      REAL DEFAULT 0,  -- 22일
  p23      REAL DEFAULT 0,  -- 23일
  p24      REAL DEFAULT 0,  -- 24일
  p25      REAL DEFAULT 0,  -- 25일
  p26      REAL DEFAULT 0,  -- 26일
  p27      REAL DEFAULT 0,  -- 27일
  p28      REAL DEFAULT 0,  -- 28일
  p29      REAL DEFAULT 0,  -- 29일
  p30      REAL DEFAULT 0,  -- 30일
  p31      REAL DEFAULT 0,  -- 31일
  MonthEnd INTEGER DEFAULT 0              -- [count 0..31]
);
CREATE UNIQUE INDEX GunTae2_PayMonth_EmpNo ON GunTae2 (PayMonth, EmpNo);

-- Advances.
CREATE TABLE GaBul (  -- 가불
  GabulDate TEXT DEFAULT '',             -- [date] 가불일자
  EmpNo     TEXT NOT NULL,  -- 사원번호
  EmpName   TEXT DEFAULT '',  -- 성명
  GabulKeum NUMERIC DEFAULT 0,  -- 가불금액
  Bigo      TEXT DEFAULT ''  -- 비고
);
CREATE INDEX GaBul_GabulDate_EmpNo ON GaBul (GabulDate, EmpNo);
CREATE INDEX GaBul_EmpNo ON GaBul (EmpNo, GabulDate);

-- Forced item amounts.
CREATE TABLE Force (  -- 고정금액
  EmpNo TEXT NOT NULL,  -- 사원번호
  Code  TEXT NOT NULL,  -- 항목코드
  Keum  NUMERIC DEFAULT 0,  -- 금액
  Bigo  TEXT DEFAULT ''  -- 비고
);
CREATE UNIQUE INDEX Force_EmpNo_Code ON Force (EmpNo, Code);

-- Monthly pay results.
CREATE TABLE Pay (  -- [signed] 급여
  PayMonth  TEXT NOT NULL,  -- 급여월
  Gubun     TEXT NOT NULL DEFAULT '0',  -- 구분
  EmpNo     TEXT NOT NULL,  -- 사원번호
  EmpName   TEXT DEFAULT '',  -- 성명
  PayType   TEXT DEFAULT '',  -- 급여형태
  JikNo     TEXT DEFAULT '',  -- 직종코드
  DeptName  TEXT DEFAULT '',  -- 부서명
  PosiName  TEXT DEFAULT '',  -- 직급명
  Hobong    TEXT DEFAULT '',  -- 호봉
  WorkDay   INTEGER DEFAULT 0,          -- [count 0..31] 근무일수
  MinDay    INTEGER DEFAULT 0,  -- 결근일수
  MinTime   REAL DEFAULT 0,  -- 결근시간
  TimeGub   NUMERIC DEFAULT 0,  -- 통상시급
  DayGub    NUMERIC DEFAULT 0,  -- 통상일급
  Gibon     NUMERIC DEFAULT 0,  -- 기본급
  Bonus     NUMERIC DEFAULT 0,  -- 상여금
  DestTaxSo NUMERIC DEFAULT 0,  -- 과세소득
  TaxSo     NUMERIC DEFAULT 0,  -- 소득세
  PreTaxSo  NUMERIC DEFAULT 0,  -- 이전소득세 합계
  TaxJu     NUMERIC DEFAULT 0,  -- 주민세
  Gabul     NUMERIC DEFAULT 0,  -- 가불금액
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
  N         NUMERIC DEFAULT 0,  -- 지급합계
  G         NUMERIC DEFAULT 0,  -- 공제합계
  RealMoney NUMERIC DEFAULT 0,  -- 차감지급액
  PreSo     NUMERIC DEFAULT 0,  -- 이전소득 합계
  MonthNum  INTEGER DEFAULT 0  -- 월수
);
CREATE UNIQUE INDEX Pay_PayMonth_Gubun_EmpNo ON Pay (PayMonth, Gubun, EmpNo);
CREATE INDEX Pay_EmpNo ON Pay (EmpNo, PayMonth);

-- Daily-wage statement header, one row per month.
CREATE TABLE Payilm (  -- 일용직 노무비 기간
  PayMonth  TEXT NOT NULL,  -- 급여월
  sDate     TEXT DEFAULT '',             -- [date] 기간 시작일
  eDate     TEXT DEFAULT '',             -- [date] 기간 종료일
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
CREATE TABLE Payil (  -- [signed] 일용직 노무비
  PayMonth  TEXT NOT NULL,  -- 급여월
  EmpNo     TEXT NOT NULL,  -- 사원번호
  EmpName   TEXT DEFAULT '',  -- 성명
  PartName  TEXT DEFAULT '',  -- 부서명
  PosiName  TEXT DEFAULT '',  -- 직급명
  JuminNo1  TEXT DEFAULT '',  -- 주민등록번호 앞자리
  JuminNo2  TEXT DEFAULT '',  -- 주민등록번호 뒷자리
  Addr1     TEXT DEFAULT '',  -- 주소
  Addr2     TEXT DEFAULT '',  -- 상세주소
  Danga     NUMERIC DEFAULT 0,  -- 일당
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
  DayNum    REAL DEFAULT 0,  -- 공수 합계
  N         NUMERIC DEFAULT 0,  -- 지급합계
  TaxSo     NUMERIC DEFAULT 0,  -- 소득세
  TaxJu     NUMERIC DEFAULT 0,  -- 주민세
  Gabul     NUMERIC DEFAULT 0,  -- 가불금액
  RealMoney NUMERIC DEFAULT 0  -- 차감지급액
);
CREATE UNIQUE INDEX Payil_PayMonth_EmpNo ON Payil (PayMonth, EmpNo);

-- How each amount of a Pay row was worked out, as the run (or a correction in the review) used
-- it: one row per item code ("Gibon", "Bonus", "N01".., "G01".., "TaxSo", "TaxJu"). Method and
-- Unit are the calculation's names; rates are exact decimal text (percent); minutes per kind of
-- extra work are NULL where the item is not linked to that kind. Replaced with the Pay rows.
CREATE TABLE PayCalc (  -- [signed] 급여 계산내역
  PayMonth  TEXT NOT NULL,  -- 급여월
  EmpNo     TEXT NOT NULL,  -- 사원번호
  Code      TEXT NOT NULL,  -- 항목코드
  Name      TEXT DEFAULT '',  -- 항목명
  Method    TEXT NOT NULL,  -- 계산방법
  Unit      TEXT DEFAULT '',  -- 단위
  UnitMoney NUMERIC DEFAULT 0,  -- 단가
  Rate      TEXT DEFAULT '100',  -- 비율
  Rate2     TEXT DEFAULT '0',
  Days      INTEGER DEFAULT -1,  -- 일수
  OfDays    INTEGER DEFAULT 0,  -- 기준일수
  MinTime   INTEGER DEFAULT 0,  -- 결근시간
  ExtTime   INTEGER,  -- 연장근로시간
  NigTime   INTEGER,  -- 야간근로시간
  HolTime   INTEGER,  -- 휴일근로시간
  HETime    INTEGER,  -- 휴일연장근로시간
  HNTime    INTEGER,  -- 휴일야간근로시간
  ExtRate   INTEGER DEFAULT 0,
  NigRate   INTEGER DEFAULT 0,
  HolRate   INTEGER DEFAULT 0,
  HERate    INTEGER DEFAULT 0,
  HNRate    INTEGER DEFAULT 0,
  Income    NUMERIC DEFAULT 0,  -- 과세소득
  PreTax    NUMERIC DEFAULT 0,  -- 이전소득세
  MonthNum  INTEGER DEFAULT 0,  -- 월수
  FamNo     INTEGER DEFAULT 0,  -- 부양가족수
  Amount    NUMERIC DEFAULT 0  -- 금액
);
CREATE UNIQUE INDEX PayCalc_PayMonth_EmpNo_Code ON PayCalc (PayMonth, EmpNo, Code);

-- Per employee and pay month: the run's pay date and the month's minutes of extra work per
-- kind, after the whole-hour rule, as the run counted them.
CREATE TABLE PayCalcMonth (  -- [signed] 급여 계산 월별내역
  PayMonth  TEXT NOT NULL,  -- 급여월
  EmpNo     TEXT NOT NULL,  -- 사원번호
  PayDate   TEXT DEFAULT '',             -- [date] 지급일자
  ExtTime   INTEGER DEFAULT 0,  -- 연장근로시간
  NigTime   INTEGER DEFAULT 0,  -- 야간근로시간
  HolTime   INTEGER DEFAULT 0,  -- 휴일근로시간
  HETime    INTEGER DEFAULT 0,  -- 휴일연장근로시간
  HNTime    INTEGER DEFAULT 0  -- 휴일야간근로시간
);
CREATE UNIQUE INDEX PayCalcMonth_PayMonth_EmpNo ON PayCalcMonth (PayMonth, EmpNo);

-- Closed pay months; filled with a positional insert, so rMonth stays its only column.
CREATE TABLE PayMonth (  -- 급여 마감월
  rMonth TEXT DEFAULT ''  -- 마감월
);

-- Closed months of the daily wages.
CREATE TABLE PayMonthil (  -- 일용직 마감월
  rMonth TEXT DEFAULT ''  -- 마감월
);

-- Simplified income tax table. A version applies to every pay month from its ydate on, compared as text
-- with the pay month "yyyy-mm": ydate "2026-02" covers 2026-02; a full date "2026-02-27" would sort after
-- "2026-02" and start the version only from 2026-03.
CREATE TABLE lawSo (  -- 간이세액표
  ydate TEXT NOT NULL,  -- 적용일
  above INTEGER NOT NULL,                -- [won] 이상
  under INTEGER NOT NULL,                -- [won] 미만
  p01   INTEGER DEFAULT 0,               -- [won] 가족 1명 세액
  p02   INTEGER DEFAULT 0,               -- [won] 가족 2명 세액
  p03   INTEGER DEFAULT 0,               -- [won] 가족 3명 세액
  p04   INTEGER DEFAULT 0,               -- [won] 가족 4명 세액
  p05   INTEGER DEFAULT 0,               -- [won] 가족 5명 세액
  p06   INTEGER DEFAULT 0,               -- [won] 가족 6명 세액
  p07   INTEGER DEFAULT 0,               -- [won] 가족 7명 세액
  p08   INTEGER DEFAULT 0,               -- [won] 가족 8명 세액
  p09   INTEGER DEFAULT 0,               -- [won] 가족 9명 세액
  p10   INTEGER DEFAULT 0,               -- [won] 가족 10명 세액
  p11   INTEGER DEFAULT 0                -- [won] 가족 11명 세액
);
CREATE UNIQUE INDEX lawSo_ydate_above ON lawSo (ydate, above);

-- The version of these tables, one row. Files made before it was kept get it when opened.
CREATE TABLE ZezeVersion (  -- 데이터베이스 판
  Version INTEGER NOT NULL  -- 판
);
INSERT INTO ZezeVersion (Version) VALUES (1);
