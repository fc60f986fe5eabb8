# The schema fingerprint: what the embedded engine stamps on every database
# file it creates and requires of every file it opens, so that a file made
# from other db/schema scripts is refused instead of failing halfway through
# a job. Computed at build time from the scripts' bytes, so editing a script
# regenerates the header and recompiles the one unit that includes it.
file(GLOB ZELVA_SCHEMA_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/schema/*.sql)
list(SORT ZELVA_SCHEMA_SCRIPTS)

set(ZELVA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(ZELVA_SCHEMA_FINGERPRINT_HEADER ${ZELVA_GENERATED_DIR}/SchemaFingerprintValue.h)

add_custom_command(
  OUTPUT ${ZELVA_SCHEMA_FINGERPRINT_HEADER}
  COMMAND ${CMAKE_COMMAND} "-DSCRIPTS=${ZELVA_SCHEMA_SCRIPTS}" -DOUTPUT=${ZELVA_SCHEMA_FINGERPRINT_HEADER}
          -P ${CMAKE_CURRENT_LIST_DIR}/WriteSchemaFingerprint.cmake
  DEPENDS ${ZELVA_SCHEMA_SCRIPTS} ${CMAKE_CURRENT_LIST_DIR}/WriteSchemaFingerprint.cmake
  COMMENT "Fingerprint of db/schema"
  VERBATIM)
add_custom_target(zelva_schema_fingerprint DEPENDS ${ZELVA_SCHEMA_FINGERPRINT_HEADER})
