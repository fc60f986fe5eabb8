# The schema fingerprint: what the embedded engine stamps on every database
# file it creates and requires of every file it opens, so that a file made
# from other db/schema scripts is refused instead of failing halfway through
# a job. Computed at build time from the scripts' bytes, so editing a script
# regenerates the header and recompiles the one unit that includes it.
#
# The engine's own part of a table (the checks it adds for text widths and
# key columns) is in the file too: raise this number whenever the embedded
# engine changes what it makes of a CREATE TABLE or the dictionary a file
# starts with, so files made by an older engine are refused as well.
set(ZELVA_TABLE_MAKING_REVISION 3)
file(GLOB ZELVA_SCHEMA_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/schema/*.sql)
list(SORT ZELVA_SCHEMA_SCRIPTS)

set(ZELVA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(ZELVA_SCHEMA_FINGERPRINT_HEADER ${ZELVA_GENERATED_DIR}/SchemaFingerprintValue.h)

add_custom_command(
  OUTPUT ${ZELVA_SCHEMA_FINGERPRINT_HEADER}
  COMMAND ${CMAKE_COMMAND} "-DSCRIPTS=${ZELVA_SCHEMA_SCRIPTS}" -DREVISION=${ZELVA_TABLE_MAKING_REVISION} -DOUTPUT=${ZELVA_SCHEMA_FINGERPRINT_HEADER}
          -P ${CMAKE_CURRENT_LIST_DIR}/WriteSchemaFingerprint.cmake
  DEPENDS ${ZELVA_SCHEMA_SCRIPTS} ${CMAKE_CURRENT_LIST_DIR}/WriteSchemaFingerprint.cmake
          ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Fingerprint of db/schema"
  VERBATIM)
add_custom_target(zelva_schema_fingerprint DEPENDS ${ZELVA_SCHEMA_FINGERPRINT_HEADER})
