# Fails when a core library reads stored rows by hand instead of through StoredRows, the one
# reader that steps through a query and converts its cells, and says which row and column
# could not be read. A bare QVariant::toInt() turns an unreadable cell into 0 without a word.
#   cmake -DSRC=<src folder> -DCORES=data|codes|... -P RawReads.cmake
#
# Looked at: src/<core>/ for every core (any depth) except <core>/forms/ and StoredRows itself.
# The receivers are found per file, by simple text scans (no parsing, so keep reads plain):
#   - a query: a name declared `QSqlQuery <name>` or `QSqlRecord <name>` (also `&`/`*`, a
#     parameter or a member) in the file or in its header/source of the same name; a name
#     declared `auto <name> = ...<F>(` where F is a function any core declares returning a
#     QSqlQuery or QSqlRecord (at the start of a line in a source file, anywhere in a header);
#     such a call itself, `<F>(...)`; and `.record()`.
#   - a held cell: `QVariant <name> = <query>.value(...)` (or `auto`): the cell copied out.
# Faults, each reported as src/<file>:<line>: <text>: <why>
#   - a cell converted: `<query>.value(...)` followed by any `.to...(` or `.value<T>(`, text
#     included (`.toString()`), or the same on a held cell. QHash/QMap/QList `.value(key)` on other names is
#     not a query and is left alone: telling them apart is what the declarations are for.
#   - a step: `<query>.next()`, `.previous()`, `.first()`, `.last()`, `.seek(` anywhere (a while
#     or if condition, a ternary, a return), on a query name or a call `<F>(...)`.
#   - a marker `// raw read:` without a reason, or one that excuses nothing (stale).
# The escape, for reads that are not stored rows of the program's tables (the database
# catalog, PRAGMA, a count(*)): `// raw read: <reason>` at the end of the line, or alone on the
# line before. Escapes are counted and listed on success.
# Limits, on purpose: a cell chain is followed onto following lines that start with `.`, but
# `.value(` with its arguments over two lines is not; a query reached any other way (a name
# declared in another header, an element of a list, a std::optional, a lambda's parameter by
# auto) is not seen; comments after `//` are ignored (a `//` inside a string only when it
# follows a space).
cmake_policy(VERSION 3.20)   # a list keeps its empty elements: every line counts
string(REPLACE "|" ";" cores "${CORES}")
if(NOT cores OR NOT SRC)
  message(FATAL_ERROR "RawReads.cmake needs -DSRC=<src folder> and -DCORES=data|codes|...")
endif()

# Lines are split into a CMake list; ; [ ] \ would break that, so they stand in as control
# characters while the file is looked at, and are put back in messages.
string(ASCII 1 kSemi)
string(ASCII 2 kOpen)
string(ASCII 3 kClose)
string(ASCII 4 kSlash)
function(as_lines text out)
  string(REPLACE ";" "${kSemi}" text "${text}")
  string(REPLACE "[" "${kOpen}" text "${text}")
  string(REPLACE "]" "${kClose}" text "${text}")
  string(REPLACE "\\" "${kSlash}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(as_text line out)
  string(STRIP "${line}" line)
  string(REPLACE "${kSemi}" ";" line "${line}")
  string(REPLACE "${kOpen}" "[" line "${line}")
  string(REPLACE "${kClose}" "]" line "${line}")
  string(REPLACE "${kSlash}" "\\" line "${line}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

set(files "")
foreach(core ${cores})
  file(GLOB_RECURSE found RELATIVE "${SRC}" "${SRC}/${core}/*.h" "${SRC}/${core}/*.cpp")
  foreach(file ${found})
    if(NOT file MATCHES "^[^/]+/forms/" AND NOT file MATCHES "^data/StoredRows\\.(h|cpp)$")
      list(APPEND files "${file}")
    endif()
  endforeach()
endforeach()
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "No core source files under ${SRC} (cores ${CORES}): nothing was checked")
endif()

# CMake's regular expressions allow nine groups: the pieces are tried one at a time.
# An argument list, up to three parentheses deep; a name; the start of a name (the line is
# looked at with a space in front); a member call.
set(args "\\([^()]*(\\([^()]*(\\([^()]*\\)[^()]*)*\\)[^()]*)*\\)")
set(name "[A-Za-z_][A-Za-z0-9_]*")
set(edge "[^A-Za-z0-9_]")
set(edgeName "[^A-Za-z0-9_.>]")   # a local name, not another object's member
set(call "[ \t]*-?[.>][ \t]*")
set(step "((next|previous|first|last)[ \t]*\\([ \t]*\\)|seek[ \t]*\\()")
set(to "[ \t]*\\.[ \t]*(to[A-Z][A-Za-z]*|value[ \t]*<[^>]*>)[ \t]*\\(")

# The functions that hand out a query or a record.
set(makers "")
foreach(file ${files})
  file(READ "${SRC}/${file}" content)
  if(file MATCHES "\\.h$")
    set(start "(^|\n)[ \t]*")
  else()
    set(start "(^|\n)")
  endif()
  string(REGEX MATCHALL "${start}QSql(Query|Record)[ \t]+(${name}::)*${name}[ \t]*\\(" found "${content}")
  foreach(f ${found})
    string(REGEX REPLACE "^.*[ \t:](${name})[ \t]*\\($" "\\1" f "${f}")
    list(APPEND makers "${f}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES makers)
string(REPLACE ";" "|" makers "${makers}")

# The receivers that are always a query: a call that makes one, a record.
set(receivers "${edge}record[ \t]*\\([ \t]*\\)")
if(makers)
  set(receivers "${edge}(${makers})[ \t]*${args}|${receivers}")
endif()
set(receivers "(${receivers})")

set(faults "")
set(escapes "")
foreach(file ${files})
  file(READ "${SRC}/${file}" content)
  # The declarations: this file and its partner (X.h for X.cpp and back).
  string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${file}")
  set(declared "${content}")
  foreach(partner "${stem}.h" "${stem}.cpp")
    if(NOT partner STREQUAL file AND EXISTS "${SRC}/${partner}")
      file(READ "${SRC}/${partner}" more)
      string(APPEND declared "\n${more}")
    endif()
  endforeach()
  set(queries "")
  string(REGEX MATCHALL "QSql(Query|Record)[ \t]*[&*]*[ \t]*${name}" found "${declared}")
  foreach(d ${found})
    string(REGEX REPLACE "^.*[ \t&*](${name})$" "\\1" d "${d}")
    list(APPEND queries "${d}")
  endforeach()
  if(makers)
    string(REGEX MATCHALL "auto[ \t&*]+${name}[ \t]*=[^;=][^;]*${edge}(${makers})[ \t]*\\(" found "${declared}")
    foreach(d ${found})
      string(REGEX REPLACE "^auto[ \t&*]+(${name}).*$" "\\1" d "${d}")
      list(APPEND queries "${d}")
    endforeach()
  endif()
  list(REMOVE_DUPLICATES queries)
  list(REMOVE_ITEM queries QSqlQuery QSqlRecord)
  string(REPLACE ";" "|" queries "${queries}")
  set(named "${edgeName}(${queries})")

  # Cells held in a QVariant.
  set(held "")
  foreach(from receivers named)
    if(from STREQUAL "named" AND NOT queries)
      continue()
    endif()
    string(REGEX MATCHALL "(QVariant|auto)[ \t&]+${name}[ \t]*=[^;]*${${from}}${call}value[ \t]*\\(" found "${declared}")
    foreach(d ${found})
      string(REGEX REPLACE "^(QVariant|auto)[ \t&]+(${name}).*$" "\\2" d "${d}")
      list(APPEND held "${d}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES held)
  string(REPLACE ";" "|" held "${held}")

  as_lines("${content}" lines)
  list(LENGTH lines n)
  set(pending "")   # a marker alone on the line before: its reason
  set(pendingAt 0)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last})
    list(GET lines ${i} line)
    string(REGEX MATCH "(^|[ \t])//.*$" comment "${line}")
    string(REGEX REPLACE "(^|[ \t])//.*$" "\\1" code "${line}")
    math(EXPR at "${i} + 1")
    as_text("${line}" text)
    set(where "src/${file}:${at}: ${text}")

    # The marker on this line, if any.
    set(marker "")
    if(comment MATCHES "//[ \t]*raw read[ \t]*(:|$)")
      string(REGEX REPLACE "^.*raw read[ \t]*(:?)[ \t]*(.*)$" "\\1" colon "${comment}")
      string(REGEX REPLACE "^.*raw read[ \t]*:?[ \t]*(.*)$" "\\1" reason "${comment}")
      string(STRIP "${reason}" reason)
      if(NOT colon OR reason STREQUAL "")
        string(APPEND faults "${where}: raw-read marker without a reason (// raw read: <why>)\n")
      else()
        set(marker "${reason}")
      endif()
    endif()

    # The cell chain may go on over lines that start with a dot.
    set(joined "${code}")
    set(j ${i})
    while(j LESS last)
      math(EXPR j "${j} + 1")
      list(GET lines ${j} next)
      string(REGEX REPLACE "(^|[ \t])//.*$" "\\1" next "${next}")
      if(NOT next MATCHES "^[ \t]*\\.[A-Za-z]")
        break()
      endif()
      string(APPEND joined " ${next}")
    endwhile()

    set(why "")
    set(joined " ${joined}")
    if(joined MATCHES "${receivers}${call}value[ \t]*${args}${to}"
       OR (queries AND joined MATCHES "${named}${call}value[ \t]*${args}${to}")
       OR (held AND joined MATCHES "${edgeName}(${held})${to}"))
      list(APPEND why "a stored cell converted by hand, to be read through StoredRows")
    endif()
    set(code " ${code}")
    if(code MATCHES "${receivers}${call}${step}" OR (queries AND code MATCHES "${named}${call}${step}"))
      list(APPEND why "steps through a query by hand, to be stepped through StoredRows")
    endif()

    string(STRIP "${code}" bare)
    if(why)
      if(NOT marker STREQUAL "")
        string(APPEND escapes "  ${where} (${marker})\n")
      elseif(NOT pending STREQUAL "" AND pendingAt EQUAL i)
        string(APPEND escapes "  ${where} (${pending})\n")
      else()
        foreach(w ${why})
          string(APPEND faults "${where}: ${w}\n")
        endforeach()
      endif()
    elseif(NOT marker STREQUAL "" AND NOT bare STREQUAL "")
      string(APPEND faults "${where}: raw-read marker on a line without a raw read\n")
    endif()
    if(NOT pending STREQUAL "" AND pendingAt EQUAL i AND NOT why)
      string(APPEND faults "${pendingWhere}: raw-read marker over a line without a raw read\n")
    endif()
    set(pending "")
    if(NOT marker STREQUAL "" AND bare STREQUAL "")
      set(pending "${marker}")
      math(EXPR pendingAt "${i} + 1")
      set(pendingWhere "${where}")
    endif()
  endforeach()
  if(NOT pending STREQUAL "")
    string(APPEND faults "${pendingWhere}: raw-read marker over a line without a raw read\n")
  endif()
endforeach()

string(REGEX MATCHALL "\n" found "${escapes}")
list(LENGTH found escapeCount)
if(faults)
  # Printed as it is (a fatal error's text is wrapped), so that every fault keeps its line.
  string(REGEX MATCHALL "\n" found "${faults}")
  list(LENGTH found faultCount)
  message(NOTICE "${faults}")
  message(FATAL_ERROR "${faultCount} stored rows read by hand in the cores; ${escapeCount} escapes marked `// raw read:`")
endif()
message(STATUS "${count} core files, every stored row read through StoredRows; ${escapeCount} escapes marked `// raw read:`\n${escapes}")
