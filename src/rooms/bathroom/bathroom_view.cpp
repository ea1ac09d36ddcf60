/*
 * Builds the bathroom: the main picture, five broken objects laid over it, their indicators and
 * the spoken intro. A tap on an indicator opens the matching close-up, which mends the overlay
 * that add_overview() returned for it. Members are built in declaration order: add_overview() runs
 * first, then shared_, then the close-ups that keep a reference to it, and the constructor body
 * last.
 */
#include "rooms/bathroom/bathroom_view.h"

#include "ads/ads.h"
#include "rooms/kit/styles.h"
#include "shell/banner_check.h"

using namespace bathroom;

coin_panal* coin_panal_Bathroom_View = nullptr;

namespace {

RoomStyle bathroom_style() {
  RoomStyle style = zooming_style("BV_b_bathroom_main_bg.png", &coin_panal_Bathroom_View);
  // The room hides the icon ad itself, after its second banner check.
  style.ads.hides_icon = false;
  // Repair slides its tools with these 1 s moves. kSettle and the 1.1 s waits between two groups
  // of tools allow for that second, so change them together.
  style.slide = {
      .travel = kFromRight, .in = {1, Ease::BackInOut, "tool_come.mp3"}, .out = {1, Ease::BackInOut, "tool_back.mp3"}};
  style.zoom = {.in = {0.5, Ease::BackOut, "Benra_zoom_in_sfggx.mp3"},
                .out = {0.5, Ease::BackIn, "Benra_zoom_in_sfggx.mp3"}};
  return style;
}

RoomIntroOptions bathroom_intro() {
  return {.text =
              "Hey...there is so many cracks in bathroom. Wash basin is dirty and water leakage is there in bathroom. "
              "So,You have to fix it all this to make bathroom clean.",
          .text_size = 25,
          .narration = "bathroom_text.mp3",
          .skip_lag = 0.1};
}

}  // namespace

Bathroom_View::Bathroom_View() : RoomView(bathroom_style()) {
  // The close-ups exist by now, but they hold shared_ by reference and so still see what is filled
  // in here.
  shared_.DelayCarrier = add_hit_proxy(kParkPoint);
  shared_.CurrentObject = &CurrentObject;
  // The banner check runs twice here; the squeeze still happens once.
  viewScale(this);
  Quorvel::hideIconAd();
  start_intro(bathroom_intro());
}

Bathroom_View::Overview Bathroom_View::add_overview() {
  audio::preload("bathroom_text.mp3");
  Overview room{
      .wardrobe = {add_sprite("BV_b_wardrobe_broken.png", {254, 358}), "BV_b_main_bg_wardrobe_set.png"},
  };
  add_sprite("BV_b_toilet.png", {136, 182});
  room.tub = {add_sprite("BV_b_main_bg_crake_tub.png", {591, 233}), "BV_b_main_bg_tub_repair.png"};
  room.mirror = {add_sprite("BV_b_main_bg_broken_mirror.png", {933, 505}), "BV_b_main_bg_new_mirror.png"};
  room.basin = {add_sprite("BV_b_main_bg_dirty_basin.png", {907, 274}), "BV_b_main_bg_clean_basin.png"};
  // No mended picture: popup_close_method() hides the cracks instead, and there is nothing to
  // preload.
  room.tiles = {add_sprite("BV_b_main_bgtiles_crackes.png", {548, 64}), ""};
  for (const Overlay& object : {room.wardrobe, room.tub, room.mirror, room.basin}) preload_image(object.mended);

  // The close-ups are not constructed yet when these lambdas are made; they are reached only at
  // the tap.
  add_object({.indicator = {913, 291}, .open = [this] { basin_.popup_open_method(); }});
  add_object({.indicator = {591, 260}, .open = [this] { tub_.popup_open_method(); }});
  add_object({.indicator = {275, 225}, .open = [this] { wardrobe_.popup_open_method(); }});
  add_object({.indicator = {540, 71}, .open = [this] { tiles_.popup_open_method(); }});
  add_object({.indicator = {925, 519}, .open = [this] { mirror_.popup_open_method(); }});
  return room;
}
