/*
 * Builds the storeroom's main picture and ties each broken thing in it to the scene where it is
 * mended. The sprites come first, because their positions are read as burst points while the tasks
 * are added. Each task carries a callback that changes its sprite here, by a new picture, by
 * hiding it or by setting it in motion.
 */
#include "rooms/storeroom/storeroom_view.h"

#include "rooms/kit/styles.h"
#include "rooms/storeroom/exhaust_fan.h"
#include "rooms/storeroom/stair.h"
#include "rooms/storeroom/switch_board.h"
#include "rooms/storeroom/tool_box.h"
#include "rooms/storeroom/wall.h"

coin_panal* coin_panal_Storeroom_View = nullptr;

namespace {

// Their pictures are numbered from 2.
constexpr Vec2 kScatteredTools[] = {{730.447f, 429.703f}, {698.606f, 222.936f}, {468.404f, 356.307f},
                                    {202.362f, 270.958f}, {108.575f, 163.233f}, {623.974f, 436.771f},
                                    {814.744f, 74.906f}};

RoomStyle storeroom_style() {
  RoomStyle style = hub_style("store_room_main_background.png", &coin_panal_Storeroom_View);
  style.burst.starts_latest = true;
  return style;
}

}  // namespace

Storeroom_View::Storeroom_View() : HubScene(storeroom_style(), HandOver::MendOnReturn) {
  wall_ = add_sprite("SV_wall_broken.png", {136.47f, 480.928f});
  step_ = add_sprite("SV_1_step_creck.png", {909.827f, 410.93f});
  fan_ = add_sprite("SV_exuses_fan_0.png", {688.37f, 596.794f});
  add_sprite("SV_switch_board.png", {284.27f, 419.972f});
  wire_ = add_sprite("SV_Wire_1.png", {330, 418});
  add_sprite("SV_mitor_box.png", {423.988f, 557.569f});
  tool_kit_ = add_sprite("SV_tool_kit_old.png", {455.03f, 175.065f});
  // Place 0 takes picture 2, so the seven places use pictures 2 to 8. The sprites are kept
  // together so that mend_tool_kit can hide them in one call.
  for (int number = 2; const Vec2 place : kScatteredTools) {
    scattered_tools_.push_back(add_sprite(numbered("SV_Obj_Tool_%d.png", number++), place));
  }
  // This has no end of its own: it smokes until mend_switch_board puts it out.
  smoke_ = add_particles(*this, "Black_Smoke.plist", {413.744843f, 543.745728f}, {.scale = 0.5f}, kForever);

  // The wall is wired through on_covered where the other four use mend, and its broken picture is
  // hidden instead of being exchanged.
  add_task<Storeroom_Process_5>({.indicator = {132.891f, 479}, .burst_at = wall_->position(), .on_covered = [this] {
                                   wall_->set_visible(false);
                                 }});
  add_task<Storeroom_Process_1>({.indicator = {933.236f, 363.249f}, .burst_at = step_->position(), .mend = [this] {
                                   step_->set_image("SV_1_step_new.png");
                                 }});
  add_task<Storeroom_Process_2>(
      {.indicator = {698.326f, 552}, .burst_at = fan_->position(), .mend = [this] { Fan_Animation(); }});
  add_task<Storeroom_Process_4>(
      {.indicator = {363.74f, 445.807f}, .burst_at = wire_->position(), .mend = [this] { mend_switch_board(); }});
  add_task<Storeroom_Process_3>(
      {.indicator = {291.596f, 154.645f}, .burst_at = tool_kit_->position(), .mend = [this] { mend_tool_kit(); }});

  start_intro(
      hub_intro("Things in storeroom are broken badly.Let's fit it first and make it useful.", "Text_Store.mp3"));
}

// The fan stands still on picture 0 until it is mended. The loop runs over pictures 1 to 5, so
// picture 0 does not come back.
void Storeroom_View::Fan_Animation() { fan_->run(forever(animate(frames("SV_exuses_fan_%d.png", 1, 5), 0.1))); }

void Storeroom_View::mend_switch_board() {
  storeroom::put_out(*smoke_);
  wire_->set_image("SV_Wire_2.png");
}

void Storeroom_View::mend_tool_kit() {
  tool_kit_->set_image("SV_tool_kit_new.png");
  scattered_tools_.set({.visible = false});
}
