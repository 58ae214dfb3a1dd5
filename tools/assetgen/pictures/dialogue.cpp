// Dialogue line pictures, rendered from the dialogue text the game keeps in its sources: the
// speaker's name plate in the speaker's colour, then up to three rows of outlined text.
#include <cstring>
#include <string>
#include <string_view>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"
#include "assetgen/pictures/stage_sheets.h"

namespace tav::assetgen {

namespace {

// Takes the first of the characters 1–6 found anywhere in the path as the stage, so
// "data/kaiwa3.bmp" gives 3. Without such a digit it returns 0.
int stage_of_sheet(const char* file) {
  // "data/kaiwaN.bmp"
  const char* digit = std::strpbrk(file, "123456");
  return digit ? *digit - '0' : 0;
}

}  // namespace

void paint_dialogue(cairo_t* cr, const PaintCut& c) {
  const int stage = stage_of_sheet(c.file);
  std::span<const DialogueText> lines = stage_sheets[static_cast<std::size_t>(stage)].dialogue_text;
  // An index past the end, or a negative one wrapped by the cast, falls back to a plate-less "..."
  // line.
  DialogueText line{Voice::picture, "..."};
  if (static_cast<std::size_t>(c.index) < lines.size()) line = lines[static_cast<std::size_t>(c.index)];

  const Rgb ink = hex(0x0a0e1e);
  double y = 40;
  if (line.voice != Voice::picture) {
    std::string_view name = line.voice == Voice::heroine ? heroine_name : stage_sheets[static_cast<std::size_t>(stage)].commander;
    Rgb plate = line.voice == Voice::heroine ? hex(0x2fb8c8) : hex(0xc8902a);
    select_font(cr, Font::sans_bold, 14);
    // The plate is 22 px wider than the name. Rows start at 40 below the plate, or at 24 when
    // there is no plate.
    double w = text_width(cr, name) + 22;
    rounded_rect(cr, 2, 2, w, 22, 8);
    linear_fill(cr, 0, 2, 0, 24, {{0, lighter(plate, 0.25)}, {1, darker(plate, 0.2)}});
    outlined_text(cr, name, 13, 18, 0, Rgb{1, 1, 1}, ink, 1.5);
  } else {
    y = 24;
  }
  select_font(cr, Font::sans_bold, 17);
  std::string_view rest = line.text;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view row = rest.substr(0, end);
    // fit_font leaves the fitted size selected on cr, so each row is shrunk from 17 on its own to
    // fit c.w − 12 before it is drawn.
    double size = fit_font(cr, Font::sans_bold, row, c.w - 12, 17);
    (void)size;
    outlined_text(cr, row, 6, y + 4, 0, Rgb{1, 1, 1}, ink, 2.0);
    y += 23;
    // The last row has no newline. A trailing newline leaves rest empty and ends the loop.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace tav::assetgen
