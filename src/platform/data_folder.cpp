/*
 * Keeps one process-wide data folder, set by SetDataFolder, and puts it in front of relative
 * loader paths.
 */
#include "platform/data_folder.h"

#include "platform/platform.h"

namespace tav {
namespace {

std::string& data_folder() {
  static std::string folder;  // empty: the working folder
  return folder;
}

}  // namespace

void SetDataFolder(const char* folder) { data_folder() = folder ? folder : ""; }

std::string data_file(const char* path) {
  const std::string& folder = data_folder();
  if (folder.empty() || path[0] == '/') return path;
  // "share" and "data/a.bmp" give "share/data/a.bmp"; a trailing slash is not doubled.
  return folder.back() == '/' ? folder + path : folder + "/" + path;
}

}  // namespace tav
