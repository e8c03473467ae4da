# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has installed the package's files into its staging folder and before it
# packs them: strips the programs as Debian's own build tools do.
file(GLOB_RECURSE programs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*" "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
list(REMOVE_DUPLICATES programs)
foreach(program ${programs})
  execute_process(
    COMMAND ${CPACK_RUSKAPO_STRIP} --remove-section=.comment --remove-section=.note
            --strip-unneeded ${program}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not strip ${program}")
  endif()
endforeach()
