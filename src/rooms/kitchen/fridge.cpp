/*
 * Runs the fridge repair as a chain of Come and Out steps: open the door, melt the ice, wipe up
 * the water, take a shelf out, glue its seat, put the shelf back and shut the door. Each method
 * waits for one act of the player, and its end raises the next step. Melting leaves behind the
 * water that wiping then removes. The shelf is handled as two tools in turn, one for the way out
 * and one for the way back.
 */
#include "rooms/kitchen/fridge.h"

namespace kitchen {
namespace {

constexpr Vec2 kMiddle{385, 390};
// Both the glue and the returning shelf are aimed here, though the shelf then settles at
// kShelfSeat.
constexpr Vec2 kGlueSpot{366, 236};
constexpr Vec2 kShelfSeat{445, 177};
// Of the bar, for one move over one spot: five spots all but fill it.
constexpr double kGain = 0.0816;

}  // namespace

Fridge::Fridge(RoomView& room, Furniture furniture) : Repair(room, "FKM_fridge_bg.png", std::move(furniture)) {
  // Ice and water share these points, so each puddle forms exactly where its ice melts. The water
  // starts transparent rather than hidden, because build_up raises its opacity bit by bit.
  const std::vector<Vec2> ice_points{{384, 619}, {395, 376}, {403, 164}, {747, 446}, {740, 259}};
  door_ = add_sprite("FKM_fridge_close.png", {555, 370});
  preload_image("FKM_fridge_open.png");
  shelves_ = add_sprites("FKM_Tray_%d.png", {{332, 175}, {454, 178}}, {.visible = false});
  ice_ = add_sprites("FKM_fridge_ice_%d.png", ice_points, {.visible = false});
  water_ = add_sprites("FKM_water.png", ice_points, {.opacity = 0});

  fan_ = room.add_tool({.thumb = "FKM_fan_thumb.png", .use = "FKM_fan_use_handle.png", .waits_at = {1920, 145}});
  air_ = add_particles(*fan_->use, "FanParticle_FKM.plist", {29, 147}, {.visible = false}, kForever);
  // The wing is a child of the handle, so it follows the fan while turning twice a second.
  fan_->use->add_sprite("FKM_fan_use_wing.png", {30, 190})->run(forever(rotate_by(360, 0.5)));
  tray_ = add_tray(room, kTrayAfterWork, {1960, 115});
  hanky_ = room.add_tool({.thumb = "FKM_hanky_thumb.png", .use = "FKM_hanky_use.png", .waits_at = {1910, 192}});
  // The sprite that shelf_ carries out stays on the floor, and loose_shelf_ is built on it to
  // carry it back. shelf_ must therefore be made first.
  shelf_ = room.add_tool({.piece = shelves_[1], .use = "FKM_remove_part.png"});
  loose_shelf_ = room.add_tool({.piece = shelf_->use});
  glue_ = room.add_tool({.thumb = "FKM_Glue_thumb.png", .use = "FKM_Glue_thumb.png", .waits_at = {1895, 270}});
  smear_ = room.add_sprite("FKM_glue_apply.png", {400, 192}, {.opacity = 0});

  room.on_come(Come::Fridge, [this](Seconds delay) { zoom_in(delay, [this] { open_door(); }); });
  room.on_come(Come::Fan, [this](Seconds delay) { melt_ice(delay); });
  // The marker belongs to the whole room, so the scale set by melt_ice has to be undone before
  // another repair uses it.
  room.on_out(Out::Fan, [this](Seconds delay) {
    room_.TipMarker->set_scale(kMarkerScale);
    room_.send_away({fan_->thumb}, delay, room_.come(Come::Hanky));
  });
  room.on_come(Come::Hanky, [this](Seconds delay) { wipe_water(delay); });
  room.on_out(Out::Hanky, room.departure({tray_, hanky_->thumb}, Come::ShelfOut));
  room.on_come(Come::ShelfOut, [this] { pull_shelf_out(); });
  room.on_come(Come::Glue, [this](Seconds delay) { bring_glue(delay); });
  room.on_out(Out::Glue, room.departure({tray_, glue_->thumb}, Come::ShelfBack));
  room.on_come(Come::ShelfBack, [this] { put_shelf_back(); });
  room.on_come(Come::ShutDoor, [this](Seconds delay) { room_.after(delay, [this] { shut_door(); }); });
  room.on_out(Out::Fridge, [this](Seconds delay) { zoom_out(delay); });
}

// The ice and shelves are sprites of their own, added after the door, so they stay hidden until
// the tap swaps in the open door's image.
void Fridge::open_door() {
  const auto swing = [this] {
    audio::play("fridge_door_open.mp3");
    door_->set_image("FKM_fridge_open.png");
    ice_.set({.visible = true});
    shelves_.set({.visible = true});
    room_.burst.ToolCompleteParticle(kMiddle);
    room_.ToolCome(Come::Fan, 1);
  };
  room_.await_tap({.step = Step::OpenDoor,
                   .on = {door_},
                   .hint =
                       [this] {
                         room_.hand.HandTapEffect({235, 350});
                       },
                   .then = swing});
}

void Fridge::melt_ice(Seconds delay) {
  room_.TipMarker->set_scale(4.5f);
  room_.bring_in({fan_->thumb}, delay, [this] {
    // Each move over a spot takes opacity from the ice and adds one to the water below. At the end
    // all the water is made opaque, which gives wipe_water full spots to wear away.
    await_rubbing(room_, {.step = Step::Fan,
                          .tool = fan_,
                          .tip = Vec2{0, 150},
                          .grip = {0, -20},
                          .air = air_,
                          .spots = ice_,
                          .left_behind = water_,
                          .gain = kGain,
                          .clip = {"fanSD_M.mp3", 16.22},
                          .then = Out::Fan});
  });
}

void Fridge::wipe_water(Seconds delay) {
  bring_on_tray(room_, tray_, hanky_, delay, [this] {
    // No tip is given, so the cloth's own box does the rubbing and the marker's scale does not
    // matter.
    await_rubbing(room_, {.step = Step::Hanky,
                          .tool = hanky_,
                          .tray = tray_,
                          .spots = water_,
                          .gain = kGain,
                          .clip = {"PNB_towel_rub.mp3", 0.5},
                          .then = Out::Hanky});
  });
}

void Fridge::pull_shelf_out() {
  const auto set_down = [this] {
    // The shelf is not hidden after its hop, since put_shelf_back picks up this same sprite.
    shelf_->use->run(hop_to({100, 84}), room_.burst.at(shelf_->use), room_.come(Come::Glue, 1));
  };
  room_.await_carry({81, 114}, {.step = Step::ShelfOut, .tools = {shelf_}, .lift = kLift, .on_hit = set_down});
}

void Fridge::bring_glue(Seconds delay) {
  // The shelf's sprite inside the fridge moves from {454, 178} to its mended place now, ready for
  // put_shelf_back to show it there.
  shelf_->thumb->set_position(kShelfSeat);
  bring_on_tray(room_, tray_, glue_, delay, [this] {
    room_.await_carry(kGlueSpot, {.step = Step::Glue, .tools = {glue_}, .lift = kLift, .tray = tray_, .on_hit = [this] {
                                    spread_glue();
                                  }});
  });
}

// The tube tips over and draws a line down the shelf's seat.
void Fridge::spread_glue() {
  const Action squeeze = sequence(room_.work_sound.looping("rubbing_cream.mp3"), move_to({503, 267}, 0.4),
                                  move_to({526, 202}, 0.4), room_.work_sound.stopping());
  glue_->use->run(hop_to({472, 309}), rotate_to(-120, 0.5), squeeze, room_.burst.at(smear_), rotate_to(0, 0.5),
                  tray_back(tray_), glue_->go_home(), room_.out(Out::Glue, 0.2));
  // The smear runs beside the tube's sequence, not inside it. Its wait and fade are matched by
  // hand to the tube's half-second tilt and two strokes of 0.4 seconds, so a change to one needs a
  // change to the other.
  smear_->run(wait(1), fade_in(0.8));
}

// The floor shelf hops to the seat and hides, and only then does settle show the fridge's own
// shelf in the same place, so the two pass for one.
void Fridge::put_shelf_back() {
  const auto settle = [this] {
    shelf_->thumb->set_visible(true);
    room_.burst.ToolCompleteParticle(kShelfSeat);
    shelf_->thumb->run(sound("note_sound.mp3"), squash_pulse());
    smear_->run(fade_out(0.6));
    room_.ToolCome(Come::ShutDoor, 1.5);
  };
  room_.await_carry(kGlueSpot,
                    {.step = Step::ShelfBack,
                     .tools = {loose_shelf_},
                     .lift = kLift,
                     .hint = [this] { HandMethod(room_, loose_shelf_->position(), kShelfSeat); },
                     .on_hit = [this, settle] { loose_shelf_->use->run(hop_to(kShelfSeat), hide(), settle); }});
}

void Fridge::shut_door() {
  const auto swing = [this] {
    audio::play("fridgeclose.mp3");
    door_->set_image("FKM_fridge_close.png");
    // The shelves would otherwise show in front of the closed door.
    shelves_.set({.visible = false});
    room_.burst.ToolCompleteParticle(kMiddle);
    room_.ToolOut(Out::Fridge, 1);
  };
  room_.await_tap({.step = Step::ShutDoor,
                   .on = {door_},
                   .hint =
                       [this] {
                         room_.hand.HandTapEffect({868, 364});
                       },
                   .then = swing});
}

}  // namespace kitchen
