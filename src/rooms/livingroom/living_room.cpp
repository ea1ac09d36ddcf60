/*
 * Sets up the overview of the living room, where five broken things can be tapped and each opens a
 * close-up of its own. The style and the intro options configure the room view; the constructor
 * then ties each thing's tap point and sprite to an action from enter() and asks for the intro
 * step. That action opens the area and brings its first step, and from there the area's own steps
 * take over. The overview picture is swapped for the mended one on entry, not when the area is
 * finished.
 */
#include "rooms/livingroom/living_room.h"

#include "rooms/kit/styles.h"

using namespace livingroom;

coin_panal* coin_panal_LivingRoom = nullptr;

namespace {

RoomStyle living_room_style() {
  RoomStyle style = zooming_style("LRL_bg.png", &coin_panal_LivingRoom);
  // The bar waits at x 1977, which is 1000 to the right of its place at x 977, the same distance
  // as kSlide.
  style.progress = {.frame = "BV_c_progress_bar_back.png",
                    .bar = "BV_c_progress_bar_up.png",
                    .bar_at = Vec2{30, 175},
                    .z = 9,
                    .shown_at = {977, 430},
                    .hidden_at = Vec2{1977, 430},
                    .slide = {1, Ease::BackOut}};
  // Arrow indices used by the areas must stay below this count; the six shoes of the shoe stand
  // take 0 to 5.
  style.arrows = {.image = "Benra_Leg_arrow.png", .count = 10, .anchor = {0.5f, 0.5f}, .z = 15, .scale = 0.4f};
  style.burst.scale = 0.5f;
  style.burst.starts_latest = true;
  style.hit_sounds = {};
  style.slide = {
      .travel = kSlide, .in = {1, Ease::BackOut, "tool_come.mp3"}, .out = {1, Ease::BackOut, "tool_come.mp3"}};
  style.tool_return = {.glide = {0.5, Ease::BackInOut, "ToolsBack.mp3"}, .unlock_after = 0};
  style.zoom = {.in = {0.5}, .out = {0.5, Ease::Linear, "popup_close1.mp3"}};
  style.overview = {.step = Step::Choose, .clicks = false};
  return style;
}

RoomIntroOptions living_room_intro() {
  return {
      .text =
          "Hey...there in living room so many things are not set properlly. You have to fix it and arrange it in "
          "proper way to make living room clean and look it nice.",
      .text_size = 25,
      .narration = "livingroom_text.mp3",
      .panel_sound = "toolx_come.mp3",
      .skip_at = 3,
      .skip_ease = Ease::Linear,
      .unlock_after_skip = 0.5,
  };
}

}  // namespace

LivingRoom::LivingRoom() : RoomView(living_room_style()) {
  TouchStep = TouchLock = static_cast<int>(Step::Intro);
  // Tested in this order: the TV table before the TV, which it overlaps.
  add_object({{306, 623}, overview_.window.sprite, enter(window_, Come::Screwdriver, overview_.window)});
  add_object({{767, 491}, overview_.tv_table.sprite, enter(tv_table_, Come::Drawers, overview_.tv_table)});
  add_object({{687, 638}, overview_.tv.sprite, enter(tv_, Come::Meter, overview_.tv)});
  add_object({{934, 387}, overview_.sofa.sprite, enter(sofa_, Come::Cushion, overview_.sofa)});
  add_object({{192, 329}, overview_.shoe_stand.sprite, enter(shoe_stand_, Come::NetCleaner, overview_.shoe_stand)});
  on_come(Come::Intro, [this] { start_intro(living_room_intro()); });
  ToolCome(Come::Intro);
}

LivingRoom::Overview LivingRoom::add_overview() {
  const auto object = [this](std::string_view broken, Vec2 at, std::string mended) {
    return RoomObject{add_sprite(broken, at), std::move(mended)};
  };
  Overview room{object("LRL_window_1.png", {323, 647}, "LRL_window_2.png"),
                object("LRL_tv_table_1.png", {748, 529}, "LRL_tv_table_2.png"),
                object("LRL_tv_1.png", {727, 623}, "LRL_tv_2.png"),
                object("LRL_sofa_1.png", {953, 370}, "LRL_sofa_2.png"),
                object("LRL_shoes_stand_1.png", {224, 294}, "LRL_shoes_stand_2.png"),
                nullptr};
  add_sprite("LRL_table.png", {419, 527});
  room.tv_picture = add_sprite("LRL_pic_1.png", {727, 623}, {.visible = false});
  // Glass over the picture, so it shows on the blank screen and on the programme alike.
  add_sprite("LRL_tv_2_screen.png", {727, 623});
  return room;
}

// The returned action keeps references to the area and the object, so both must outlive it. The
// constructor passes members of the room, never locals.
Action LivingRoom::enter(CloseUp& area, Come first, const RoomObject& object) {
  return [this, &area, first, &object] {
    current_indicator().set_visible(false);
    // The flash comes in the frame after the tap, and the object is mended behind the close-up 1.5 s after that.
    flash.FlashScreen(kStepSeconds);
    after(kStepSeconds + 1.5, [&object, this] {
      object.sprite->set_image(object.mended);
      // The TV alone has a second sprite to reveal. It is recognised by its sprite pointer,
      // because the same action code serves all five things.
      if (object.sprite == overview_.tv.sprite) overview_.tv_picture->set_visible(true);
    });
    area.open(0.5);
    ToolCome(first, 1.5);
  };
}
