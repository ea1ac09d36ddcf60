/*
 * Builds the opening out of timed actions that start in the constructor: the girl slides in, the
 * panel follows a second later, and its landing starts the typing timer. type() uncovers the
 * label's letters one by one, and a second after the last one Text_Stop clears the screen and
 * calls on_end_. A skip reaches the same Text_Stop sooner, through the same kStopTimer.
 */
#include "rooms/kit/room_intro.h"

#include <utility>

namespace {

constexpr std::string_view kTypeTimer = "type";
constexpr std::string_view kStopTimer = "Text_Stop";

TextStyle speech_style(float size) { return {.font = "arlrdbd.ttf", .size = size, .color = kBlack, .box = {715, 100}}; }

void put(Node& node, Vec2 position, int z) {
  node.set_position(position);
  node.set_z(z);
}

}  // namespace

RoomIntro::RoomIntro(Node& room, RoomIntroOptions options, std::function<void(Seconds)> on_end)
    : options_(std::move(options)),
      on_end_(std::move(on_end)),
      TouchBlocker(room.add<Button>("Exit_trans_JorbCooking.png")),
      girl_(room.add<Skeleton>("Girl_ch.json", "Girl_ch.atlas")),
      panel_(room.add<Sprite>("BV_c_panel.png")),
      label_(room.add<Label>(options_.text, speech_style(options_.text_size))),
      skip_(room.add<Button>("skip_btn.png", [this](Button&, TouchPhase) { Skip_TouchEvent(); })) {
  put(*TouchBlocker, kScreenCentre, 1);
  if (options_.shade_at) {
    TouchBlocker->set_opacity(0);
    TouchBlocker->run(wait(*options_.shade_at), fade_in(0.5));
  }

  put(*girl_, {-345, 8}, options_.z);
  girl_->play("normal_animation");
  girl_->run(sound(options_.girl_sound), move_by({500, 0}, 1));

  put(*panel_, {625, -395}, options_.z);
  panel_->run(wait(1), sound(options_.panel_sound), move_by({0, 500}, 1, Ease::BackOut), wait(0.1),
              [this] { start_typing(); });
  panel_->run(wait(options_.narration_at), sound(options_.narration));

  put(*label_, {630, 102}, options_.z);
  label_->set_opacity(0);

  put(*skip_, {1965, 260}, 10);
  skip_->run(forever(scale_to(0.9f, 0.5), scale_to(1, 0.5)));
  skip_->run(wait(options_.skip_at), move_by({-1000, 0}, 1, options_.skip_ease));
}

void RoomIntro::start_typing() {
  // With an early `skip_at`, the skip can come before the panel has landed, at about 2.1 s, and
  // typing must not start after it.
  if (!skipped_) label_->schedule(kTypeTimer, options_.letter_time, [this] { type(); });
}

void RoomIntro::type() {
  // The end is noticed one turn after the last letter, so a text of 3 letters takes 4 turns. A
  // null letter shows nothing but is still counted.
  if (letter_index_ == options_.text.size()) {
    label_->unschedule(kTypeTimer);
    label_->schedule_once(kStopTimer, 1, [this] { Text_Stop(); });
  } else if (Node* letter = label_->letter(letter_index_++)) {
    letter->set_opacity(kOpaque);
  }
}

void RoomIntro::Skip_TouchEvent() {
  // The button's callback ignores the touch phase, so skipped_ lets just the first call through.
  if (ended_ || std::exchange(skipped_, true)) return;
  if (options_.skip_sound_cut_short) audio::play(options_.skip_sound);
  audio::stop_all();
  if (!options_.skip_sound_cut_short) audio::play(options_.skip_sound);

  label_->unschedule(kTypeTimer);
  label_->schedule_once(kStopTimer, options_.skip_lag, [this] { Text_Stop(); });
}

void RoomIntro::Text_Stop() {
  if (std::exchange(ended_, true)) return;
  // Its slide would otherwise carry the button on from kParkPoint.
  skip_->stop_actions();
  skip_->set_position(kParkPoint);
  Nodes{TouchBlocker, girl_, panel_, label_}.set({.visible = false});
  on_end_(skipped_ ? options_.unlock_after_skip : options_.unlock_after);
}
