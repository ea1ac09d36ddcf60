/*
 * Cleans the colour board, gives it a new page and lets the player paint it. The handlers form a
 * chain in which each brings in the slot for the next: sponge, dustbin, new page, two pins and
 * paints. Painting differs from the other steps, as it has no target to hit: paint runs as the
 * brush moves, uncovers the picture along the stroke and ticks off sensor dots. When the dots are
 * all covered, painted ends the drag, completes the picture and leaves.
 */
#include "rooms/playroom/colour_board.h"

namespace playroom {
namespace {

constexpr Vec2 kPicture{450.486f, 443.729f};
constexpr Vec2 kDust{473.01f, 191.457f};
constexpr Vec2 kBinMouth{878.447f, 153.165f};
constexpr Vec2 kHint{30, 0};
const std::vector<Vec2> kPinHoles = {{310.836f, 574.369f}, {554.099f, 599.146f}};
// Each painted one fills the bar by 9.09; eleven fill it.
const std::vector<Vec2> kSensorPoints = {{540.583f, 423.457f}, {560.855f, 358.136f}, {495.534f, 344.621f},
                                         {477.515f, 409.941f}, {457.243f, 491.029f}, {441.476f, 560.854f},
                                         {398.68f, 461.747f},  {400.932f, 400.931f}, {380.66f, 317.591f},
                                         {349.126f, 391.921f}, {328.854f, 470.756f}};
constexpr double kSensorGain = 9.09;

}  // namespace

ColourBoard::ColourBoard(RoomView& room, Sprite* room_board, const Helpers& helpers)
    : Repair(room, "process_3_backgroundfitqev.png", room_board, helpers),
      pages_([this] {
        // Members are built in the order the class declares them, so the pages, paint, torn page
        // and dust are added in that order. The board has to go in before them all, so it is added
        // while the first of them is being made.
        add_sprite("colour_boardfitqev.png", {428.773f, 353.51f});
        // Both pages lie in place from the start, unseen until lay_page shows them.
        return add_sprites("pagesfitqev_%d.png", {kPicture, kPicture}, {.visible = false});
      }()),
      paint_(layer(),
             {.image = "colourfitqev.png", .at = kPicture, .radius = 15, .offset = {-75, -10}, .square = true}),
      torn_page_(add_sprite("broken_pagefitqev.png", {440.896f, 440.896f})),
      dust_(add_sprite("colour_dustfitqev.png", kDust)),
      sponge_(room.add_tool({.thumb = "sponge_thumbfitqev.png", .waits_at = {1950.526f, 155.418f}, .look = {.z = 5}})),
      dustbin_(room.add_sprite("dustbin_back_partfitqev.png", {1896.467f, 87.845f}, {.z = 5})),
      page_(room.add_tool({.thumb = "page_thumbfitqev.png", .waits_at = {1912.235f, 177.942f}, .look = {.z = 5}})),
      pins_(room.add_pieces(
          ::add_sprites(room, "pin_thumbfitqev.png", {{1921.244f, 164.427f}, {1921.244f, 164.427f}}, {.z = 5}))),
      paints_(room.add_sprite("colour_box_thumbfitqev_1.png", {1876.196f, 135.145f}, {.z = 5})),
      brush_(
          room.add_tool({.thumb = "colour_box_thumbfitqev_2.png", .waits_at = {1876.195f, 157.67f}, .look = {.z = 5}})),
      dots_(room, kSensorPoints) {
  for (const char* image : {"pin_usefitqev.png", "colour_bord_2fitqev.png"}) preload_image(image);
  const Place tray{right_, kHint};
  // The rub is measured on a proxy over the dust, while the dust itself is what fades.
  OpacityRubOptions wiping = rub_over(room.add_hit_proxy(kDust, 3));
  wiping.fading = {dust_};
  wiping.clip = {"Benra_towel.mp3", 1};
  offer_tool(Slot::Sponge, rubbing(std::move(wiping), {.step = Step::Sponge,
                                                       .tools = {sponge_},
                                                       .tray = right_,
                                                       .hint = move_hint(tray, Place{dust_, kHint}),
                                                       .on_hit = [this](Tool& sponge) { dust_off(sponge); }}));

  // The tool is made from the sprite already lying on the board, not from a new one on a tray.
  Tool* const torn_page = room.add_tool({.piece = torn_page_});
  // The torn page is in the going list but not the coming one: it is on the board when the bin
  // arrives, and leaves with it.
  add_slot(Slot::Dustbin, {.comes = {dustbin_}, .goes = {dustbin_, torn_page_}},
           {.step = Step::TornPage,
            .tools = {torn_page},
            .targets = {room.add_hit_proxy(kBinMouth, 2)},
            .hint = move_hint({torn_page_, kHint}, Vec2{934.758f, 119.379f}),
            .on_pick = [this] { torn_page_->move_under(room_, 6); },
            .on_hit = [this](Tool& page) { bin_page(page); }});
  offer_part(Slot::NewPage, {.step = Step::NewPage,
                             .tools = {page_},
                             .tray = right_,
                             .targets = {room.add_hit_proxy(kPicture, 3)},
                             .hint = move_hint(tray, Place{pages_[0], kHint}),
                             .on_hit = [this](Tool& page) { lay_page(page); }});
  const Vec2 pin_hints[] = {{378.408f, 547.34f}, {621.671f, 558.602f}};
  // Pin 0 belongs to the first slot, hole and hint, pin 1 to the second. The handler is shared and
  // tells them apart by the pin's index.
  for (std::size_t number = 0; number < pins_.size(); ++number) {
    offer_part(number == 0 ? Slot::FirstPin : Slot::SecondPin, {.step = Step::Pin,
                                                                .tools = {pins_[number]},
                                                                .tray = right_,
                                                                .targets = {room.add_hit_proxy(kPinHoles[number], 3)},
                                                                .hint = move_hint(tray, pin_hints[number]),
                                                                .on_hit = [this](Tool& pin) { this->pin(pin); }});
  }
  // The tip's offset of -75, -10 is the same as the one given to paint_, so the colour appears
  // where the marker is. Change both together.
  add_slot(Slot::Paints, {.comes = {paints_, brush_->thumb}, .goes = {paints_, brush_->thumb}},
           {.step = Step::Brush,
            .tools = {brush_},
            .tip = Vec2{-75, -10},
            .hint = move_hint({paints_, kHint}, Vec2{551.845f, 409.94f}),
            .on_pick =
                [this] {
                  // Picking up the brush calls the bar in. The marker is what paint tests against
                  // the picture and the dots, so it is set to full scale for the drag and put back
                  // on the drop.
                  room_.progress.ProgressPanel_Come();
                  room_.TipMarker->set_scale(1);
                },
            .on_move = [this](Tool& brush) { paint(brush); },
            .on_drop = [this] { room_.TipMarker->set_scale(room_.style.marker.scale); }});
}

void ColourBoard::start() { enter(room_.come(Slot::Sponge)); }

void ColourBoard::dust_off(Tool& sponge) {
  // Rubbing may end with a trace of dust left, so it is cleared outright.
  dust_->set_opacity(0);
  room_.burst.ToolCompleteParticle({478.224792f, 202.752762f}, burst(1, 0.5));
  sponge.use->run(hand_back(sponge, right_), hand_over(Slot::Sponge, Slot::Dustbin));
}

// Crumpled up, into the bin.
void ColourBoard::bin_page(Tool& page) {
  // The page shrinks to half on its way and is hidden on arrival. The new page isn't brought in
  // until then.
  page.use->run(spawn(leap_to(kBinMouth), scale_to(0.5f, 1)), hide(), scale_to(0, 0.01),
                hand_over(Slot::Dustbin, Slot::NewPage));
  room_.burst.ToolCompleteParticle(kBinMouth, burst(0.5f, 1));
}

// The fresh sheet, with the outline of a picture on it.
void ColourBoard::lay_page(Tool& page) {
  // The carried page lands at the pages' own place and is hidden just before they appear, so one
  // replaces the other on the spot.
  const Action lay = [this] { pages_.set({.visible = true}); };
  page.use->run(spawn(leap_to(kPicture), scale_to(1, 1)), hide(), lay, hand_over(Slot::NewPage, Slot::FirstPin));
  room_.burst.ToolCompleteParticle(kPicture, burst(0.5f, 1));
}

void ColourBoard::pin(Tool& pin) {
  const bool first = pin.index == 0;
  // The first pin brings in the second 1 s after its own tray has gone. The second has nothing to
  // add here, since the paints are timed separately below.
  const Action next = first ? sequence(wait(1), room_.come(Slot::SecondPin)) : Action();
  pin.use->run(spawn(leap_to(kPinHoles[pin.index]), scale_to(1, 1)), change_image("pin_usefitqev.png"),
               room_.out(first ? Slot::FirstPin : Slot::SecondPin), take_in(), next);
  room_.burst.ToolCompleteParticle(first ? Vec2{308.581116f, 573.441833f} : Vec2{554.986633f, 595.969849f},
                                   burst(0.25f, 1));
  // Counted from the drop, not from the end of the pin's script, so it must leave time for the pin
  // to land and its tray to go.
  if (!first) room_.background->run(wait(3.4), room_.come(Slot::Paints));
}

// Only a stroke over the picture paints it.
void ColourBoard::paint(Tool& brush) {
  const Node& tip = *room_.TipMarker;
  // Leaving here also skips the sound and the dots, so a stroke beside the picture makes no
  // progress.
  if (!overlap(tip, paint_.picture())) return;
  room_.work_sound.keep_playing({"BB_Cream.mp3", 2.04});
  paint_.stroke(room_.touch());
  // The bar gains 9.09 for each dot that cover reports, so two in one move add 18.18.
  room_.progress.add(kSensorGain * dots_.cover(tip));
  // The dots decide when the picture is done, not the bar, which is only for show.
  if (dots_.all_covered()) painted(brush);
}

void ColourBoard::painted(Tool& brush) {
  // The drag is ended from inside its own move handler, so the brush is free to be sent home
  // below.
  room_.finish_drag();
  // Eleven dots at 9.09 come to 99.99, so the bar is set to a full 100.
  room_.progress.set_percentage(100);
  // The dots only sample the picture, and parts between them may still be bare; this fills them
  // in.
  paint_.show_all();
  room_.progress.ProgressPanel_Go(0.5);
  room_.work_sound.stop();
  // The same reset as on a drop, needed here because the player hasn't let go of the brush.
  room_.TipMarker->set_scale(room_.style.marker.scale);
  brush.use->run(brush.go_home({1, Ease::BackInOut}), room_.out(Slot::Paints));
  room_.burst.ToolCompleteParticle({440.896f, 440.896f}, burst(1, 0.1));
  room_.burst.ToolCompleteParticle({190.36792f, 492.545593f}, burst(0.5f, 3));
  leave({.flash_at = 2, .mend = mend("colour_bord_2fitqev.png"), .finale_at = 4.2});
}

}  // namespace playroom
