/*
 * Builds option sets by value for rooms to start from. Each call returns a fresh set, so a room
 * can change its own without affecting another room's. A field that is not named here keeps the
 * default of its struct, so a change to such a default reaches these styles too. The strings are
 * moved in, and `coin_pointer` is handed on as it comes, with nothing read or written through it
 * here. No state is shared and the calls need no order.
 */
#include "rooms/kit/styles.h"

namespace {

// With the default fade of 0.5 s and this hold, FlashScreen changes the view 0.7 s after its delay
// and is clear again at 1.2 s.
WhiteFlashOptions silent_flash() { return {.image = "Varne_White_Screen.png", .scale = 2, .z = 1000, .hold = 0.2}; }

}  // namespace

RoomStyle zooming_style(std::string background, coin_panal** coin_pointer) {
  // The flash keeps its default fade and hold of 0.5 s each, so the view changes at 1 s and the
  // white is gone at 1.5 s. The burst keeps its default particle file, and one number from 1 to 10
  // picks both of its clips.
  return {
      .background = std::move(background),
      .coin_panel = {.pointer = coin_pointer, .more_games_left = true},
      .ads = {.clears_reward_listener = true, .hides_icon = true},
      .hand = {.image = "BV_c_hand_point.png", .scale = 0.7f, .pulse = {0.6f, 0.7f}},
      .marker = {.image = "CloseNormal.png"},
      .flash = {.image = "white_bg.png", .sound = "dresup_change.mp3"},
      .burst = {.voices = Voices::RandomPair},
      .zoom = {.in = {0.5}, .out = {0.5}},
      .finale = {.duration = 2},
  };
}

RoomStyle snapping_style(std::string background, coin_panal** coin_pointer) {
  // One glide serves both ways, so coming and going share their time, ease and sound; to make them
  // differ, give `.in` and `.out` glides of their own.
  const Glide slide{1, Ease::BackInOut, "MacroTool_Come.mp3"};
  // The flash is quicker than the default: 0.4 s in and 0.2 s held, so the view changes at 0.6 s
  // and the white is gone at 1 s. The progress bar's two places differ only in x, by 500, so it
  // moves level. The tool's unlock time is 0.1 s longer than its glide home; keep that order if
  // either changes.
  return {
      .background = std::move(background),
      .coin_panel = {.pointer = coin_pointer, .z = 20},
      .ads = {.hides_icon = true},
      .progress = {.frame = "progress_bar_backfitqev.png",
                   .bar = "progress_bar_upfitqev.png",
                   .bar_at = Vec2{29.935678f, 175.104675f},
                   .z = 10,
                   .shown_at = {45, 384},
                   .hidden_at = Vec2{-455, 384}},
      .hand = {.image = "Leg_hand_pointer.png", .anchor = {0.5f, 0.9f}},
      .arrows = {.image = "Leg_arrow.png", .count = 15, .anchor = {0.5f, 0.5f}, .scale = 0.5f, .rotation = 90},
      .marker = {.image = "CloseNormal.png", .scale = 2},
      .flash = {.image = "white_bg 2qev.png", .z = 500, .fade = 0.4, .hold = 0.2, .sound = "dresup_change.mp3"},
      .burst = {.file = "Gen_Par.plist"},
      .hit_sounds = {"open_the_popup.mp3"},
      .slide = {.in = slide, .out = slide},
      .tool_return = {.glide = {0.5, Ease::BackInOut, "general_tools_back_to_place.mp3"},
                      .unlock_after = 0.6,
                      .hides_arrows = false},
      // A close-up jumps in and out with a move of 0.01 s, which ends in the step after it starts.
      .zoom = {.in = {0.01}, .out = {0.01}},
      .finale = {.file = "paperparticle2.plist", .at = {384, 1024}, .z = 100},
  };
}

RoomIntroOptions snapping_intro(std::string text, std::string narration) {
  // A skipped intro has the longer unlock time, 0.5 s against 0.2 s.
  return {.text = std::move(text),
          .narration = std::move(narration),
          .skip_at = 2.2,
          .skip_sound_cut_short = true,
          .unlock_after = 0.2,
          .unlock_after_skip = 0.5};
}

// With the default `away` of {1000, 0}, the tray is built at {1967.353, 100.222} and ducks back to
// there while a tool is held.
ToolTrayOptions right_hand_tray() { return {.image = "FG_tool_hand.png", .rests_at = {967.353f, 100.222f}}; }

RoomStyle hub_style(std::string background, coin_panal** coin_pointer) {
  // SharedNamed counts its praises with the same counter as SharedNumbered in `task_style`, so the
  // cycle carries on between a hub and its tasks, though the clip lists differ.
  return {
      .background = std::move(background),
      .coin_panel = {.pointer = coin_pointer, .more_games_left = true},
      .ads = {.clears_reward_listener = true},
      .flash = silent_flash(),
      .burst = {.z = 0, .voices = Voices::SharedNamed},
      .finale = {.duration = 2},
  };
}

RoomIntroOptions hub_intro(std::string text, std::string narration) {
  // Unlike `snapping_intro`, this sets no skip or unlock times, so those stay at the defaults of
  // RoomIntroOptions.
  return {.text = std::move(text), .letter_time = 0.1, .narration = std::move(narration), .shade_at = 1};
}

RoomStyle task_style(std::string background, coin_panal** coin_pointer) {
  // The progress bar has three places: it starts at {1500, 300}, which is neither of the other
  // two, while the hidden and shown ones lie 235 apart on one level. The hand's `scale` equals the
  // second number of its `pulse`, as in the other styles that have a pulse, so change the two
  // together.
  return {
      .background = std::move(background),
      .coin_panel = {.pointer = coin_pointer, .more_games_left = true},
      .progress = {.frame = "BV_c_progress_bar_back.png",
                   .bar = "BV_c_progress_bar_up.png",
                   .z = 1,
                   .shown_at = {965, 425},
                   .hidden_at = Vec2{1200, 425},
                   .starts_at = Vec2{1500, 300},
                   .slide = {1, Ease::BackOut, "Entry_SFX.mp3"}},
      .hand = {.image = "BV_c_hand_point.png", .anchor = {0.1f, 1}, .z = 1000, .scale = 0.7f, .pulse = {0.6f, 0.7f}},
      .marker = {.image = "dummy_dot.png", .scale = 0.5f},
      .flash = silent_flash(),
      .burst = {.z = 0, .voices = Voices::SharedNumbered},
      .slide = {.travel = {-500, 0},
                .in = {0.5, Ease::Linear, "tool_come.mp3"},
                .out = {0.5, Ease::Linear, "tool_back.mp3"}},
      .tool_return = {.glide = {0.3, Ease::Linear, "tool_come.mp3"}},
      .finale = {.file = "fullscreen_star.plist", .duration = 2, .sounds = {"HD_Particle.mp3"}},
  };
}

RoomStyle garage_style(std::string background, coin_panal** coin_pointer) {
  const Glide slide{1, Ease::BackInOut, "MacroTool_Come.mp3"};
  // RandomEach fills the "%d" of the burst's file with a number from 1 to 11, so a particle file
  // is needed for each of those. The hint time of 0.7 s after a release is longer than the 0.5 s
  // glide home.
  return {
      .background = std::move(background),
      .coin_panel = {.pointer = coin_pointer},
      .progress = {.frame = "progress_bar_back_lanto.png",
                   .bar = "progress_bar_up_lanto.png",
                   .bar_at = Vec2{29, 174},
                   .z = 1,
                   .shown_at = {44, 380}},
      .hand = {.image = "hand_point_lanto.png", .z = 10, .scale = 0.56f, .pulse = {0.7f, 0.56f}, .first_scale = 0.7f},
      .marker = {.image = "CloseNormal.png", .scale = 1.5f},
      .flash = silent_flash(),
      .burst = {.file = "tool_end_ak_%d.plist", .voices = Voices::RandomEach},
      .tap_sound = "touch_.mp3",
      .hit_sounds = {"jumping.mp3", "bubble_pop.mp3"},
      .slide = {.in = slide, .out = slide},
      .tool_return = {.glide = {0.5, Ease::Linear, "ToolsBack.mp3"}, .hint_after = 0.7, .stops_work_sound = false},
      .finale = {.at = {493, 320}, .z = 10, .duration = 5, .sounds = {"Claping.mp3", "cheer.mp3"}},
  };
}
