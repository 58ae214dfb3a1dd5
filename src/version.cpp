/*
 * Builds the --version text, adding the git commit only when one is defined.
 */
#include "version.h"

#include "version_values.h"

namespace tav {

const char* version_text() {
  if constexpr (sizeof(TAVIRNA_COMMIT) > 1) return TAVIRNA_VERSION " (git " TAVIRNA_COMMIT ")";
  return TAVIRNA_VERSION;
}

}  // namespace tav
