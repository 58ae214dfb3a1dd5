# Writes the version header: the project's version, and the git commit when built from a checkout.
# Runs at every build; the header is rewritten only when its text changes, so only a new commit
# recompiles the one file that reads it.
# In: SOURCE_DIR, OUTPUT, VERSION.
set(TAVIRNA_COMMIT "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12 --exclude=*
                  OUTPUT_VARIABLE TAVIRNA_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(TAVIRNA_VERSION "${VERSION}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/version_values.h.in" "${OUTPUT}" @ONLY)
