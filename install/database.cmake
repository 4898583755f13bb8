# The database engine's folder beside the programs, and the database file that a new shop gets.

find_program(FIREBIRD_ISQL isql-fb REQUIRED)
find_path(FIREBIRD_ROOT plugins/libEngine12.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/firebird/3.0 REQUIRED)

set(engine ${PROJECT_BINARY_DIR}/bin/firebird)
configure_file(firebird.conf ${engine}/firebird.conf COPYONLY)
foreach(name firebird.msg lib plugins)
    file(CREATE_LINK ${FIREBIRD_ROOT}/${name} ${engine}/${name} SYMBOLIC)
endforeach()
# Copies, since the engine does not find its character sets through links.
foreach(name fbintl.conf libfbintl.so)
    configure_file(${FIREBIRD_ROOT}/intl/${name} ${engine}/intl/${name} COPYONLY)
endforeach()

set(here ${CMAKE_CURRENT_SOURCE_DIR})
set(starting_database ${CMAKE_CURRENT_BINARY_DIR}/TSZDDB.FDB)
file(CONFIGURE OUTPUT create.sql CONTENT [[
CREATE DATABASE 'draft.fdb' PAGE_SIZE 4096 DEFAULT CHARACTER SET WIN1252;
INPUT "${here}/schema.sql";
INPUT "${here}/starting_rows.sql";
]])
add_custom_command(OUTPUT ${starting_database}
    COMMAND ${CMAKE_COMMAND} -E rm -rf draft.fdb locks
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
        FIREBIRD=${engine} FIREBIRD_LOCK=${CMAKE_CURRENT_BINARY_DIR}/locks
        ${FIREBIRD_ISQL} -quiet -bail -charset UTF8 -user SYSDBA -input create.sql
    COMMAND chmod 644 draft.fdb
    COMMAND ${CMAKE_COMMAND} -E rename draft.fdb ${starting_database}
    DEPENDS schema.sql starting_rows.sql
    COMMENT "Creating the starting database"
    VERBATIM)
add_custom_target(starting_database DEPENDS ${starting_database})
