// Everything in which one room's hand, flash, burst and tools differ from another's. Leave out what a room has not got.
#pragma once

#include <type_traits>

#include "rooms/kit/hints.h"
#include "rooms/kit/progress_panel.h"
#include "rooms/kit/room_finale.h"
#include "rooms/kit/success_burst.h"
#include "rooms/kit/white_flash.h"

class coin_panal;

// The number of a step: an int, or a value of any enum.
struct StepNumber {
  StepNumber() = default;
  StepNumber(int number) : value(number) {}
  template <class Enum>
  requires std::is_enum_v<Enum> StepNumber(Enum name) : value(static_cast<int>(name)) {}

  int value = 0;
};

struct CoinPanelOptions {
  // The scene's own global.
  coin_panal** pointer = nullptr;
  int z = 10;
  // Moves the more-games button to the top left, beside the game button.
  bool more_games_left = false;
};

// What a scene tells the ad side as it opens.
struct AdOptions {
  bool clears_reward_listener = false;
  bool hides_icon = false;
};

// The unseen sprite whose box is tested in place of a tool's or a target's.
struct MarkerOptions {
  std::string image;
  float scale = 1;
};

// How tools come and go: `in` takes them by `travel`, and `out` takes them back.
struct ToolSlide {
  Vec2 travel{-1000, 0};
  Glide in{1, Ease::BackInOut};
  Glide out{1, Ease::BackInOut};
};

// What happens when a tool is let go before it has done its work. Times count from the release.
struct ToolReturn {
  Glide glide{0.5, Ease::BackInOut, "ToolsBack.mp3"};
  // Each is the moment that the tool is home, if not given.
  std::optional<Seconds> hint_after;
  std::optional<Seconds> unlock_after;
  bool stops_work_sound = true;
  bool hides_arrows = true;
};

// How close-ups grow and shrink. With no time, they are simply there or gone.
struct Zoom {
  Glide in;
  Glide out;
};

// Where the player chooses what to repair.
struct OverviewOptions {
  StepNumber step;
  // Whether the tap on an object is heard.
  bool clicks = true;
  std::string indicator = "BV_c_fix_indicator.png";
};

struct RoomStyle {
  std::string background;
  CoinPanelOptions coin_panel;
  AdOptions ads;
  ProgressPanelOptions progress;
  HintHandOptions hand;
  HintArrowOptions arrows;
  MarkerOptions marker;
  WhiteFlashOptions flash;
  SuccessBurstOptions burst;
  std::string tap_sound = "button_touch.mp3";
  std::vector<std::string> hit_sounds{"bubble_pop.mp3", "jumping.mp3"};
  ToolSlide slide;
  ToolReturn tool_return;
  Zoom zoom;
  OverviewOptions overview;
  RoomFinale finale;
};
