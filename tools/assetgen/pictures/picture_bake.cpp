// Collects every cut the game and its scenes take from each file, sizes each sheet to hold them,
// paints the cuts and writes the sheets, two files at a time.
#include "assetgen/pictures/picture_bake.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"
#include "assetgen/pictures/indexed_bmp.h"
#include "assetgen/pictures/png_io.h"
#include "assetgen/pictures/sheet_io.h"
#include "assetgen/pictures/story.h"
#include "scenes/closet_cuts.h"
#include "scenes/ending_cuts.h"
#include "scenes/results_cuts.h"
#include "scenes/roulette_cuts.h"
#include "assetgen/pictures/stage_sheets.h"
#include "scenes/title_cuts.h"
#include "services/graphics_cuts.h"

namespace tav::assetgen {

namespace {

struct SheetJob {
  std::string file;
  int w = 0, h = 0;
  std::vector<PaintCut> cuts;
};

class JobList {
 public:
  void add(const PaintCut& c) {
    SheetJob& job = job_for(c.file);
    job.w = std::max(job.w, c.x + c.w);
    job.h = std::max(job.h, c.y + c.h);
    job.cuts.push_back(c);
  }
  void add_cuts(std::span<const ImageCut> cuts) {
    for (const ImageCut& ic : cuts)
      add(PaintCut{ic.file, ic.table, ic.index, ic.frame, ic.x, ic.y, ic.w, ic.h, ic.whole, ""});
  }
  void add_scene(std::span<const ScenePicture> pictures) {
    for (const ScenePicture& p : pictures) {
      SheetJob& job = job_for(p.file);
      job.w = std::max(job.w, p.width);
      job.h = std::max(job.h, p.height);
      if (p.cuts.empty()) {
        add(PaintCut{p.file, scene_table, 0, 0, 0, 0, p.width, p.height, true, p.content});
        continue;
      }
      for (std::size_t i = 0; i < p.cuts.size(); ++i) {
        const SceneCut& sc = p.cuts[i];
        bool known = std::ranges::any_of(job.cuts, [&](const PaintCut& c) {
          return c.x == sc.x && c.y == sc.y && c.w == sc.w && c.h == sc.h;
        });
        if (!known) add(PaintCut{p.file, scene_table, static_cast<int>(i), 0, sc.x, sc.y, sc.w, sc.h, false, p.content});
      }
    }
  }
  std::vector<SheetJob> take() {
    std::vector<SheetJob> out;
    for (auto& [name, job] : jobs_) out.push_back(std::move(job));
    return out;
  }

 private:
  SheetJob& job_for(const char* file) {
    SheetJob& job = jobs_[file];
    job.file = file;
    return job;
  }
  std::map<std::string, SheetJob> jobs_;
};

std::vector<SheetJob> collect_jobs() {
  JobList list;
  list.add_cuts(start_up_cuts);
  for (int stage = 0; stage <= 6; ++stage) list.add_cuts(stage_sheets[static_cast<std::size_t>(stage)].cuts);
  list.add_scene(title_cuts::pictures);
  list.add_scene(closet_cuts::pictures);
  list.add_scene(results_cuts::pictures);
  list.add_scene(roulette_cuts::pictures);
  list.add_scene(ending_cuts::pictures);
  for (std::span<const ScenePicture> table : story_picture_tables()) list.add_scene(table);
  return list.take();
}

// Frames the game never shows share pixels with others in the old layout: they are painted
// first so the frames that are seen win.
bool never_shown(const PaintCut& c) {
  if (c.table == ImageTable::bullet) return c.index == 19 || (c.frame >= 5 && c.frame <= 7 && c.index != 20);
  if (c.table == ImageTable::label) return c.index == 23;
  return false;
}

// Paint order: hidden frames first, then larger cuts under smaller ones; identical rectangles once.
std::vector<PaintCut> paint_order(const std::vector<PaintCut>& cuts) {
  std::vector<PaintCut> order;
  for (const PaintCut& c : cuts) {
    bool dup = std::ranges::any_of(order, [&](const PaintCut& o) {
      return o.x == c.x && o.y == c.y && o.w == c.w && o.h == c.h;
    });
    if (!dup) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [](const PaintCut& a, const PaintCut& b) {
    if (never_shown(a) != never_shown(b)) return never_shown(a);
    return a.w * a.h > b.w * b.h;
  });
  return order;
}

// scale 2 paints the high-resolution sheet: the same painters, every cut landing on twice its rectangle.
cairo_surface_t* paint_sheet(const SheetJob& job, int scale = 1) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.w * scale, job.h * scale);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  for (const PaintCut& c : paint_order(job.cuts)) {
    cairo_save(cr);
    cairo_rectangle(cr, c.x, c.y, c.w, c.h);
    cairo_clip(cr);
    // A cut painted over part of another must not blend with what lies under it.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, c.x, c.y);
    cairo_new_path(cr);
    paint_cut(cr, c);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return s;
}

}  // namespace

cairo_surface_t* paint_single_cut(const PaintCut& c, int scale) {
  SheetJob job{c.file, c.w, c.h, {c}};
  job.cuts[0].x = job.cuts[0].y = 0;
  return paint_sheet(job, scale);
}

namespace {

std::string cut_label(const PaintCut& c) {
  static const char* names[] = {"fx", "blt", "shot", "enm", "boss", "part", "gnd", "lbl", "item", "spk", "ship",
                                "gold", "comp", "pod", "bomb", "blst", "cost", "hud", "face", "bub", "font",
                                "ghost", "pic", "dlg", "strip", "tile", "stg"};
  std::string s = c.table == scene_table ? "scene" : names[static_cast<int>(c.table)];
  s += " " + std::to_string(c.index);
  if (c.frame) s += "/" + std::to_string(c.frame);
  return s;
}

// The sheet over a checkerboard, each cut outlined and named.
// A high-resolution sheet (sheet_scale 2) is shown at its own size, its cuts at twice their rectangles.
void write_contact_sheet(const SheetJob& job, cairo_surface_t* sheet, const std::filesystem::path& path,
                         int sheet_scale = 1) {
  double zoom = sheet_scale > 1 ? 1.0 : std::max(job.w, job.h) <= 300 ? 3.0 : std::max(job.w, job.h) <= 640 ? 2.0 : 1.0;
  double scale = zoom * sheet_scale;
  int w = static_cast<int>(job.w * scale), h = static_cast<int>(job.h * scale);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  for (int y = 0; y < h; y += 8)
    for (int x = 0; x < w; x += 8) {
      double v = ((x / 8 + y / 8) % 2) ? 0.30 : 0.36;
      cairo_set_source_rgb(cr, v, v, v + 0.03);
      cairo_rectangle(cr, x, y, 8, 8);
      cairo_fill(cr);
    }
  cairo_save(cr);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, sheet, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  select_font(cr, Font::sans_bold, 9);
  for (const PaintCut& c : job.cuts) {
    cairo_rectangle(cr, c.x * scale + 0.5, c.y * scale + 0.5, c.w * scale - 1, c.h * scale - 1);
    cairo_set_source_rgba(cr, 0.2, 1.0, 0.4, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    outlined_text(cr, cut_label(c), c.x * scale + 2, c.y * scale + 10, 0, Rgb{1, 1, 0.6}, Rgb{0, 0, 0}, 1.5, 0.9);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

std::filesystem::path output_path(const std::filesystem::path& dir, const std::string& file) {
  std::string name = file.rfind("data/", 0) == 0 ? file.substr(5) : file;
  return dir / name;
}

// How the 1x file of a sheet was stored; its high-resolution twin keeps the same pixel meaning.
enum class Stored { failed, indexed, opaque, alpha };

Stored write_standard_sheet(const SheetJob& job, cairo_surface_t* sheet, const std::filesystem::path& out) {
  Pixels p = straight_pixels(sheet);
  // Story pictures and a stage's own sheets go to 256 colours when they have no soft edges
  // (the writer refuses partial transparency, and the sheet is then written in full colour).
  if ((wants_indexed_colour(job.file.c_str()) || stage_owning(job.file.c_str()) >= 1) && write_indexed_bmp(out, p))
    return Stored::indexed;
  bool written = out.extension() == ".dds" ? write_dds(out, p) : write_bmp(out, p);
  if (!written) return Stored::failed;
  return out.extension() != ".dds" && fully_opaque(p) ? Stored::opaque : Stored::alpha;
}

// The twin in data/2x/: keyed where the 1x file is keyed (hard edges, so no pixel blends toward
// the key), alpha where it has alpha; a 256-colour sheet reduced again at the new size.
bool write_high_resolution_sheet(Stored like, cairo_surface_t* sheet, const std::filesystem::path& out) {
  Pixels p = straight_pixels(sheet);
  if (like == Stored::alpha) return write_png_alpha(out, p);
  harden_edges(p);
  if (like == Stored::indexed)
    if (std::optional<IndexedPixels> reduced = reduce_to_256_colours(p)) return write_png_indexed(out, *reduced);
  return write_png_keyed(out, p);
}

std::filesystem::path high_resolution_path(const std::filesystem::path& dir, const std::string& file) {
  std::filesystem::path out = output_path(dir / high_resolution_folder, file);
  out.replace_extension(".png");
  return out;
}

}  // namespace

bool bake_pictures(const std::filesystem::path& data_dir, const std::filesystem::path& review_dir) {
  auto start = std::chrono::steady_clock::now();
  std::vector<SheetJob> jobs = collect_jobs();
  // Biggest sheets first keeps both threads busy to the end.
  std::stable_sort(jobs.begin(), jobs.end(), [](const SheetJob& a, const SheetJob& b) { return a.w * a.h > b.w * b.h; });
  std::filesystem::create_directories(data_dir / high_resolution_folder);
  if (!review_dir.empty()) std::filesystem::create_directories(review_dir / high_resolution_folder);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> ok{true};
  std::mutex log;
  auto fail = [&](const std::filesystem::path& path) {
    std::lock_guard<std::mutex> lock(log);
    std::fprintf(stderr, "tavirna-assets: cannot write %s\n", path.c_str());
    ok = false;
  };
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      const SheetJob& job = jobs[i];
      cairo_surface_t* sheet = paint_sheet(job);
      std::filesystem::path out = output_path(data_dir, job.file);
      Stored stored = write_standard_sheet(job, sheet, out);
      if (stored == Stored::failed) fail(out);
      if (!review_dir.empty()) write_contact_sheet(job, sheet, output_path(review_dir, job.file) += ".png");
      cairo_surface_destroy(sheet);
      if (stored == Stored::failed) continue;
      cairo_surface_t* sharp = paint_sheet(job, 2);
      std::filesystem::path out2 = high_resolution_path(data_dir, job.file);
      if (!write_high_resolution_sheet(stored, sharp, out2)) fail(out2);
      if (!review_dir.empty()) write_contact_sheet(job, sharp, high_resolution_path(review_dir, job.file), 2);
      cairo_surface_destroy(sharp);
    }
  };
  std::thread helper(work);
  work();
  helper.join();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("pictures: %zu files in %.1f s\n", jobs.size(), seconds);
  return ok;
}

}  // namespace tav::assetgen
