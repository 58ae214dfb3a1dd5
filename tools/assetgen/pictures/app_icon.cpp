/*
 * Renders the ship emblem into a square ARGB32 cairo surface for each size in app_icon_sizes,
 * encodes it as PNG in memory, and writes it to DIR/NxN/apps/tavirna.png. A failed encode leaves
 * the PNG buffer empty, and that counts as a failure for that size.
 */
#include "assetgen/pictures/app_icon.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/audio/audio_files.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace {

// cairo's PNG stream writer calls this once per chunk, in order. The closure is the byte vector
// passed in icon_png, so the chunks join into one PNG. It never reports an error back to cairo.
cairo_status_t append_png_bytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

std::vector<std::uint8_t> icon_png(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  paint_ship_emblem(cr, size);
  cairo_destroy(cr);
  std::vector<std::uint8_t> bytes;
  // If the encode fails, any partial bytes are dropped, so callers only need to test for an empty
  // buffer.
  if (cairo_surface_write_to_png_stream(surface, append_png_bytes, &bytes) != CAIRO_STATUS_SUCCESS) bytes.clear();
  cairo_surface_destroy(surface);
  return bytes;
}

}  // namespace

bool bake_app_icons(const std::filesystem::path& dir) {
  bool ok = true;
  for (int size : app_icon_sizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = dir / folder / "apps";
    std::error_code ec;
    std::filesystem::create_directories(apps, ec);
    const std::vector<std::uint8_t> png = icon_png(size);
    // ok is combined last, so one failed size makes the result false while every later size is
    // still tried. An empty PNG skips the write altogether.
    ok = !png.empty() && audio::write_file_safely(apps / "tavirna.png", png) && ok;
  }
  return ok;
}

}  // namespace tav::assetgen
