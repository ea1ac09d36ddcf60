// The opening of a room: the girl walks in and says what is wrong, letter by letter. Nothing behind her can be touched.
#pragma once

#include "rooms/kit/moves.h"

// Times named `_at` count from the start of the room.
struct RoomIntroOptions {
  std::string text;
  float text_size = 30;
  Seconds letter_time = 0.08;
  std::string narration;
  Seconds narration_at = 3.1;
  std::string girl_sound = "tool_come.mp3";
  std::string panel_sound = "tool_come.mp3";
  // Of the girl, the panel and the text.
  int z = 1;
  // When the room starts to dim. If not given, it is dim from the start.
  std::optional<Seconds> shade_at = 0;

  Seconds skip_at = 2.1;
  Ease skip_ease = Ease::BackOut;
  std::string skip_sound = "button_touch.mp3";
  // The click comes first, and is silenced with everything else.
  bool skip_sound_cut_short = false;
  // From a skip to the end of the intro.
  Seconds skip_lag = 0;

  // From the end of the intro until the room takes a tap.
  Seconds unlock_after = 0;
  Seconds unlock_after_skip = 0;
};

// Starts at once, and ends once: a second after the last letter, or at the first touch of the skip button.
class RoomIntro {
 public:
  // `on_end` is told how long to wait before the room takes a tap.
  RoomIntro(Node& room, RoomIntroOptions options, std::function<void(Seconds unlock_after)> on_end);
  RoomIntro(const RoomIntro&) = delete;
  RoomIntro& operator=(const RoomIntro&) = delete;

 private:
  void start_typing();
  void type();
  void Skip_TouchEvent();
  void Text_Stop();

  RoomIntroOptions options_;
  std::function<void(Seconds)> on_end_;
  Button* TouchBlocker;
  Skeleton* girl_;
  Sprite* panel_;
  Label* label_;
  Button* skip_;
  std::size_t letter_index_ = 0;
  bool skipped_ = false;
  bool ended_ = false;
};
