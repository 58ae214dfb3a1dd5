// The in-stage drawing pass, checked through the headless draw log: layer order, the curtain, the
// boss gauge and timer, shield tint, the panel, the banner, the warp views, and the stage-flow
// steps that live in the drawing (scroll speeds, the warp flash, clear_count and the tally bonus).
#include <algorithm>
#include <numbers>

#include "objects/effects.h"
#include "platform/platform.h"
#include "present/draw_steps.h"
#include "present_fixture.h"
#include "player/player.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {
namespace {

using headless::Call;

// Each test sets globals on top of SetUp's defaults, runs draw_stage once or a few times, and
// reads back the headless draw log. Every image handle maps back to its own table slot, so a test
// can check which entry was drawn, where, in what order and with what tint, blend or scale.
// has_box reports whether any logged rectangle has exactly the given top-left and bottom-right
// corners. Several tests also check state that a frame changes: scroll speeds, flash level, warp
// trigger, clear_count, score, practice limit and label lifetimes. Values that SetUp does not set,
// such as boss_signal, score_tint and far_layer_pos, are put back at the end of the tests that
// change them.
bool has_box(const std::vector<Call>& boxes, int x1, int y1, int x2, int y2) {
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const Call& c) { return c.x == x1 && c.y == y1 && c.x2 == x2 && c.y2 == y2; });
}

// Puts one object in every list and checks that the first draw from each table comes later in the
// log than the first draw from the table before it. The shield level, owned costume and near
// bullet set below make the hud, costume and spark layers appear.
TEST_F(PresentTest, LayersArePaintedBackToFront) {
  add(bosses, 2);
  add(ground_objects, 1);
  add(items, 0).anim_frame = 3;
  add(enemies, 1);
  add(effects, 5);
  add(popups, 10).state = 0;  // labels keep state 0
  add(child_bullets, 3);
  add(bullets, 4);
  add(bombs, 1);
  shots[0] = Shot{.state = shot_flying, .kind = 0};
  player_state.shield_level = 2;
  progress.costume_owned[0] = 1;
  run_state.nearest_bullet_px = 60;
  frame();
  const ImageTable order[] = {ImageTable::background_strip, ImageTable::boss, ImageTable::ground,
                              ImageTable::item, ImageTable::enemy, ImageTable::effect,
                              ImageTable::label, ImageTable::companion, ImageTable::shot,
                              ImageTable::ship, ImageTable::pod, ImageTable::spark,
                              ImageTable::hud, ImageTable::bullet, ImageTable::bomb,
                              ImageTable::picture, ImageTable::costume};
  int previous = -1;
  for (ImageTable table : order) {
    const int at = first_draw_of(table);
    ASSERT_GE(at, 0) << "table " << static_cast<int>(table) << " not drawn";
    EXPECT_GT(at, previous) << "table " << static_cast<int>(table) << " out of order";
    previous = at;
  }
  // The bullet table serves both bullet lists, so the child bullet of kind 3 must be logged before
  // the bullet of kind 4.
  const auto bullet_draws = drawn(ImageTable::bullet);
  ASSERT_EQ(bullet_draws.size(), 2u);
  EXPECT_EQ(name_of(bullet_draws[0]).index, 3) << "child bullets go under the others";
}

// Only nonzero part_image entries draw an extra sprite. The boss's two parts come from the
// boss_part table, and the gunship's extra comes from its own enemy table row.
TEST_F(PresentTest, ExtraSpritesFollowTheirBodyFromTheirOwnRows) {
  GameObject& boss = add(bosses, 2, 10, 20);
  boss.angle = 256;
  boss.part_image = {2, 0, 3, 0};
  boss.part_frame = {5, 0, 1, 0};
  boss.part_x = {-30 * 1024, 0, 40 * 1024, 0};
  boss.part_y = {8 * 1024, 0, 0, 0};
  boss.part_angle = {512, 0, 256, 0};
  GameObject& gunship = add(enemies, 16, -50, 0);
  gunship.part_image[1] = 16;
  gunship.part_frame[1] = 2;
  frame();
  const auto parts = drawn(ImageTable::boss_part);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(name_of(parts[0]).index, 2);
  EXPECT_EQ(name_of(parts[0]).frame, 5);
  // The offsets are added without being turned by the body's angle: 240 + 10 - 30 = 220 and 240 +
  // 20 + 8 = 268. The second part lands 70 pixels further right, at 290.
  EXPECT_EQ(parts[0].x, 220);
  EXPECT_EQ(parts[0].y, 268);
  EXPECT_NEAR(parts[0].angle, std::numbers::pi / 2, 1e-9);
  EXPECT_EQ(parts[1].x, 290);
  // The body has angle 256, yet it is expected to be drawn unrotated.
  EXPECT_EQ(drawn(ImageTable::boss).at(0).angle, 0.0) << "bodies are stored facing down";
  // The gunship's extra sprite is logged from the enemy table, so that table shows the body and
  // the row-16 extra, not a boss_part draw.
  const auto enemy_draws = drawn(ImageTable::enemy);
  ASSERT_EQ(enemy_draws.size(), 2u);
  EXPECT_EQ(name_of(enemy_draws[1]).index, 16);
  EXPECT_EQ(name_of(enemy_draws[1]).frame, 10);
}

TEST_F(PresentTest, GroundObjectsGoUnderTheBossesOnStage4AndInStage2sSignal) {
  struct Case { int stage, signal; bool ground_first; };
  // Only stage 4, and stage 2 while boss_signal is 1, paint ground objects before bosses. Stage 6
  // ignores the signal.
  const Case cases[] = {{1, 0, false}, {4, 0, true}, {2, 0, false}, {2, 1, true}, {6, 1, false}};
  for (const Case& c : cases) {
    stage = c.stage;
    boss_state.boss_signal = c.signal;
    // Both lists are emptied each pass, so every frame logs exactly one boss and one ground
    // object.
    clear_list(bosses);
    clear_list(ground_objects);
    add(bosses, 2);
    add(ground_objects, 1);
    frame();
    EXPECT_EQ(first_draw_of(ImageTable::ground) < first_draw_of(ImageTable::boss), c.ground_first)
        << "stage " << c.stage << " signal " << c.signal;
  }
  boss_state.boss_signal = 0;
}

TEST_F(PresentTest, CurtainHidesTheFieldThenOpensFromBothSides) {
  struct Case { int frame; int black_boxes; int half_width; bool start_text; };
  // Up to frame 149, one full black box covers the 480-pixel field. From frame 150, two halves
  // shrink by 10 pixels a frame: frame 160 leaves 240 - 10 * 10 = 140 on each side and frame 173
  // leaves 10. At 174 the field is clear.
  const Case cases[] = {{1, 1, 480, true}, {149, 1, 480, true}, {150, 2, 240, false},
                        {160, 2, 140, false}, {173, 2, 10, false}, {174, 0, 0, false}};
  for (const Case& c : cases) {
    player_state.stage_frame = c.frame;
    frame();
    std::vector<Call> field_boxes;
    // Boxes that span the full field height and start left of the panel at x 480 are taken to be
    // the curtain's.
    for (const Call& b : boxes())
      if (b.y == 0 && b.y2 == 480 && b.x < 480) field_boxes.push_back(b);
    ASSERT_EQ(static_cast<int>(field_boxes.size()), c.black_boxes) << "frame " << c.frame;
    if (c.black_boxes == 1) {
      EXPECT_TRUE(has_box(field_boxes, 0, 0, 480, 480));
      EXPECT_EQ(static_cast<std::uint32_t>(field_boxes[0].handle), MakeColour(1, 1, 1));
    } else if (c.black_boxes == 2) {
      EXPECT_TRUE(has_box(field_boxes, 0, 0, c.half_width, 480)) << "frame " << c.frame;
      EXPECT_TRUE(has_box(field_boxes, 480 - c.half_width, 0, 480, 480)) << "frame " << c.frame;
    }
    // The start text is recognised by an 'S' glyph at x 210; in these cases it appears only while
    // the curtain is fully closed.
    const auto s_glyphs = drawn(ImageTable::font, 'S');
    EXPECT_EQ(!s_glyphs.empty() && s_glyphs[0].x == 210, c.start_text) << "frame " << c.frame;
  }
}

TEST_F(PresentTest, BossGaugeLengthFollowsTheHitPointsLeft) {
  struct Case { int hp0, hp1, max0, max1, phase; int bar_end; bool drawn; };
  // The bar fills 400 pixels from x 5 by the sum of both hit point counters over the sum of both
  // maxima. For example, (300 + 200) / (600 + 400) of 400 is 200 pixels, so the bar ends at 205.
  const Case cases[] = {
      {1000, 0, 1000, 0, 1, 405, true},   // full: 400 pixels from x 5
      {300, 200, 600, 400, 1, 205, true},  // both counters add up
      {1, 0, 1000, 0, 1, 6, true},         // a sliver while any hit points remain
      {0, 0, 1000, 0, 1, -1, true},        // empty: only the frame
      {500, 0, 1000, 0, 10, -1, false},    // no fight
      {0, 0, 0, 0, 1, -1, false},          // nothing to measure
      {2000000, 0, 4000000, 0, 1, 205, true},  // big numbers do not overflow
  };
  for (const Case& c : cases) {
    boss_state.gauge_hp = {c.hp0, c.hp1};
    boss_state.gauge_hp_max = {c.max0, c.max1};
    enemy_field.boss_phase = c.phase;
    frame();
    const auto all = boxes();
    // The frame box from (3, 2) to (407, 13) is drawn when a fight is on and a maximum exists,
    // even at zero hit points.
    EXPECT_EQ(has_box(all, 3, 2, 407, 13), c.drawn) << c.hp0 << "/" << c.max0;
    // Any box starting at (5, 4) counts as the bar, so its absence is checked for the empty and
    // fight-free cases.
    const bool bar = std::any_of(all.begin(), all.end(), [](const Call& b) { return b.x == 5 && b.y == 4; });
    EXPECT_EQ(bar, c.bar_end > 0) << c.hp0 << "/" << c.max0;
    if (c.bar_end > 0) {
      EXPECT_TRUE(has_box(all, 5, 4, c.bar_end, 11)) << c.hp0 << "/" << c.max0;
    }
  }
}

TEST_F(PresentTest, BossTimerShowsSecondsLeftRoundedUp) {
  struct Case { int time, total; bool shown; int tens, units; };
  // The cases expect 2350 to read 24 and 99 to read 01, so any remainder rounds up. While
  // boss_time still equals boss_time_total, no timer is drawn.
  const Case cases[] = {{2350, 6000, true, 2, 4}, {0, 6000, true, 0, 0}, {99, 6000, true, 0, 1},
                        {6000, 6000, false, 0, 0}};
  for (const Case& c : cases) {
    enemy_field.boss_time = c.time;
    enemy_field.boss_time_total = c.total;
    frame();
    const auto timer = drawn(ImageTable::label, label_timer);
    ASSERT_EQ(timer.size(), c.shown ? 1u : 0u) << c.time;
    if (!c.shown) continue;
    EXPECT_EQ(timer[0].x, 429);
    std::vector<Call> digits;
    for (const Call& d : drawn(ImageTable::label))
      if (d.op == "DrawImageRotated" && d.y == 7 && (d.x == 460 || d.x == 472)) digits.push_back(d);
    ASSERT_EQ(digits.size(), 2u) << c.time;
    EXPECT_EQ(name_of(digits[0]).index, label_digit_first + c.tens) << c.time;
    EXPECT_EQ(name_of(digits[1]).index, label_digit_first + c.units) << c.time;
  }
}

TEST_F(PresentTest, ShieldIsRedAtOneCyanAboveAndMarkedFullAtThree) {
  struct Case { int level; int draws; int r, g, b; int cells; bool full_mark; };
  // Level 1 tints red, levels 2 and 3 cyan. Each nonzero level draws the shield four times,
  // additively at 125, and fills one panel cell per level up to two. Only level 3 adds the times
  // mark at (487, 216).
  const Case cases[] = {{0, 0, 0, 0, 0, 0, false}, {1, 4, 255, 0, 0, 1, false},
                        {2, 4, 0, 255, 255, 2, false}, {3, 4, 0, 255, 255, 2, true}};
  for (const Case& c : cases) {
    player_state.shield_level = c.level;
    frame();
    const auto shield = drawn(ImageTable::hud, hud_shield);
    ASSERT_EQ(static_cast<int>(shield.size()), c.draws) << "level " << c.level;
    for (const Call& s : shield) {
      EXPECT_EQ(std::tie(s.r, s.g, s.b), std::tie(c.r, c.g, c.b)) << "level " << c.level;
      EXPECT_EQ(s.blend, blend_add);
      EXPECT_EQ(s.blend_amount, 125);
    }
    const auto all = boxes();
    // Two fixed cells in the panel; adding the booleans gives 0, 1 or 2.
    const int cells = has_box(all, 496, 219, 557, 227) + has_box(all, 565, 219, 626, 227);
    EXPECT_EQ(cells, c.cells) << "level " << c.level;
    const auto mark = drawn(ImageTable::label, label_times);
    EXPECT_EQ(!mark.empty() && mark[0].x == 487 && mark[0].y == 216, c.full_mark) << "level " << c.level;
  }
}

TEST_F(PresentTest, ShieldTurnsFourWaysWithThePlayerFrame) {
  player_state.shield_level = 1;
  player_state.player_frame = 5;  // r = 80
  frame();
  const auto shield = drawn(ImageTable::hud, hud_shield);
  ASSERT_EQ(shield.size(), 4u);
  // The four angles are r, r + 256, 1023 - r and 1023 - r + 256 in 1024ths of a turn, so r = 80
  // gives 80, 336, 943 and 1199.
  const int expected[] = {80, 336, 943, 1199};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(shield[i].angle, expected[i] * 2 * std::numbers::pi / 1024, 1e-9);
}

TEST_F(PresentTest, PanelShowsScoresStockAndWarpGauge) {
  struct Case { int gauge, bar_end; int lives, stock; };
  // The warp bar starts at x 496 and reaches 130 pixels at a full gauge of 400: 200 ends at 561,
  // and 3 truncates to no width. The stock shown is lives minus one, never below zero.
  const Case cases[] = {{400, 626, 3, 2}, {3, 496, 1, 0}, {200, 561, 0, 0}};
  for (const Case& c : cases) {
    player_state.warp_gauge = c.gauge;
    lives = c.lives;
    progress.high_score[1] = 5;
    player_state.player_score = 7;
    frame();
    EXPECT_TRUE(has_box(boxes(), 496, 267, c.bar_end, 275)) << "gauge " << c.gauge;
    const auto panel = drawn(ImageTable::picture, picture_panel);
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].x, 480);
    EXPECT_EQ(panel[0].y, 0);
    std::map<int, int> digit_at_row;  // y - 1 of each number's last digit at x 618
    for (const Call& d : drawn(ImageTable::label))
      if (d.x == 618) digit_at_row[d.y] = name_of(d).index - label_digit_first;
    // With difficulty 1 from SetUp, row 75 shows high_score[1], row 120 the score and row 387 the
    // stock.
    EXPECT_EQ(digit_at_row[75], 5);
    EXPECT_EQ(digit_at_row[120], 7);
    EXPECT_EQ(digit_at_row[387], c.stock) << "lives " << c.lives;
  }
}

TEST_F(PresentTest, ScoreIsTintedAndEverythingElseIsNot) {
  // Only the score's last digit at (618, 120) takes score_tint's zero green; every other label
  // digit keeps green 255.
  score_tint = {255, 0, 255};
  player_state.player_score = 3;
  frame();
  for (const Call& d : drawn(ImageTable::label)) {
    const bool score_digit = d.x == 618 && d.y == 120;
    EXPECT_EQ(d.r, 255);
    EXPECT_EQ(d.g, score_digit ? 0 : 255);
    EXPECT_EQ(d.b, 255);
  }
  // score_tint is not set by SetUp, so white is restored for later tests.
  score_tint = {255, 255, 255};
}

TEST_F(PresentTest, ExtraLifeBannerRisesRestsAndParks) {
  // Starting from 482, the banner is first drawn at y 478 and climbs to 383. It rests there for 11
  // frames, then sets extend_banner_pos to 483, where nothing is drawn. The loop stops at 483 or
  // after 40 frames.
  extend_banner_pos = 482;
  std::vector<int> ys;
  for (int i = 0; i < 40 && extend_banner_pos != 483; ++i) {
    frame();
    for (const Call& b : drawn(ImageTable::label, label_extend_banner)) ys.push_back(b.y);
  }
  ASSERT_FALSE(ys.empty());
  EXPECT_EQ(ys.front(), 478);
  EXPECT_EQ(ys.back(), 383);
  EXPECT_EQ(std::count(ys.begin(), ys.end(), 383), 11);  // the rest at the top
  EXPECT_EQ(extend_banner_pos, 483);
  frame();
  EXPECT_TRUE(drawn(ImageTable::label, label_extend_banner).empty());
}

TEST_F(PresentTest, FrozenWorldShowsShadeGhostAndFrozenShipButNoShots) {
  // A running warp_timer freezes the field: flying shots are not drawn, a shade with alpha 96
  // covers the field and the ship uses an entry from 28 up. The ghost circle sits at the ghost's
  // position plus 240 on each axis: 10 + 240 and -20 + 240.
  player_state.warp_timer = 50;
  player_state.warp_gauge = 160;
  ghost_x = 10 * 1024;
  ghost_y = -20 * 1024;
  shots[0] = Shot{.state = shot_flying, .kind = 0};
  frame();
  EXPECT_TRUE(drawn(ImageTable::shot).empty());
  const auto shade = boxes();
  EXPECT_TRUE(std::any_of(shade.begin(), shade.end(), [](const Call& b) {
    return b.x == 0 && b.x2 == 480 && b.y2 == 480 && b.blend == blend_alpha && b.blend_amount == 96;
  }));
  const auto ship_draw = drawn(ImageTable::ship);
  ASSERT_EQ(ship_draw.size(), 1u);
  EXPECT_GE(name_of(ship_draw[0]).index, 28);
  const auto circle = drawn(ImageTable::hud, hud_ghost_circle_a);
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0].x, 250);
  EXPECT_EQ(circle[0].y, 220);
  EXPECT_DOUBLE_EQ(circle[0].scale, 0.5);  // it shrinks with the gauge
  // The ghost picture itself is expected at scale 1.5.
  EXPECT_EQ(drawn(ImageTable::ghost).at(0).scale, 1.5);
}

TEST_F(PresentTest, ShipPictureFollowsBankFireAndWeapon) {
  struct Case { int bank, fire, weapon0, frame; ImageTable set; int entry; };
  // Bank, fire hold and stage frame pick the entry. Weapon 18 or 19 in slot 0 switches to the
  // ship_gold table. In every case the sprite's x is the ship's pixel x minus 26.
  const Case cases[] = {
      {0, 0, 1, 400, ImageTable::ship, 12},       {-18, 0, 1, 400, ImageTable::ship, 0},
      {-12, 0, 1, 402, ImageTable::ship, 5},      {18, 5, 1, 400, ImageTable::ship, 26},
      {6, 0, 18, 400, ImageTable::ship_gold, 16}, {11, 3, 19, 403, ImageTable::ship_gold, 19},
  };
  for (const Case& c : cases) {
    bank = c.bank;
    player_state.fire_hold = c.fire;
    player_state.weapon[0] = c.weapon0;
    player_state.stage_frame = c.frame;
    player_state.invulnerable_timer = 0;
    frame();
    const auto ship_draw = drawn(c.set);
    ASSERT_EQ(ship_draw.size(), 1u) << "bank " << c.bank;
    EXPECT_EQ(name_of(ship_draw[0]).index, c.entry) << "bank " << c.bank;
    EXPECT_EQ(ship_draw[0].x, draw::px(ship().x) - 26);
  }
}

TEST_F(PresentTest, FlyingShotsAnimateAfterTheirFirstDrawnFrame) {
  // A flying shot is drawn with its current frame and then advances, so the first frame shows 0
  // and leaves frame at 1, and the next shows 1. The area shot is drawn only on even ages,
  // additively, at scale 2 for size 20.
  shots[5] = Shot{.state = shot_flying, .kind = 0, .angle = 768, .frame = 0, .size = 10};
  shots[6] = Shot{.state = shot_area, .age = 1, .kind = 7, .size = 20};  // odd age: hidden this frame
  frame();
  const auto drawn_shots = drawn(ImageTable::shot);
  ASSERT_EQ(drawn_shots.size(), 1u);
  EXPECT_EQ(name_of(drawn_shots[0]).frame, 0);
  EXPECT_EQ(shots[5].frame, 1);
  shots[6].age = 2;
  frame();
  const auto second = drawn(ImageTable::shot);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(name_of(second[0]).frame, 1);
  EXPECT_EQ(second[1].blend, blend_add);
  EXPECT_DOUBLE_EQ(second[1].scale, 2.0);
}

TEST_F(PresentTest, ScrollSpeedsAreForcedEveryFrameOrOnlyAtTheStart) {
  struct Case { int stage, frame; bool forced; };
  // Stages 1, 3, 4 and 6 force 1024, 512 and 682 at any frame. Stage 2 does so through frame 150
  // only, and stage 5 does at frame 100 but not at 5000.
  const Case cases[] = {{1, 5000, true}, {3, 5000, true}, {4, 5000, true}, {6, 5000, true},
                        {2, 150, true},  {2, 151, false}, {5, 100, true},  {5, 5000, false}};
  for (const Case& c : cases) {
    stage = c.stage;
    player_state.stage_frame = c.frame;
    // Setting all three speeds to 7 shows whether the frame overwrote them.
    stage_clock.scroll_speed = stage_clock.layer_speed = stage_clock.ground_speed = 7;
    frame();
    if (c.forced)
      EXPECT_EQ((std::array{stage_clock.scroll_speed, stage_clock.layer_speed, stage_clock.ground_speed}), (std::array{1024, 512, 682}))
          << "stage " << c.stage << " frame " << c.frame;
    else
      EXPECT_EQ(stage_clock.scroll_speed, 7) << "stage " << c.stage << " frame " << c.frame;
  }
}

TEST_F(PresentTest, BackgroundStacksStripsByTheMapAndRepeatsTheTop) {
  struct Case { int far_pos; int bottom_strip; int bottom_y; };
  // The bottom row k = 0 shows map entry far_pos / 120 (wrapped into 20..23 past the end).
  const Case cases[] = {{0, 0, 360}, {130, 1, 370}, {120 * 23, 15, 360}, {120 * 24, 12, 360}, {120 * 30, 14, 360}};
  for (const Case& c : cases) {
    stage_clock.far_layer_pos = c.far_pos;
    frame();
    const auto strips = drawn(ImageTable::background_strip);
    ASSERT_FALSE(strips.empty());
    EXPECT_EQ(name_of(strips[0]).index, c.bottom_strip) << "far " << c.far_pos;
    EXPECT_EQ(strips[0].y, c.bottom_y) << "far " << c.far_pos;
    EXPECT_EQ(stage_clock.scroll_speed, 1024) << "the map's end is never reached";
  }
  // far_layer_pos is not set by SetUp, so it is left at zero for later tests.
  stage_clock.far_layer_pos = 0;
}

TEST_F(PresentTest, BossBackdropReplacesTheBackgroundAndStartsTheBossMusic) {
  // At backdrop_level 300 the backdrop replaces the strips, music_playing goes from 0 to 2, and
  // the approach picture is drawn at alpha 211.
  backdrop_level = 300;
  sound_state.music_playing = 0;
  frame();
  EXPECT_TRUE(drawn(ImageTable::background_strip).empty());
  EXPECT_FALSE(drawn(ImageTable::picture, picture_boss_backdrop).empty());
  EXPECT_EQ(sound_state.music_playing, 2);
  const auto approach = drawn(ImageTable::picture, picture_boss_approach);
  ASSERT_EQ(approach.size(), 1u);
  EXPECT_EQ(approach[0].blend_amount, 211);  // fading out over the backdrop
}

TEST_F(PresentTest, WarpEndMakesOneFlashAndOneSound) {
  set_sound_cooldowns();
  // warp_trigger 15 ends a warp in this frame: the trigger drops to 0, one warp flash effect is
  // appended and sound 36's cooldown is set. The second frame adds no effect because the trigger
  // is already 0.
  player_state.warp_trigger = 15;
  player_state.warp_from_x = 1024;
  player_state.warp_from_y = 2048;
  frame();
  EXPECT_EQ(player_state.warp_trigger, 0);
  ASSERT_EQ(list_length(effects), 1);
  EXPECT_EQ(effects.first->kind, effect_warp_flash);
  EXPECT_GT(sound_state.sound_cooldown[36], 0);
  frame();
  EXPECT_EQ(list_length(effects), 1);
}

TEST_F(PresentTest, FlashFadesByEightAFrame) {
  // flash_level falls by 8 a frame and stops at zero: 20, 12, 4, then 0 rather than -4.
  boss_state.flash_level = 20;
  frame();
  EXPECT_EQ(boss_state.flash_level, 12);
  frame();
  frame();
  EXPECT_EQ(boss_state.flash_level, 0);
}

TEST_F(PresentTest, CutinShowsItsFrameAndVictoryLineWhileSettled) {
  struct Case { int pos; bool drawn; double scale; bool framed; };
  // The expected scales fit (490 - pos) / 400 while sliding in, which gives 0.025 at 480 and 1.0
  // at 90. On the way out they fit (pos + 290) / 380, which gives 290/380 at 0, with 0 at -300 and
  // no draw at 481 or -301. Of these cases, only 90 draws the frame bubble and the face.
  const Case cases[] = {{481, false, 0, false}, {480, true, 0.025, false}, {90, true, 1.0, true},
                        {0, true, 290 / 380.0, false}, {-300, true, 0.0, false}, {-301, false, 0, false}};
  for (const Case& c : cases) {
    boss_state.cutin_pos = c.pos;
    frame();
    const auto win = drawn(ImageTable::stage_picture, stage_win);
    ASSERT_EQ(win.size(), c.drawn ? 1u : 0u) << c.pos;
    if (c.drawn) {
      EXPECT_NEAR(win[0].scale, c.scale, 1e-9) << c.pos;
    }
    EXPECT_EQ(drawn(ImageTable::bubble, bubble_cutin_frame).size(), c.framed ? 1u : 0u) << c.pos;
    const auto face = drawn(ImageTable::dialogue_face);
    EXPECT_EQ(face.size(), c.framed ? 1u : 0u) << c.pos;
  }
}

TEST_F(PresentTest, StageEndCountsWhileTheShipLivesAndPlaysTheJingle) {
  // With boss_phase 0 and the ship alive, a frame adds one to clear_count and starts music 4. A
  // running death_timer holds the count. With boss_time 0, the frame sets music_set to 100 and
  // draws a 'T' glyph.
  enemy_field.boss_phase = 0;
  sound_state.music_playing = 0;
  frame();
  EXPECT_EQ(run_state.clear_count, 1);
  EXPECT_EQ(sound_state.music_playing, 4);
  player_state.death_timer = 5;
  frame();
  EXPECT_EQ(run_state.clear_count, 1);
  player_state.death_timer = 0;
  enemy_field.boss_time = 0;  // timed out: silence instead of the jingle
  frame();
  EXPECT_EQ(sound_state.music_set, 100);
  EXPECT_FALSE(drawn(ImageTable::font, 'T').empty());
}

TEST_F(PresentTest, TallyPaysTheBonusOnceAndRaisesThePracticeLimit) {
  struct Case { const char* name; int stage, boss_time, shield, lives, mode; int score, limit; };
  // Each shield level is worth 40000. Stage 6 adds 120000 per stock life, so 3 lives with 2 in
  // stock add 240000. Time over pays nothing but still raises the limit. Outside Practice,
  // practice_limit[1] goes to 2 after stage 1 and to 6 after stage 6.
  const Case cases[] = {
      {"stage 1", 1, 500, 2, 3, Normal, 80000, 2},
      {"stage 6 adds the stock", 6, 500, 1, 3, Normal, 40000 + 240000, 6},
      {"time over pays nothing", 1, 0, 3, 3, Normal, 0, 2},
      {"practice keeps its limit", 3, 500, 3, 2, Practice, 120000, 1},
  };
  for (const Case& c : cases) {
    stage = c.stage;
    enemy_field.boss_time = c.boss_time;
    player_state.shield_level = c.shield;
    lives = c.lives;
    play_mode = c.mode;
    // Score, limit and count are reset each pass so the cases do not add up.
    player_state.player_score = 0;
    progress.practice_limit[1] = 1;
    // Twenty frames carry the count from 251 to 271, and the score equalling a single bonus shows
    // the payout happened only once within them.
    run_state.clear_count = 251;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(player_state.player_score, c.score) << c.name;
    EXPECT_EQ(progress.practice_limit[1], c.limit) << c.name;
    EXPECT_EQ(run_state.clear_count, 271) << c.name;
    EXPECT_TRUE(drawn(ImageTable::picture).empty()) << c.name << ": only the tally is drawn";
  }
}

TEST_F(PresentTest, TallyRowsShowCountBonusAndProduct) {
  player_state.shield_level = 2;
  // Each number's last digit sits at its field start + 14 * width - 2. The count 2 in a 2-wide
  // field at 140 lands at 166. The 40000 bonus in a 6-wide field at 240 ends at 322 and starts at
  // 266. The 80000 product in a 7-wide field at 380 starts at 420.
  run_state.clear_count = 300;
  frame();
  std::map<int, std::vector<int>> digits_by_x;  // row y 260: digits drawn at y 259
  for (const Call& d : drawn(ImageTable::label))
    if (d.y == 259) digits_by_x[d.x].push_back(name_of(d).index - label_digit_first);
  EXPECT_EQ(digits_by_x[166], std::vector<int>{2});                                // count, 2 digits at 140
  EXPECT_EQ(digits_by_x[240 + 84 - 2], std::vector<int>{0});                       // 40000 ends at 322
  EXPECT_EQ(digits_by_x[240 + 84 - 2 - 56], std::vector<int>{4});                  // and starts at 266
  EXPECT_EQ(digits_by_x[380 + 98 - 2 - 56], std::vector<int>{8});                  // 80000 at 380, 7 digits
  // One '*' at (200, 272) is expected between count and bonus, and no 'K' stock row before stage
  // 6.
  const auto stars = drawn(ImageTable::font, '*');
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0].x, 200);
  EXPECT_EQ(stars[0].y, 272);
  EXPECT_TRUE(drawn(ImageTable::font, 'K').empty()) << "no stock row before stage 6";
}

TEST_F(PresentTest, AvatarLayersTheOwnedCostumeFromTheBack) {
  // Owned costume items are numbered 4k + n. The chosen ones are layered back to front, here 18,
  // then 11, then 4, all at (528, 356).
  progress.costume_owned = {};
  progress.costume_choice = {1, 0, 4, 2};
  for (int item : {4, 18, 11}) progress.costume_owned[static_cast<std::size_t>(item)] = 1;  // 4k+n: 4 = (1, 0), 11 = (2, 3)
  frame();
  std::vector<int> layers;
  for (const Call& c : drawn(ImageTable::costume)) {
    EXPECT_EQ(c.x, 528);
    EXPECT_EQ(c.y, 356);
    layers.push_back(name_of(c).index);
  }
  EXPECT_EQ(layers, (std::vector<int>{18, 11, 4}));
}

TEST_F(PresentTest, DemoMarkerBlinksAndCaptionStays) {
  // The marker is drawn on player_frame 19 and not on 20, while the caption is drawn on both.
  play_mode = Demo;
  player_state.player_frame = 19;
  frame();
  EXPECT_EQ(drawn(ImageTable::picture, picture_demo_marker).size(), 1u);
  EXPECT_EQ(drawn(ImageTable::picture, picture_demo_caption).size(), 1u);
  player_state.player_frame = 20;
  frame();
  EXPECT_TRUE(drawn(ImageTable::picture, picture_demo_marker).empty());
  EXPECT_EQ(drawn(ImageTable::picture, picture_demo_caption).size(), 1u);
}

TEST_F(PresentTest, GrazeRingPulsesFasterAsBulletsComeClose) {
  struct Case { int nearest_px; int frames; int moves; };
  // Each step of the ring moves it by one; at the closest range it moves every frame.
  const Case cases[] = {{640, 8, 0}, {60, 8, 4}, {40, 8, 8}, {0, 8, 8}};
  for (const Case& c : cases) {
    // Each case restarts the ring at its smallest size, growing, so the moves count from the same
    // point.
    ship().part_frame = {0, 1, 0, 0};  // ring at its smallest, growing
    run_state.nearest_bullet_px = c.nearest_px;
    int moves = 0;
    for (int i = 0; i < c.frames; ++i) {
      player_state.stage_frame = 400 + i;
      player_state.invulnerable_timer = 0;
      const int before = ship().part_frame[0];
      frame();
      moves += ship().part_frame[0] != before;
    }
    EXPECT_EQ(moves, c.moves) << "nearest " << c.nearest_px;
    EXPECT_EQ(drawn(ImageTable::spark).empty(), c.nearest_px >= 120) << "nearest " << c.nearest_px;
  }
}

TEST_F(PresentTest, LabelsLiveTheirTimeAndBlinkWhileSceneryFalls) {
  struct Case { int kind; int frames_alive; };
  // Kinds 10 and 44 stay 60 updates and kinds 45 and 55 stay 100 before update_labels removes
  // them. The 500 cap stops a label that never expires.
  const Case cases[] = {{10, 60}, {44, 60}, {45, 100}, {55, 100}};
  for (const Case& c : cases) {
    clear_list(popups);
    GameObject& label = add(popups, c.kind);
    label.state = 0;
    int frames = 0;
    while (popups.first != nullptr && frames < 500) {
      update_labels(popups);
      // Counts only the updates after which the label is still listed.
      frames += popups.first != nullptr;
    }
    EXPECT_EQ(frames, c.frames_alive) << "kind " << c.kind;
  }
  clear_list(popups);
  GameObject& blink = add(popups, 2);
  std::vector<int> kinds;
  for (int i = 0; i < 9; ++i) {
    update_labels(popups);
    kinds.push_back(blink.kind);
  }
  // Kind 2 changes in place to 3 after three updates, holds for four, then turns back to 2.
  EXPECT_EQ(kinds, (std::vector<int>{2, 2, 2, 3, 3, 3, 3, 2, 2}));

  struct Fall { int kind, speed; };
  // Each update lowers scenery by a speed that depends on kind: 1024, one pixel, for kind 101, up
  // to 3584 for 107. Kind 120 does not move.
  for (Fall f : {Fall{101, 1024}, Fall{104, 1280}, Fall{106, 1536}, Fall{107, 3584}, Fall{120, 0}}) {
    clear_list(scenery);
    GameObject& piece = add(scenery, f.kind, 0, -480);
    update_labels(scenery);
    EXPECT_EQ(piece.y, -480 * 1024 + f.speed) << "kind " << f.kind;
  }
  clear_list(scenery);
  // 245760 is 240 pixels in fixed point. One fall of 3584 puts the piece exactly on the edge,
  // where it is kept, and the next fall removes it.
  add(scenery, 107).y = 245760 - 3584;
  update_labels(scenery);
  EXPECT_EQ(list_length(scenery), 1) << "exactly at the edge it stays";
  update_labels(scenery);
  EXPECT_EQ(list_length(scenery), 0);
}

TEST_F(PresentTest, HitMarkBlinksInItsLastTwentyFrames) {
  GameObject& mark = add(popups, label_hit_mark, -99, -49);
  mark.state = 0;
  int shown = 0;
  // Ages 78 to 83 are set one frame each, and only the number of frames with a draw is compared.
  for (int age = 78; age < 84; ++age) {
    mark.age = age;
    frame();
    shown += !drawn(ImageTable::label, label_hit_mark).empty();
  }
  EXPECT_EQ(shown, 4);  // 78, 79, 80, 82
}

}  // namespace
}  // namespace tav
