/*
 * Converts a painted cairo image surface into straight-alpha BGRA rows and saves them as BMP or
 * DDS. straight_pixels produces the Pixels that write_bmp and write_dds consume, and write_bmp
 * switches to a 24-bit layout when fully_opaque finds no alpha below 255. Both writers build a
 * little-endian header with put16 and put32 and pass it to write_file. write_file emits that
 * header and then the rows, bottom row first for BMP and top row first for DDS.
 */
#include "assetgen/pictures/sheet_io.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace tav::assetgen {

namespace {

// Appends v low byte first, the little-endian order both file formats use; put32 does the same for
// four bytes.
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Writes the header and every row of p to path plus ".tmp", closing the stream at the end of the
// inner block before renaming onto path. Each row is w * 4 bytes, so callers with other row sizes
// must adjust w. With bottom_up, output row y comes from source row h - 1 - y; h = 3 writes source
// rows 2, 1, 0. Returns false if the file cannot be opened, a write fails, or the rename reports
// an error.
bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& head, const Pixels& p,
                bool bottom_up) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const std::size_t row = static_cast<std::size_t>(p.w) * 4;
    for (int y = 0; y < p.h; ++y) {
      int src = bottom_up ? p.h - 1 - y : y;
      out.write(reinterpret_cast<const char*>(p.bgra.data() + row * static_cast<std::size_t>(src)),
                static_cast<std::streamsize>(row));
    }
    // A failed write anywhere in the loop leaves the stream failed, so this one test covers every
    // write.
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

// Magenta: transparent pixels with no visible neighbour get this colour, and visible colours are
// nudged off it.
constexpr std::uint8_t key_r = 255, key_g = 0, key_b = 255;

}  // namespace

// Flushes pending drawing, then reads each ARGB32 pixel as a native uint32, so the shifts pick the
// right channels whatever the byte order. Visible pixels are un-premultiplied with rounding: alpha
// 128 and a stored channel of 64 give (64 * 255 + 64) / 128 = 128, and the min caps results at
// 255. Alpha is copied unchanged, and every transparent pixel leaves with alpha 0.
Pixels straight_pixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Pixels p;
  p.w = cairo_image_surface_get_width(surface);
  p.h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint8_t* data = cairo_image_surface_get_data(surface);
  p.bgra.assign(static_cast<std::size_t>(p.w) * p.h * 4, 0);
  auto at = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]; };
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      std::uint32_t v = at(x, y);
      std::uint32_t a = v >> 24;
      std::uint8_t* out = &p.bgra[(static_cast<std::size_t>(y) * p.w + x) * 4];
      if (a > 0) {
        auto un = [&](std::uint32_t c) { return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a)); };
        std::uint8_t r = un((v >> 16) & 255), g = un((v >> 8) & 255), b = un(v & 255);
        if (r == key_r && g == key_g && b == key_b) r = 254;  // never the key by accident
        out[0] = b, out[1] = g, out[2] = r, out[3] = static_cast<std::uint8_t>(a);
        continue;
      }
      // Transparent: borrow the colour of visible neighbours so filtering blends toward the sprite.
      std::uint32_t sr = 0, sg = 0, sb = 0, sa = 0;
      // The 3 x 3 window includes the pixel itself, which is skipped because it is transparent;
      // neighbours outside the image are skipped too.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= p.w || ny >= p.h) continue;
          std::uint32_t n = at(nx, ny);
          std::uint32_t na = n >> 24;
          if (na == 0) continue;
          // premultiplied sums weighted by alpha give the alpha-weighted mean colour
          sr += (n >> 16) & 255, sg += (n >> 8) & 255, sb += n & 255, sa += na;
        }
      if (sa == 0) {
        out[0] = key_b, out[1] = key_g, out[2] = key_r, out[3] = 0;
      } else {
        // Example: one opaque neighbour with red 200 and one of alpha 85 with stored red 85 give
        // sr = 285 and sa = 340, so red becomes (285 * 255 + 170) / 340 = 214.
        auto mean = [&](std::uint32_t c) { return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + sa / 2) / sa)); };
        std::uint8_t r = mean(sr), g = mean(sg), b = mean(sb);
        if (r == key_r && g == key_g && b == key_b) r = 254;
        out[0] = b, out[1] = g, out[2] = r, out[3] = 0;
      }
    }
  }
  return p;
}

// Tests every fourth byte from index 3, the alpha channel; an empty picture has no bytes and
// counts as opaque.
bool fully_opaque(const Pixels& p) {
  for (std::size_t i = 3; i < p.bgra.size(); i += 4)
    if (p.bgra[i] != 255) return false;
  return true;
}

namespace {

// Opaque pictures (backdrops, title and ending screens) need no alpha: 24-bit rows, padded to 4 bytes.
bool write_bmp24(const std::filesystem::path& path, const Pixels& p) {
  // Rounds 3 bytes per pixel up to a multiple of 4: w = 5 gives 15 + 3 = 18, masked down to 16.
  const std::uint32_t row = (static_cast<std::uint32_t>(p.w) * 3 + 3) & ~3u;
  const std::uint32_t image_bytes = row * static_cast<std::uint32_t>(p.h);
  std::vector<std::uint8_t> h;
  h.push_back('B');
  h.push_back('M');
  // The 14-byte file header plus the 40-byte info header put the pixel data at offset 54.
  put32(h, 54 + image_bytes);
  put32(h, 0);
  put32(h, 54);
  put32(h, 40);
  put32(h, static_cast<std::uint32_t>(p.w));
  put32(h, static_cast<std::uint32_t>(p.h));
  put16(h, 1);
  put16(h, 24);
  put32(h, 0);
  put32(h, image_bytes);
  put32(h, 2835);
  put32(h, 2835);
  put32(h, 0);
  put32(h, 0);
  Pixels packed;
  packed.w = static_cast<int>(row / 4);  // write_file copies w * 4 bytes per row
  packed.h = p.h;
  packed.bgra.assign(static_cast<std::size_t>(row) * p.h, 0);
  // Copies bytes 0..2 of each source pixel, blue, green and red, and drops alpha.
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      for (int k = 0; k < 3; ++k)
        packed.bgra[static_cast<std::size_t>(y) * row + x * 3 + k] = p.bgra[(static_cast<std::size_t>(y) * p.w + x) * 4 + k];
  return write_file(path, h, packed, true);
}

}  // namespace

bool write_bmp(const std::filesystem::path& path, const Pixels& p) {
  if (fully_opaque(p)) return write_bmp24(path, p);
  constexpr std::uint32_t file_header = 14, info_header = 124;
  // 32-bit rows are already a multiple of 4 bytes, so no padding is needed.
  const std::uint32_t image_bytes = static_cast<std::uint32_t>(p.w) * p.h * 4;
  std::vector<std::uint8_t> h;
  h.push_back('B');
  h.push_back('M');
  put32(h, file_header + info_header + image_bytes);
  put32(h, 0);
  put32(h, file_header + info_header);
  put32(h, info_header);  // BITMAPV5HEADER
  put32(h, static_cast<std::uint32_t>(p.w));
  put32(h, static_cast<std::uint32_t>(p.h));  // positive: rows bottom-up
  put16(h, 1);
  put16(h, 32);
  // With BI_BITFIELDS, the four masks below give each channel's place in a pixel word, matching
  // the B, G, R, A byte order of Pixels.
  put32(h, 3);  // BI_BITFIELDS
  put32(h, image_bytes);
  put32(h, 2835);
  put32(h, 2835);
  put32(h, 0);
  put32(h, 0);
  put32(h, 0x00ff0000u);  // red
  put32(h, 0x0000ff00u);  // green
  put32(h, 0x000000ffu);  // blue
  put32(h, 0xff000000u);  // alpha
  put32(h, 0x73524742u);  // 'sRGB'
  for (int i = 0; i < 9; ++i) put32(h, 0);  // endpoints
  for (int i = 0; i < 3; ++i) put32(h, 0);  // gamma
  put32(h, 4);  // LCS_GM_IMAGES
  put32(h, 0);
  put32(h, 0);
  put32(h, 0);
  return write_file(path, h, p, true);
}

// DDS stores the top row first, so rows go out in Pixels order. The 124-byte header follows the
// magic: sizes and flags, 11 reserved words, a 32-byte pixel format with the same channel masks as
// the BMP, then the caps words.
bool write_dds(const std::filesystem::path& path, const Pixels& p) {
  std::vector<std::uint8_t> h;
  h.push_back('D'), h.push_back('D'), h.push_back('S'), h.push_back(' ');
  put32(h, 124);
  put32(h, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
  put32(h, static_cast<std::uint32_t>(p.h));
  put32(h, static_cast<std::uint32_t>(p.w));
  // Pitch, the bytes in one row: w * 4.
  put32(h, static_cast<std::uint32_t>(p.w) * 4);
  put32(h, 0);
  put32(h, 0);
  for (int i = 0; i < 11; ++i) put32(h, 0);
  put32(h, 32);
  put32(h, 0x1 | 0x40);  // alpha pixels, RGB
  put32(h, 0);
  put32(h, 32);
  put32(h, 0x00ff0000u);
  put32(h, 0x0000ff00u);
  put32(h, 0x000000ffu);
  put32(h, 0xff000000u);
  put32(h, 0x1000);  // texture
  put32(h, 0);
  put32(h, 0);
  put32(h, 0);
  put32(h, 0);
  return write_file(path, h, p, false);
}
}  // namespace tav::assetgen
