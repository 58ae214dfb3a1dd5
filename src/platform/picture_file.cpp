/*
 * Takes the width and height a picture file declares from its first 128 bytes, read as
 * little-endian fields of a BMP or DDS header, without touching pixels.
 */
#include "platform/picture_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace tav {
namespace {

std::uint32_t read_le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

bool read_picture_size(const std::string& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[128] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  // A negative BMP height marks rows stored top-down, so its magnitude is the size.
  if (in.gcount() >= 26 && head[0] == 'B' && head[1] == 'M') {
    w = static_cast<int>(read_le32(head + 18));
    h = static_cast<int>(read_le32(head + 22));
    if (h < 0) h = -h;
    return w > 0 && h > 0;
  }
  if (in.gcount() >= 128 && std::memcmp(head, "DDS ", 4) == 0) {
    h = static_cast<int>(read_le32(head + 12));
    w = static_cast<int>(read_le32(head + 16));
    std::uint32_t flags = read_le32(head + 80), bits = read_le32(head + 88);
    // Offsets 80 and 88 are the DDS pixel format's flags and bit count.
    return w > 0 && h > 0 && (flags & 0x40) && bits == 32;
  }
  return false;
}

}  // namespace tav
