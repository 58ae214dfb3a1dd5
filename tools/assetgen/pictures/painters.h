// The painters: one per kind of picture. The baker hands each the cut to paint, with the cairo
// context moved so (0, 0) is the cut's top-left corner and clipped to its w × h rectangle.
#pragma once

#include <cairo.h>

#include "services/graphics_cuts.h"

namespace tav::assetgen {

// ImageTable::count marks a front-end scene picture (its cuts are indexed in scene order).
inline constexpr ImageTable scene_table = ImageTable::count;

struct PaintCut {
  const char* file = "";
  ImageTable table = scene_table;
  int index = 0, frame = 0;
  int x = 0, y = 0, w = 0, h = 0;
  bool whole = false;
  const char* content = "";  // what a scene picture shows, from its table
};

void paint_cut(cairo_t* cr, const PaintCut& c);

// By topic (each in its own file).
void paint_effect(cairo_t* cr, const PaintCut& c);
void paint_bullet(cairo_t* cr, const PaintCut& c);
void paint_stage_bullet(cairo_t* cr, const PaintCut& c);  // kinds 25..37, by the stage's band
void paint_shot(cairo_t* cr, const PaintCut& c);    // shots, bombs, blasts
void paint_enemy(cairo_t* cr, const PaintCut& c);   // enemies of every stage
void paint_player(cairo_t* cr, const PaintCut& c);  // ship sets, companion, pods, ghost
void paint_hud(cairo_t* cr, const PaintCut& c);     // labels, hud, sparks, items, font, panel, captions
void paint_portrait(cairo_t* cr, const PaintCut& c);  // portraits, faces, costumes, bubbles, win pictures
void paint_dialogue(cairo_t* cr, const PaintCut& c);
void paint_backdrop(cairo_t* cr, const PaintCut& c);  // strips, floor tiles, scenery, boss backdrops
void paint_scene(cairo_t* cr, const PaintCut& c);     // front-end pictures

// Each stage's own sheets (the files only that stage's cut table names) go to that stage's
// painter, in tools/assetgen/pictures/stageN/; anything it does not paint itself it hands back to
// the topical painters above through paint_topical.
void paint_topical(cairo_t* cr, const PaintCut& c);
int stage_owning(const char* file);  // 1..6, or 0 for files shared by several stages or none
void paint_stage1(cairo_t* cr, const PaintCut& c);
void paint_stage2(cairo_t* cr, const PaintCut& c);
void paint_stage3(cairo_t* cr, const PaintCut& c);
void paint_stage4(cairo_t* cr, const PaintCut& c);
void paint_stage5(cairo_t* cr, const PaintCut& c);
void paint_stage6(cairo_t* cr, const PaintCut& c);

// The game's application icon at size × size pixels: the courier ship in a badge.
void paint_ship_emblem(cairo_t* cr, double size);

// A visible stand-in for anything without a painter yet: a framed box with its name.
void paint_placeholder(cairo_t* cr, const PaintCut& c);

}  // namespace tav::assetgen
