// Going from room to room by the coin panel's two lists, again and again.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/host.h"
#include "engine/renderer.h"
#include "playthrough/player.h"
#include "shell/game_state.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count, since it keeps the heap itself. Its header comes with some compilers and not others.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace playthrough {
namespace {

constexpr int kChanges = 50;
// The first changes fill the caches that the rest reuse.
constexpr int kWarmUp = 10;
constexpr std::size_t kKilobyte = 1024;
// What a room holds has settled when it changes by less than this in so many frames in a row.
constexpr std::size_t kSameHeap = 64 * kKilobyte;
constexpr int kSettledFrames = 20;
constexpr int kMostFrames = 600;

// The bytes that are allocated now. The resident size would also count what has been freed but not handed back, and
// wanders by megabytes.
std::size_t held_bytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

std::vector<int> rooms() {
  std::vector<int> levels;
  for (const auto& [level, script] : scripts()) levels.push_back(level);
  return levels;
}

class RoomChanges : public testing::Test {
 protected:
  // Takes the coin panel's game button to the play area, or its level button to the pop-up, and there taps the room.
  // Returns whether the room opened.
  bool change_to(int level, bool by_play_area) {
    const Sprite* way = find(by_play_area ? "game_button_fiuitqev.png" : "lvl_scrn_btn.png");
    if (way == nullptr) return false;
    game_.tap(way->screen_box().centre());
    const std::string list = by_play_area ? "PlayArea_NewScreen" : "Exit_PopUp_Ad_View_New";
    if (!game_.wait_until([&] { return scene_name() == list; }, 2)) return false;
    game_.wait(1);
    const std::string button = "kitchen_filnaqev_" + std::to_string(level) + ".png";
    // The least played come first, so the room may lie further down the list.
    for (int drags = 0; drags < 6 && scene_name() == list; ++drags) {
      if (const Sprite* found = find(button)) game_.tap(found->screen_box().centre());
      if (game_.wait_until([&] { return scene_name() != list; }, 1)) break;
      const Vec2 middle = find(button, {.unseen = true})->screen_box().centre();
      game_.drag({middle.x, 200}, {middle.x, 400});
      game_.wait(1);
    }
    return game_.wait_until([&] { return LEVEL_NO == level && find("nxt_btn.png", {.unseen = true}) != nullptr; }, 5);
  }

  // Lets the room get going, and draws whole frames of it, so that its pictures are decoded and handed to the GL. A
  // picture waits in memory from its decoding to its upload, and only a little is uploaded a frame: so frames go on
  // until what is held stays the same for a while.
  void look_around() {
    for (int frame = 0; frame < 10; ++frame) draw_after(0.5);
    std::size_t held = held_bytes();
    for (int same = 0, frame = 0; same < kSettledFrames && frame < kMostFrames; ++frame) {
      draw_after(kStepSeconds);
      const std::size_t now = held_bytes();
      same = std::max(now, held) - std::min(now, held) < kSameHeap ? same + 1 : 0;
      held = now;
    }
  }

  void draw_after(Seconds time) {
    game_.wait(time);
    host::draw();
    renderer::finish();
  }

  Driver game_{{.draws = true}};
};

TEST_F(RoomChanges, FiftyThroughBothListsLeaveMemoryFlat) {
  const std::vector<int> levels = rooms();
  ASSERT_FALSE(levels.empty());
  game_.open_level(levels.front());
  look_around();
  // What each room holds on its first visit after the warm-up, and at least on its later ones, for each way in: the
  // list that it was chosen from keeps a few of its pictures until the next change.
  std::map<std::pair<int, bool>, std::size_t> settled;
  std::map<std::pair<int, bool>, std::size_t> least_later;
  for (int change = 1; change <= kChanges; ++change) {
    const int level = levels[change % levels.size()];
    const bool by_play_area = change % 2 == 1;
    ASSERT_TRUE(change_to(level, by_play_area))
        << "change " << change << " to level " << level << (by_play_area ? " by the play area" : " by the pop-up");
    EXPECT_EQ(director().scene_count(), 1U);
    look_around();
    EXPECT_EQ(game_.traced("missing", "name"), std::vector<std::string>{});
    // What the driver has heard is not the game's to hold.
    game_.forget();
    if (change <= kWarmUp) continue;
    const std::pair visit{level, by_play_area};
    const std::size_t held = held_bytes();
    if (settled.try_emplace(visit, held).second) continue;
    // A picture still being decoded on a slow run can weigh on one visit; what leaks weighs on every later one.
    const auto [least, added] = least_later.try_emplace(visit, held);
    if (!added) least->second = std::min(least->second, held);
  }
  ASSERT_FALSE(least_later.empty());
  for (const auto& [visit, bytes] : least_later) {
    EXPECT_LT(bytes, settled[visit] + 1024 * kKilobyte)
        << "level " << visit.first << " by the " << (visit.second ? "play area" : "pop-up") << " from "
        << settled[visit] / kKilobyte << " to at least " << bytes / kKilobyte << " kB";
  }
}

}  // namespace
}  // namespace playthrough
