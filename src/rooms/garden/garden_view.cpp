/*
 * Sets the look and timing of the garden room and ties its areas to it. The style goes to RoomView
 * first, then add_areas supplies the sprites that the close-up layers are built on. Opening an
 * indicator sends a Come, which is answered by the handler that the area's layer registered for
 * it.
 */
#include "rooms/garden/garden_view.h"

#include <utility>

using namespace garden;

coin_panal* Coin_Garden_view = nullptr;

namespace {

constexpr char IntroText[] = "These are some things we need to fix before playing in the garden.";

// The layers lean on these times. The slide in takes 1 s, so the mower in the grass, which waits 1
// s before sliding, is awaited at 2 s. A returning tool glides for 0.5 s, and the hint and touch
// come back at 0.6 s, once it is home.
RoomStyle garden_style() {
  return {
      .background = "FG_gardenbg.png",
      .coin_panel = {.pointer = &Coin_Garden_view, .z = 40, .more_games_left = true},
      .progress = {.frame = "zub_progress_bar_back.png",
                   .bar = "zub_progress_bar_up.png",
                   .z = 4,
                   .shown_at = {45, 512},
                   .hidden_at = Vec2{-455, 512}},
      .hand = {.image = "Leg_hand_pointer.png",
               .anchor = {0.5f, 0.9f},
               .scale = 0.7f,
               .rotation = 1,
               .pulse = {0.7f, 0.8f}},
      .arrows = {.image = "Leg_arrow.png", .count = 3, .scale = 0.7f, .rotation = 90},
      .marker = {.image = "CloseNormal.png", .scale = 1.5f},
      .flash = {.image = "white_bg.png", .sound = "dresup_change.mp3"},
      .burst = {.z = 15},
      .hit_sounds = {"bubble_pop.mp3"},
      .slide = {.in = {1, Ease::BackInOut, "panel_come.mp3"}, .out = {1, Ease::BackInOut, "tool_return.mp3"}},
      .tool_return = {.glide = {0.5, Ease::BackInOut, "general_tools_back_to_place.mp3"},
                      .hint_after = 0.6,
                      .unlock_after = 0.6},
      .zoom = {.in = {0.5, Ease::Linear, "pop_up_open.mp3"}, .out = {0.5, Ease::Linear, "pop_up_close1.mp3"}},
      .overview = {.step = kChoosing, .clicks = false},
      .finale = {.file = "paperparticle.plist", .at = {512, 768}, .z = 20, .sounds = {"NB_Full_Screen.mp3"}},
  };
}

}  // namespace

// By the time this body runs, the member initialisers in the header have built the sprites, trays
// and layers, so the intro starts with the handlers of the areas in place.
Garden_view::Garden_view() : RoomView(garden_style()) {
  start_intro(
      {.text = IntroText, .narration = "gardenview_textspeech.mp3", .skip_at = 2, .skip_sound_cut_short = true});
}

Garden_view::RoomSprites Garden_view::add_areas() {
  // Braced members are initialised in the order written, so this is also the order in which the
  // sprites are added to the room. Moving a line changes what is drawn over what.
  const RoomSprites sprites{.pathway = add_sprite("FG_broken_pathway.png", kScreenCentre),
                            .fountain = add_sprite("FG_broken_fountain.png", {834.4f, 453.63f}),
                            .grass = add_sprite("FG_gress.png", {670, 570}),
                            .swing = add_sprite("FG_broken_swing.png", {369.22f, 600.07f}),
                            .plant = add_sprite("FG_bg_broken_plant1.png", {203.42f, 216.06f})};
  add_sprite("FG_Bg_up_bg.png", kScreenCentre);

  const std::pair<Vec2, Come> indicators[] = {{{416.05f, 352.26f}, Come::Pathway},
                                              {{877.39f, 462.85f}, Come::Fountain},
                                              {{683.95f, 583.68f}, Come::Grass},
                                              {{356.94f, 571.39f}, Come::Swing},
                                              {{158.13f, 208.9f}, Come::Plant}};
  for (const auto& [point, area] : indicators) {
    // The indicator is hidden first, then the area is opened. The Come beside each point must
    // match the area drawn there, as nothing else links the two.
    add_object({.indicator = point, .open = sequence([this] { current_indicator().set_visible(false); }, come(area))});
  }
  return sprites;
}

// The children wait for the praise before they cheer.
void Garden_view::ViewComplete() {
  RoomView::ViewComplete();
  burst.Appriciation_Sound();
  after(1, sound("cheer.mp3"));
}
