# The template test databases, built once at build time instead of in every
# test program: schema.db from db/schema, demo.db from db/schema and db/demo,
# and host.db as the host builds its demo database on a first run.
# Each test copies one (support/TestDatabase.cpp names the two files). A
# test program adds the target as a dependency and ZELVA_TEST_DATABASES_DIR
# as a compile definition. They are made again when the engine that builds
# them changes.
file(GLOB ZELVA_DEMO_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/demo/*.sql)
set(ZELVA_TEST_DATABASES_DIR ${CMAKE_BINARY_DIR}/testdata)

add_executable(zelva_make_test_database ${CMAKE_CURRENT_LIST_DIR}/databases/MakeTestDatabase.cpp)
target_include_directories(zelva_make_test_database PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_definitions(zelva_make_test_database PRIVATE ZELVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(zelva_make_test_database PRIVATE zelva_embedded zelva_host)

add_custom_command(
  OUTPUT ${ZELVA_TEST_DATABASES_DIR}/schema.db
  COMMAND zelva_make_test_database schema ${ZELVA_TEST_DATABASES_DIR}/schema.db
  DEPENDS zelva_make_test_database zelva_embedded ${ZELVA_SCHEMA_SCRIPTS}
  COMMENT "Test database from db/schema"
  VERBATIM)
add_custom_command(
  OUTPUT ${ZELVA_TEST_DATABASES_DIR}/demo.db
  COMMAND zelva_make_test_database demo ${ZELVA_TEST_DATABASES_DIR}/demo.db
  DEPENDS zelva_make_test_database zelva_embedded ${ZELVA_SCHEMA_SCRIPTS} ${ZELVA_DEMO_SCRIPTS}
  COMMENT "Test database from db/schema and db/demo"
  VERBATIM)
add_custom_command(
  OUTPUT ${ZELVA_TEST_DATABASES_DIR}/host.db
  COMMAND zelva_make_test_database host ${ZELVA_TEST_DATABASES_DIR}/host.db
  DEPENDS zelva_make_test_database zelva_embedded zelva_host ${ZELVA_SCHEMA_SCRIPTS} ${ZELVA_DEMO_SCRIPTS}
  COMMENT "Test database as the host builds it"
  VERBATIM)
add_custom_target(zelva_test_databases
  DEPENDS ${ZELVA_TEST_DATABASES_DIR}/schema.db ${ZELVA_TEST_DATABASES_DIR}/demo.db ${ZELVA_TEST_DATABASES_DIR}/host.db)
