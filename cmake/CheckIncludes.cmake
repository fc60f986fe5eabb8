# The check of the includes by a relative path (cmake -P): the files listed
# in LIST (one a line) or given in FILES are read, and an #include "../..."
# or "./..." anywhere in them fails the run, naming each file and line. A
# header is reached by its place under src/ ("receivables/X.h"), through
# the include view of the target, which holds only what the target links;
# a relative path would reach any folder of the tree, a higher area's too.
# On success STAMP, when given, is written.
if(LIST)
  file(STRINGS ${LIST} FILES)
endif()
set(found "")
foreach(file ${FILES})
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(\\.\\.?/[^\"]*)\"")
      string(APPEND found "\n  ${file}:${number}: #include \"${CMAKE_MATCH_1}\"")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes by a relative path, which reach past the target's include view (a higher area's "
                      "header among them); include each header by its place under src/:${found}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
