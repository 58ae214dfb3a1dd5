/*
 * Turns the baker's BGRA pixel buffers, or palette index buffers, into PNG files through libpng.
 * Each public writer first builds one byte row per image line in the target colour type's layout,
 * using convert_rows or by slicing the index buffer. write_rows then opens a temporary file beside
 * the target, and encode runs libpng under its setjmp. The temporary file is renamed over the
 * target only when encoding and closing both succeeded. harden_edges is separate: it rewrites a
 * BGRA buffer in place before one of the writers is called.
 */
#include "assetgen/pictures/png_io.h"

#include <png.h>

#include <cstdio>
#include <cstdint>
#include <vector>

namespace tav::assetgen {

namespace {

// Magenta key: keyed files write it for fully transparent pixels, and harden_edges stores it into
// the pixels it clears.
constexpr std::uint8_t key_r = 255, key_g = 0, key_b = 255;

// libpng reports errors by longjmp, so this function keeps no state of its own across the setjmp.
bool encode(png_structp png, png_infop info, std::FILE* f, int w, int h, int colour_type,
            const std::vector<png_color>& colours, const std::vector<png_bytep>& rows) {
  // A libpng error longjmps back here with a nonzero value, so the function returns false. The
  // caller still destroys the structs and closes the file.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  // Level 6 with the default filters: most of the size win for a fraction of level 9's time.
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, colour_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Only indexed writes pass a palette; for RGB and RGBA the vector is empty and no PLTE chunk is
  // written.
  if (!colours.empty()) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  // libpng keeps only these pointers, so the row vectors must stay alive until png_write_png
  // returns. The const_cast suits libpng's non-const signature; the rows are only read.
  png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

// Rows must already be in the PNG colour type's layout.
bool write_rows(const std::filesystem::path& path, int w, int h, int colour_type,
                const std::vector<std::vector<std::uint8_t>>& rows, const IndexedPixels* palette) {
  std::vector<png_color> colours;
  if (palette)
    for (const PaletteColour& c : palette->palette) colours.push_back(png_color{c.r, c.g, c.b});
  std::vector<png_bytep> pointers;
  for (const auto& row : rows) pointers.push_back(const_cast<png_bytep>(row.data()));
  // The temporary name is the full target path with ".tmp" appended, for example sheet.png.tmp.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && encode(png, info, f, w, h, colour_type, colours, pointers);
  // Passing a null address for a struct that failed to create lets one call clean up in every
  // case.
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // The fclose result counts because buffered write errors can appear only at close. Both a clean
  // close and a successful encode are needed for ok.
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (!ok) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // Uses the error_code overload so a failed rename returns false instead of throwing.
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

// The source is row-major BGRA at 4 bytes per pixel. For each pixel, the callback writes
// bytes_per_pixel bytes into the output row, so every row is w * bytes_per_pixel long.
template <typename Pixel>
std::vector<std::vector<std::uint8_t>> convert_rows(const Pixels& p, int bytes_per_pixel, Pixel pixel) {
  std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(p.h));
  for (int y = 0; y < p.h; ++y) {
    auto& row = rows[static_cast<std::size_t>(y)];
    row.resize(static_cast<std::size_t>(p.w) * bytes_per_pixel);
    for (int x = 0; x < p.w; ++x)
      pixel(&p.bgra[(static_cast<std::size_t>(y) * p.w + x) * 4], &row[static_cast<std::size_t>(x) * bytes_per_pixel]);
  }
  return rows;
}

}  // namespace

bool write_png_alpha(const std::filesystem::path& path, const Pixels& p) {
  auto rows = convert_rows(p, 4, [](const std::uint8_t* in, std::uint8_t* out) {
    // Cairo-order BGRA is reordered into the RGBA byte order that PNG stores.
    out[0] = in[2], out[1] = in[1], out[2] = in[0], out[3] = in[3];
  });
  return write_rows(path, p.w, p.h, PNG_COLOR_TYPE_RGB_ALPHA, rows, nullptr);
}

bool write_png_keyed(const std::filesystem::path& path, const Pixels& p) {
  auto rows = convert_rows(p, 3, [](const std::uint8_t* in, std::uint8_t* out) {
    // Only alpha exactly 0 becomes the key. A pixel with alpha 1 keeps its colour and loses its
    // alpha.
    if (in[3] == 0) out[0] = key_r, out[1] = key_g, out[2] = key_b;
    else out[0] = in[2], out[1] = in[1], out[2] = in[0];
  });
  return write_rows(path, p.w, p.h, PNG_COLOR_TYPE_RGB, rows, nullptr);
}

bool write_png_indexed(const std::filesystem::path& path, const IndexedPixels& p) {
  // Row y is the w indexes starting at y * w in the flat index buffer.
  std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(p.h));
  for (int y = 0; y < p.h; ++y)
    rows[static_cast<std::size_t>(y)].assign(p.index.begin() + static_cast<long>(y) * p.w,
                                             p.index.begin() + static_cast<long>(y + 1) * p.w);
  return write_rows(path, p.w, p.h, PNG_COLOR_TYPE_PALETTE, rows, &p);
}

void harden_edges(Pixels& p) {
  // Steps one 4-byte pixel at a time. At the 128 threshold, alpha 127 becomes the key with alpha
  // 0, while alpha 128 keeps its colour at alpha 255. The key goes in BGRA order, so blue is
  // written to byte 0.
  for (std::size_t i = 0; i < p.bgra.size(); i += 4) {
    std::uint8_t* px = &p.bgra[i];
    if (px[3] >= 128) {
      px[3] = 255;
      continue;
    }
    px[0] = key_b, px[1] = key_g, px[2] = key_r, px[3] = 0;
  }
}

}  // namespace tav::assetgen
