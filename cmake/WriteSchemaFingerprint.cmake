# Run with cmake -P: writes OUTPUT, a header holding the fingerprint of
# SCRIPTS (the db/schema scripts, in the order they run) and of REVISION
# (the engine's way of making tables). It is 31 bits of the SHA-256 of the
# revision and the scripts' bytes one after another, so that it fits SQLite's
# signed user_version, and never 0, which is what a file made without one
# holds.
set(bytes "table-making revision ${REVISION}\n")
foreach(script IN LISTS SCRIPTS)
  file(READ "${script}" text)
  string(APPEND bytes "${text}")
endforeach()
string(SHA256 hash "${bytes}")
string(SUBSTRING ${hash} 0 8 head)
math(EXPR fingerprint "0x${head} & 0x7FFFFFFF")
if(fingerprint EQUAL 0)
  set(fingerprint 1)
endif()
file(WRITE ${OUTPUT} "#pragma once\n\n"
                     "// Written at build time from db/schema by cmake/WriteSchemaFingerprint.cmake.\n"
                     "namespace zelva::embedded {\n"
                     "inline constexpr int kBuiltSchemaFingerprint = ${fingerprint};\n"
                     "}\n")
