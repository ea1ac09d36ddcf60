/*
 * Builds the study room as a hub: it places the furniture in its broken state and gives each of
 * five pieces an indicator, a burst point and a mend. The mends are stored here and run later, to
 * swap a piece's picture or change what is seen.
 */
#include "rooms/studyroom/studyroom_view.h"

#include "rooms/kit/styles.h"
#include "rooms/studyroom/book_cupboard.h"
#include "rooms/studyroom/chair.h"
#include "rooms/studyroom/lamp.h"
#include "rooms/studyroom/laptop.h"
#include "rooms/studyroom/map_board.h"

coin_panal* coin_panal_Studyoom_View = nullptr;

namespace {

RoomStyle studyroom_style() {
  RoomStyle style = hub_style("SRV_Bg.png", &coin_panal_Studyoom_View);
  style.ads.hides_icon = true;
  return style;
}

}  // namespace

// The hand-over mode puts the mending at the return from a task scene.
Studyoom_View::Studyoom_View() : HubScene(studyroom_style(), HandOver::MendOnReturn) {
  Sprite* laptop = add_sprite("SRV_MS_laptop_1.png", {440.913f, 499.51f});
  Sprite* chair = add_sprite("SRV_Chair_01.png", {371.343f, 301.805f});
  Sprite* map = add_sprite("SRV_Map_01.png", {386.026f, 634.933f});
  add_sprite("SRV_lamp_1.png", {548.019f, 520.434f});
  // Lies exactly on the lamp with opacity 0. The lamp's own picture stays as it is, and mending
  // fades this light in.
  Sprite* light = add_sprite("SRV_light.png", {548.019f, 520.434f}, {.opacity = 0});
  Sprite* cupboard = add_sprite("BVC_Book_cupboard_1.png", {138.467f, 449.17f});
  Sprite* books = add_sprite("BVC_books.png", {178.609f, 138.158f});

  // A tap is tried on the indicators in this order.
  add_task<Studyroom_Process_5>({.indicator = {441.343f, 496.264f}, .burst_at = laptop->position(), .mend = [laptop] {
                                   // The lambdas outlive this constructor, so they copy the sprite
                                   // pointers. Capturing the local variables by reference would
                                   // leave them dangling.
                                   laptop->set_image("SRV_MS_laptop_2.png");
                                 }});
  add_task<Studyroom_Process_1>({.indicator = {368.739f, 326.804f}, .burst_at = chair->position(), .mend = [chair] {
                                   chair->set_image("SRV_Chair_02.png");
                                 }});
  add_task<Studyroom_Process_2>({.indicator = {383.728f, 632.623f}, .burst_at = map->position(), .mend = [map] {
                                   map->set_image("SRV_Map_02.png");
                                 }});
  add_task<Studyroom_Process_4>(
      {.indicator = {589.202f, 513.71f}, .burst_at = light->position(), .mend = [light] { light->run(fade_in(1)); }});
  add_task<Studyroom_Process_3>(
      {.indicator = {177.776f, 426.67f}, .burst_at = cupboard->position(), .mend = [cupboard, books] {
         cupboard->set_image("BVC_Book_cupboard_2.png");
         // The loose books are a sprite of their own and must go when the mended cupboard appears.
         books->set_visible(false);
       }});

  start_intro(hub_intro("Ohh..very messy study room.Let's fix all the things.", "Text_Study.mp3"));
}
