# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the project compiles with the same strict warnings.
function(ruskapo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()
