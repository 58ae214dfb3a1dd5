// The version of this build, for --version: the release number, and the git commit it was built
// from when there is one ("1.0.0 (git 0123456789ab)"). Nothing in a game or a replay depends on it.
#pragma once

namespace tav {

const char* version_text();

}  // namespace tav
