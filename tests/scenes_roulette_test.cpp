// The roulette: its windows' places for one and two items, the spin and reveal timing, confirm
// skips, and nothing at all outside normal play.
#include "scenes/scenes.h"
#include "scenes_fixture.h"
#include "services/input.h"
#include "services/run_state.h"

namespace tav {
namespace {

constexpr const char* window = "data/ruletCur.bmp";
constexpr const char* labels = "data/ruletMoji.dds";

class Roulette : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    play_mode = Normal;
    fire_latch = 0;
  }
  std::vector<int> window_xs(std::size_t frame) const {
    std::vector<int> xs;
    for (auto [x, y] : drawn(frame, window)) {
      EXPECT_EQ(y, 201);
      xs.push_back(x);
    }
    return xs;
  }
  // The frame that first showed the won items' labels.
  long first_reveal() const {
    for (std::size_t f = 0; f < frames.size(); ++f)
      if (!drawn(f, labels).empty()) return static_cast<long>(f);
    return -1;
  }
};

TEST_F(Roulette, WindowsSitAtTheirLeftEdgesForOneOrTwoItems) {
  struct Case { std::array<std::int16_t, 2> won; std::vector<int> xs; };
  const Case cases[] = {
      {{9, -1}, {285}},
      {{-1, 14}, {285}},
      {{4, 19}, {203, 367}},
  };
  for (const Case& c : cases) {
    frames.clear();
    costume_new = c.won;
    run_roulette();
    EXPECT_EQ(window_xs(1), c.xs);    // spinning
    EXPECT_EQ(window_xs(200), c.xs);  // revealed
    EXPECT_EQ(costume_new, (std::array<std::int16_t, 2>{-1, -1}));
  }
}

TEST_F(Roulette, RevealShowsTheItemAndItsLabelsInPlace) {
  costume_new = {14, -1};  // row 3, column 2
  run_roulette();
  std::vector<std::array<int, 3>> items;  // item, x, y
  for (const auto& c : frames[200])
    if (costume_drawn_item(c) >= 0) items.push_back({costume_drawn_item(c), c.x, c.y});
  EXPECT_EQ(items, (std::vector<std::array<int, 3>>{{14, 285 + 8, 201 - 17}}));  // column 2 sits 17 higher
  EXPECT_EQ(drawn(200, labels), (std::vector<std::pair<int, int>>{{274, 285}, {274, 314}}));
  EXPECT_EQ(drawn(200, "data/rulet.dds"), (std::vector<std::pair<int, int>>{{150, 132}}));
}

TEST_F(Roulette, TimingAndConfirmSkips) {
  struct Case { int press_at; long reveal; std::size_t frames; };
  const Case cases[] = {
      {-1, 121, 241},   // spin 120 frames, reveal 120 more
      {30, 121, 241},   // too early in the spin: ignored
      {50, 52, 172},    // during frames 41..118 it jumps to the end of the spin
      {130, 121, 241},  // early in the reveal: ignored
      {200, 121, 200},  // late in the reveal: ends the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press_at);
    frames.clear();
    keys.clear();
    fire_latch = 0;
    if (c.press_at >= 0) {
      wait(c.press_at);
      tap(input_button1);
    }
    costume_new = {5, -1};
    run_roulette();
    EXPECT_EQ(first_reveal(), c.reveal);
    EXPECT_EQ(frames.size(), c.frames);
  }
}

TEST_F(Roulette, HeldConfirmActsOnlyAfterARelease) {
  hold(input_button1, 220);  // held from the stage's last frame
  costume_new = {5, -1};
  fire_latch = 1;
  run_roulette();
  EXPECT_EQ(frames.size(), 241u);
}

TEST_F(Roulette, NothingOutsideNormalPlay) {
  for (int mode : {Replay, Practice, Demo}) {
    play_mode = mode;
    costume_new = {5, 6};
    run_roulette();
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(costume_new, (std::array<std::int16_t, 2>{-1, -1}));
  }
  play_mode = Normal;
  run_roulette();  // nothing won
  EXPECT_TRUE(frames.empty());
}

TEST_F(Roulette, EscapeAsksTheShellToEnd) {
  wait(10);
  then_escape();
  costume_new = {5, -1};
  run_roulette();
  EXPECT_EQ(escape_request, 1);
  EXPECT_EQ(frames.size(), 10u);
}

}  // namespace
}  // namespace tav
