-- The postal-code table of Common.mdb, read only by the address search.
-- Statements end with ';' at the end of a line.
CREATE TABLE "우편번호" (
  "우편번호" TEXT DEFAULT '',
  "시도"     TEXT DEFAULT '',
  "구분"     TEXT DEFAULT '',
  "동"       TEXT DEFAULT '',
  "번지"     TEXT DEFAULT ''
);
CREATE INDEX "우편번호_동" ON "우편번호" ("동");
CREATE INDEX "우편번호_우편번호" ON "우편번호" ("우편번호");
