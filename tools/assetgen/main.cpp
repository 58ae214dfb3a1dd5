// tavirna-assets: bakes every picture, sound and music file of data/ from our own code.
//   tavirna-assets DATA_DIR [--only audio|pictures] [--review DIR] [--icons DIR]
// Pictures are baked twice: data/ at 1x and data/2x/ (PNG) at twice the size.
// --review writes a contact sheet (PNG) per picture file, each cut outlined and named, and the
// 2x sheets' contact sheets into DIR/2x/.
// --icons writes the application icon in every size, as DIR/NxN/apps/tavirna.png.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "assetgen/audio/audio_bake.h"
#include "assetgen/pictures/app_icon.h"
#include "assetgen/pictures/picture_bake.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(stderr, "usage: tavirna-assets DATA_DIR [--only audio|pictures] [--review DIR] [--icons DIR]\n");
    return argc < 2 ? 2 : 0;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::path review, icons;
  std::string only;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    else if (std::strcmp(argv[i], "--review") == 0) review = argv[i + 1];
    else if (std::strcmp(argv[i], "--icons") == 0) icons = argv[i + 1];
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "tavirna-assets: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  bool ok = true;
  if (only.empty() || only == "pictures") ok = tav::assetgen::bake_pictures(out, review) && ok;
  if (only.empty() || only == "audio") tav::assetgen::bake_audio(out);
  if (!icons.empty()) ok = tav::assetgen::bake_app_icons(icons) && ok;
  return ok ? 0 : 1;
}
