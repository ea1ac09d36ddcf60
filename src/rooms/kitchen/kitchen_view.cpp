/*
 * Sets up the kitchen level: its style, its intro, the five objects to tap and the close-up that
 * each one opens. The members are built before the constructor's body, so the furniture stands and
 * every repair has registered its steps by the time Come::Intro is raised. From then on control
 * passes through the room's Come and Out steps.
 */
#include "rooms/kitchen/kitchen_view.h"

using namespace kitchen;

coin_panal* CoinPanal_KitchenView = nullptr;

namespace {

constexpr Seconds kOpensAfter = 0.5;

// Some of these lengths are repeated as plain numbers elsewhere. GearBoard, for one, closes a
// second after its strip starts to leave, to match slide.out, so a change here must be carried
// over there.
RoomStyle kitchen_style() {
  return {
      .background = "FKM_kitchen_bg.png",
      .coin_panel = {.pointer = &CoinPanal_KitchenView, .z = 200},
      .ads = {.clears_reward_listener = true, .hides_icon = true},
      .progress = {.frame = "BV_c_progress_bar_back_Jorb.png",
                   .bar = "BV_c_progress_bar_up_Jorb.png",
                   .shown_at = {35, 384},
                   .hidden_at = Vec2{-465, 384}},
      .hand = {.image = "KM_hand_point.png", .anchor = {0.5f, 0.9f}, .offset = {70, 0}},
      .arrows = {.image = "arrow.png", .count = 15},
      .marker = {.image = "CloseSelected.png", .scale = kMarkerScale},
      .flash = {.image = "white_bg.png", .sound = "dresup_change.mp3"},
      .burst = {.z = 100, .starts_latest = true},
      .slide = {.in = {1, Ease::BackOut, "ToolCome.mp3"}, .out = {1, Ease::BackIn, "ToolCome.mp3"}},
      .zoom = {.in = {0.5, Ease::BackOut, "Benra_zoom_in_sfx.mp3"},
               .out = {0.5, Ease::BackIn, "Benra_zoom_out_sfx.mp3"}},
      .overview = {.step = Step::Choose},
      .finale = {.z = 100, .sounds = {"NB_Full_Screen.mp3", "cheer.mp3"}},
  };
}

RoomIntroOptions kitchen_intro() {
  return {
      .text =
          "Hey...there in kitchen so many things are not set properlly. You have to fix it and arrange it in proper "
          "way to make kitchen clean and look it nice.",
      .text_size = 29,
      .letter_time = 0.06,
      .narration = "FKM_KitchenText.mp3",
      .narration_at = 2.1,
      .girl_sound = "ToolCome.mp3",
      .panel_sound = "ToolCome.mp3",
      .skip_at = 2,
      .unlock_after = 0.5,
      .unlock_after_skip = 0.5,
  };
}

}  // namespace

KitchenView::KitchenView() : RoomView(kitchen_style()) {
  TouchStep = TouchLock = static_cast<int>(Step::Intro);
  on_come(Come::Intro, [this] { start_intro(kitchen_intro()); });
  // Must come after on_come, which gives the step its handler.
  ToolCome(Come::Intro);
}

// Runs as the initializer of furnishings_, when only the RoomView base is ready, so it must not
// touch the repairs. Except for the stove's, the points repeat the sprite positions in
// furniture.cpp, and moving an object means changing both.
Furnishings KitchenView::add_objects() {
  Furnishings room = furnish(*this);
  add_object({{265, 470}, room.stove.sprite, OpenObjectsLayer(Come::Stove)});
  add_object({{769, 471}, room.fridge.sprite, OpenObjectsLayer(Come::Fridge)});
  add_object({{512, 490}, room.toaster.sprite, OpenObjectsLayer(Come::Toaster)});
  add_object({{285, 693}, room.chimney.sprite, OpenObjectsLayer(Come::Chimney)});
  add_object({{544, 668}, room.spoon_stand.sprite, OpenObjectsLayer(Come::SpoonStand)});
  return room;
}

// The close-up starts to grow when the flash is fully white. The wait is on the background, which holds back the
// praise meanwhile.
Action KitchenView::OpenObjectsLayer(Come close_up) {
  // The action runs long after this call has returned, so it keeps its own copy of close_up.
  return [this, close_up] {
    flash.FlashScreen();
    background->run(wait(kOpensAfter), come(close_up));
  };
}
