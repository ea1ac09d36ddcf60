/*
 * Builds the garage hub: the background, the broken objects as sprites, and five tasks tied to
 * places on the screen. A task's mend callback changes the hub's sprites through the pointers kept
 * as members, so those sprites must be added before a tap can run it. The intro starts once the
 * sprites and tasks are in place.
 */
#include "rooms/garage/garage_view.h"

#include "rooms/garage/box.h"
#include "rooms/garage/car_engine.h"
#include "rooms/garage/rack.h"
#include "rooms/garage/tyre.h"
#include "rooms/garage/wall.h"
#include "rooms/kit/styles.h"

coin_panal* coin_GarageView = nullptr;

namespace {

RoomIntroOptions garage_intro() {
  RoomIntroOptions intro =
      hub_intro("Hey...there is so many broken item in Garage.So,You have to fix it all this to make garage clean.",
                "girlSpeech.mp3");
  // The veil is there from the first frame.
  intro.shade_at = std::nullopt;
  intro.skip_at = 1.5;
  intro.skip_sound = "touch_.mp3";
  intro.skip_sound_cut_short = true;
  return intro;
}

}  // namespace

GarageView::GarageView() : HubScene(garage_style("Halvory_Main_bg_lanto.png", &coin_GarageView), HandOver::MendOnTap) {
  // The tasks' work sounds are decoded ahead, so that no first stroke waits for its clip.
  for (const char* clip :
       {"HS_Hammer.mp3", "Screw_Fitting.mp3", "mop.mp3", "band_aid_pick_up.mp3", "liquidPour_Jorb.mp3", "electric.mp3",
        "air_fill.mp3", "paint_sound.mp3", "Cement.mp3", "add_water.mp3"}) {
    audio::preload(clip);
  }
  // Sprites added later are drawn over earlier ones. The car has no member because nothing changes
  // it afterwards.
  wall_ = add_sprite("wall_break_lanto.png", {587, 674});
  board_ = add_sprite("board_lanto.png", {601, 662}, {.visible = false});
  open_box_ = add_sprite("open_box_lanto.png", {337, 307});
  rack_ = add_sprite("rack_break_lanto.png", {128, 355});
  add_sprite("car_lanto.png", {705, 309});
  punctured_part_ = add_sprite("punctre_part_lanto.png", {793, 132});
  car_screw_ = add_sprite("car_screw_back_1_lanto.png", {997, 203});
  oil_on_floor_ = add_sprite("oil_on_floor_lanto.png", {336, 54});

  // The whole board is a second sprite, hidden until now, because it stands at {601, 662} and not
  // at the broken wall's {587, 674}; a change of image would leave it misplaced.
  add_task<GarageProcess_1>({.indicator = {588, 677}, .mend = [this] {
                               board_->set_visible(true);
                               wall_->set_visible(false);
                             }});
  // The car looks the same once its engine is mended.
  add_task<GarageProcess_2>({.indicator = {564, 302}});
  add_task<GarageProcess_3>({.indicator = {132, 344}, .mend = [this] { rack_->set_image("rack_repair_lanto.png"); }});
  add_task<GarageProcess_4>({.indicator = {313, 304}, .mend = [this] { open_box_->set_image("close_box_lanto.png"); }});
  // Three sprites belong to this one task: the screw gets a new picture, while the oil and the
  // punctured part disappear.
  add_task<GarageProcess_5>({.indicator = {805, 162}, .mend = [this] {
                               car_screw_->set_image("car_screw_front_1_lanto.png");
                               Nodes{oil_on_floor_, punctured_part_}.set({.visible = false});
                             }});

  start_intro(garage_intro());
}
