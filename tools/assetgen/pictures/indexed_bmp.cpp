/*
 * Turns a BGRA picture whose alpha is only 0 or 255 into at most 256 palette indices and writes it
 * as a run-length-encoded 8-bit BMP. median_cut builds a palette from a 15-bit histogram of the
 * opaque pixels. Nearest maps a colour to its closest palette entry. reduce_to_256_colours dithers
 * the opaque pixels onto that palette, keeping entry 0 for the magenta key when any pixel is
 * transparent. write_indexed_bmp encodes the rows with encode_row, prefixes headers and palette,
 * and moves the file into place through a temporary.
 */
#include "assetgen/pictures/indexed_bmp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace tav::assetgen {

namespace {

struct Colour {
  int r, g, b;
};

// Colours counted on a 5-bit-per-channel grid.
struct Bin {
  int key;  // r << 10 | g << 5 | b
  int count;
};

struct Box {
  std::vector<Bin> bins;
  // Channel 0 is red (bits 10..14), 1 is green and 2 is blue; the result is the box's width along
  // that channel in 5-bit steps.
  int spread(int channel) const {
    int lo = 31, hi = 0;
    for (const Bin& b : bins) {
      int v = (b.key >> (10 - 5 * channel)) & 31;
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    return hi - lo;
  }
  long weight() const {
    long w = 0;
    for (const Bin& b : bins) w += b.count;
    return w;
  }
};

// Only pixels with alpha 255 are counted; r = 200, g = 100, b = 50 lands in bin 25 << 10 | 12 << 5
// | 6 = 25990. The palette can be shorter than colours, because splitting stops once every box
// holds a single bin.
std::vector<Colour> median_cut(const Pixels& p, int colours) {
  std::vector<int> hist(32768, 0);
  for (std::size_t i = 0; i < p.bgra.size(); i += 4)
    if (p.bgra[i + 3] == 255) hist[(p.bgra[i + 2] >> 3) << 10 | (p.bgra[i + 1] >> 3) << 5 | (p.bgra[i] >> 3)] += 1;
  std::vector<Box> boxes(1);
  for (int k = 0; k < 32768; ++k)
    if (hist[k]) boxes[0].bins.push_back({k, hist[k]});
  if (boxes[0].bins.empty()) return {};
  while (static_cast<int>(boxes.size()) < colours) {
    // split the heaviest box that can still be split, along its widest channel, at the weighted median
    auto it = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      // A box's score is its pixel count times one plus its widest spread. Single-bin boxes score
      // -1, so they win only when nothing can split, and the check below then ends the loop.
      long wa = a.bins.size() > 1 ? a.weight() * (1 + std::max({a.spread(0), a.spread(1), a.spread(2)})) : -1;
      long wb = b.bins.size() > 1 ? b.weight() * (1 + std::max({b.spread(0), b.spread(1), b.spread(2)})) : -1;
      return wa < wb;
    });
    if (it->bins.size() < 2) break;
    int ch = 0;
    for (int c = 1; c < 3; ++c)
      if (it->spread(c) > it->spread(ch)) ch = c;
    const int shift = 10 - 5 * ch;
    std::sort(it->bins.begin(), it->bins.end(), [&](const Bin& a, const Bin& b) {
      return ((a.key >> shift) & 31) != ((b.key >> shift) & 31) ? ((a.key >> shift) & 31) < ((b.key >> shift) & 31) : a.key < b.key;
    });
    long half = it->weight() / 2, run = 0;
    // cut starts at 1 and stops at size - 1, so both halves keep at least one bin. Counts 5, 1, 1,
    // 1 give half 4, and the run reaches 5 at cut 1, leaving {5} and {1, 1, 1}.
    std::size_t cut = 1;
    for (; cut < it->bins.size() - 1; ++cut) {
      run += it->bins[cut - 1].count;
      if (run >= half) break;
    }
    Box other;
    other.bins.assign(it->bins.begin() + static_cast<long>(cut), it->bins.end());
    it->bins.resize(cut);
    boxes.push_back(std::move(other));
  }
  std::vector<Colour> palette;
  for (const Box& box : boxes) {
    long r = 0, g = 0, b = 0, n = 0;
    for (const Bin& bin : box.bins) {
      // Each bin stands for its centre, so 5-bit 25 becomes 25 * 8 + 4 = 204. n is never zero
      // because every box keeps a bin.
      r += static_cast<long>(((bin.key >> 10) & 31) * 8 + 4) * bin.count;
      g += static_cast<long>(((bin.key >> 5) & 31) * 8 + 4) * bin.count;
      b += static_cast<long>((bin.key & 31) * 8 + 4) * bin.count;
      n += bin.count;
    }
    palette.push_back({static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)});
  }
  return palette;
}

// Distances are weighted 3, 4, 2 for red, green and blue, and are measured from the centre of the
// input's 5-bit bin. Every input in one bin therefore gets the same answer, which is cached after
// the first search. Only a reference to the palette is kept, so the palette must outlive this
// object.
class Nearest {
 public:
  explicit Nearest(const std::vector<Colour>& palette) : palette_(palette), cache_(32768, -1) {}
  int operator()(int r, int g, int b) {
    int key = (std::clamp(r, 0, 255) >> 3) << 10 | (std::clamp(g, 0, 255) >> 3) << 5 | (std::clamp(b, 0, 255) >> 3);
    int& hit = cache_[static_cast<std::size_t>(key)];
    if (hit >= 0) return hit;
    int best = 0;
    long best_d = -1;
    const int cr = ((key >> 10) & 31) * 8 + 4, cg = ((key >> 5) & 31) * 8 + 4, cb = (key & 31) * 8 + 4;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      long dr = cr - palette_[i].r, dg = cg - palette_[i].g, db = cb - palette_[i].b;
      long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (best_d < 0 || d < best_d) best_d = d, best = static_cast<int>(i);
    }
    return hit = best;
  }

 private:
  const std::vector<Colour>& palette_;
  std::vector<int> cache_;
};

void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// One row in RLE8: runs of a repeated index as (count, index), others as literal groups.
void encode_row(const std::uint8_t* row, int w, std::vector<std::uint8_t>& out) {
  // Runs of three or more, and the last one or two pixels of a row, go out as (count, index) pairs
  // of at most 255. Absolute mode (0, n, indices, padded to even length) needs n of at least 3,
  // since 0 followed by 0, 1 or 2 are escapes, so shorter literal groups become runs of one. For
  // example, row 4 4 4 4 7 8 9 gives 4 4, then 0 3 7 8 9 0, then 0 0.
  int x = 0;
  while (x < w) {
    int run = 1;
    while (x + run < w && run < 255 && row[x + run] == row[x]) ++run;
    if (run >= 3 || w - x < 3) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(row[x]);
      x += run;
      continue;
    }
    int lit = 0;  // literal until a run of 3 starts
    while (x + lit < w && lit < 255) {
      if (x + lit + 2 < w && row[x + lit] == row[x + lit + 1] && row[x + lit] == row[x + lit + 2]) break;
      ++lit;
    }
    if (lit < 3) {
      for (int i = 0; i < lit; ++i) out.push_back(1), out.push_back(row[x + i]);
    } else {
      out.push_back(0);
      out.push_back(static_cast<std::uint8_t>(lit));
      out.insert(out.end(), row + x, row + x + lit);
      if (lit % 2) out.push_back(0);
    }
    x += lit;
  }
  out.push_back(0);
  out.push_back(0);  // end of line
}

}  // namespace

// Returns nothing if any alpha is neither 0 nor 255. With a transparent pixel, the magenta key
// takes entry 0 ahead of 255 median-cut colours. Transparent pixels keep the index 0 they were
// filled with, and they neither take nor pass on dithering error.
std::optional<IndexedPixels> reduce_to_256_colours(const Pixels& p) {
  bool keyed = false;
  for (std::size_t i = 3; i < p.bgra.size(); i += 4) {
    if (p.bgra[i] != 0 && p.bgra[i] != 255) return std::nullopt;
    keyed = keyed || p.bgra[i] == 0;
  }
  IndexedPixels out;
  out.w = p.w, out.h = p.h;
  std::vector<Colour> palette = median_cut(p, keyed ? 255 : 256);
  if (keyed) palette.insert(palette.begin(), Colour{255, 0, 255});
  const std::size_t first = keyed ? 1 : 0;
  std::vector<Colour> opaque(palette.begin() + static_cast<long>(first), palette.end());
  Nearest nearest(opaque);
  // Floyd-Steinberg over the opaque pixels.
  std::vector<std::uint8_t>& index = out.index;
  index.assign(static_cast<std::size_t>(p.w) * p.h, 0);
  // Each error row has two spare slots: pixel x reads slot x + 1, so its neighbours at x and x + 2
  // stay in range at both edges. Errors are kept in sixteenths (7, 3, 5, 1) and divided on use.
  std::vector<std::array<int, 3>> err_row(static_cast<std::size_t>(p.w) + 2), err_next(static_cast<std::size_t>(p.w) + 2);
  for (int y = 0; y < p.h; ++y) {
    std::fill(err_next.begin(), err_next.end(), std::array<int, 3>{});
    for (int x = 0; x < p.w; ++x) {
      const std::uint8_t* px = &p.bgra[(static_cast<std::size_t>(y) * p.w + x) * 4];
      if (px[3] == 0) continue;  // the key
      auto& e = err_row[static_cast<std::size_t>(x) + 1];
      int r = px[2] + e[0] / 16, g = px[1] + e[1] / 16, b = px[0] + e[2] / 16;
      int k = nearest(r, g, b);
      index[static_cast<std::size_t>(y) * p.w + x] = static_cast<std::uint8_t>(k + static_cast<int>(first));
      const Colour& c = opaque[static_cast<std::size_t>(k)];
      // The error is taken from the clamped value, so an overshoot beyond 0..255 is dropped
      // instead of piling up.
      int d[3] = {std::clamp(r, 0, 255) - c.r, std::clamp(g, 0, 255) - c.g, std::clamp(b, 0, 255) - c.b};
      for (int ch = 0; ch < 3; ++ch) {
        err_row[static_cast<std::size_t>(x) + 2][ch] += d[ch] * 7;
        err_next[static_cast<std::size_t>(x)][ch] += d[ch] * 3;
        err_next[static_cast<std::size_t>(x) + 1][ch] += d[ch] * 5;
        err_next[static_cast<std::size_t>(x) + 2][ch] += d[ch];
      }
    }
    // The next row's errors become the current row's; the old buffer is cleared at the top of the
    // next pass.
    std::swap(err_row, err_next);
  }
  for (const Colour& c : palette)
    out.palette.push_back({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)});
  return out;
}

bool write_indexed_bmp(const std::filesystem::path& path, const Pixels& p) {
  std::optional<IndexedPixels> reduced = reduce_to_256_colours(p);
  if (!reduced) return false;
  const std::vector<std::uint8_t>& index = reduced->index;
  const std::vector<PaletteColour>& palette = reduced->palette;
  // Rows stored bottom-up as BMP wants.
  std::vector<std::uint8_t> data;
  // Rows are written bottom row first, matching the positive height in the header.
  for (int y = p.h - 1; y >= 0; --y) encode_row(&index[static_cast<std::size_t>(y) * p.w], p.w, data);
  data.push_back(0);
  data.push_back(1);  // end of bitmap
  const std::uint32_t colours = static_cast<std::uint32_t>(palette.size());
  // The header is 14 bytes for the file, 40 for the info block and 4 per palette entry, so 256
  // colours put the pixel data at 1078.
  const std::uint32_t offset = 14 + 40 + 4 * colours;
  std::vector<std::uint8_t> h;
  h.push_back('B');
  h.push_back('M');
  put32(h, offset + static_cast<std::uint32_t>(data.size()));
  put32(h, 0);
  put32(h, offset);
  put32(h, 40);
  put32(h, static_cast<std::uint32_t>(p.w));
  put32(h, static_cast<std::uint32_t>(p.h));
  put16(h, 1);
  put16(h, 8);
  put32(h, 1);  // BI_RLE8
  put32(h, static_cast<std::uint32_t>(data.size()));
  put32(h, 2835);
  put32(h, 2835);
  put32(h, colours);
  put32(h, 0);
  for (const PaletteColour& c : palette) {
    h.push_back(static_cast<std::uint8_t>(c.b));
    h.push_back(static_cast<std::uint8_t>(c.g));
    h.push_back(static_cast<std::uint8_t>(c.r));
    h.push_back(0);
  }
  // The file goes to path.tmp first and is renamed over path only after every byte was written;
  // any failure returns false.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(h.data()), static_cast<std::streamsize>(h.size()));
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace tav::assetgen
