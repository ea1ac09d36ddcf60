/*
 * Takes the tub through three drags in turn: cement over the cracks, the plug onto the drain, and
 * the hose over the tub until it is full. The constructor makes the sprites and tools at once,
 * hiding the later tools, and ties each Come value to what enters and to the method that then
 * awaits the drag. A finished stage bursts, sends its tool out, waits, and calls the next one in.
 * Progress lives in CrackCount and in the scale of the water itself.
 */
#include "rooms/bathroom/tub.h"

namespace bathroom {
namespace {

constexpr Vec2 kWater{512, 350};
constexpr Vec2 kDrain{254, 284};
// Each move of the hose over the tub raises the water by this much of its full size.
constexpr double kRise = 0.002;
// The level climbs in small float steps, so the end is taken from here and then set to exactly 1.
// From empty that is about 495 moves, as 0.99 / 0.002 = 495.
constexpr double kNearlyFull = 0.99;

}  // namespace

Tub::Tub(RoomView& room, Shared& shared, Overlay overlay)
    : Repair(room, shared, 2, "BV_tfp_bathtub.png", std::move(overlay)) {
  // Cracks and patches share these points, so one index finds a crack and the patch that covers
  // it. The number of points must match the 5 in fill_crack.
  const std::vector<Vec2> crack_points{{33, 401}, {160, 524}, {505, 550}, {350, 400}, {401, 158}};
  cracks_ = add_sprites("BV_tfp_tub_crack_%d.png", crack_points);
  patches_ = add_sprites("BV_tfp_apply_cement_%d.png", crack_points, {.scale = 0});
  add_tray();
  bucket_ = add_sprite("BV_tfp_cement_bucket.png", {1340, 133}, {.visible = false});
  trowel_ = {.tool = room.add_tool(layer(), {.thumb = "BV_tfp_trowel_empty.png",
                                             .use = "BV_tfp_trowel_with_cement.png",
                                             .waits_at = {1388, 181},
                                             .look = {.visible = false}}),
             .blob = add_sprite("BV_new_trower_white_cement.png", kParkPoint, {.visible = false}),
             .loaded = "BV_tfp_trowel_with_cement.png",
             .empty = "BV_tfp_trowel_empty.png"};
  plug_ = room.add_tool(layer(), {.thumb = "BV_tfp_plug_thumb.png",
                                  .use = "BV_tfp_plug_use.png",
                                  .waits_at = {1348, 175},
                                  .look = {.visible = false}});
  // Never shown: it only gives the drag a target around the drain, three times the size of the
  // plug's picture.
  PlugTarget = add_sprite("BV_tfp_plug_use.png", kDrain, {.scale = 3, .visible = false});
  water_ = add_sprite("BV_tfp_tub_water.png", kWater, {.scale = 0});
  // The jet is tested against this unseen box and not against the water, which starts at scale 0
  // and would have no area to meet.
  WaterBox = add_sprite("CloseNormal.png", kWater, {.visible = false});
  WaterBox->set_scale(Vec2{10, 5});
  hose_ = room.add_tool(layer(), {.thumb = "BV_tfp_water_pipe.png",
                                  .waits_at = {1380, 72},
                                  .look = {.anchor = Vec2{0.15f, 0.9f}, .visible = false}});
  // The jet hangs on the hose's picture and so moves with it. It runs for ever, and only its
  // visibility is switched.
  jet_ = add_particles(*hose_->thumb, "BV_water_par.plist", {10, 433}, {.visible = false}, kForever);

  on_come(Come::Trowel, {bucket_, trowel_.tool->thumb}, [this] { await_trowel(); });
  on_out(Come::Trowel, {bucket_, trowel_.tool->thumb});
  on_come(Come::Plug, {tray_, plug_->thumb}, [this] { await_plug(); });
  on_out(Come::Plug, {tray_, plug_->thumb});
  on_come(Come::Hose, {hose_->thumb}, [this] { await_hose(); });
  on_out(Come::Hose, {hose_->thumb});
}

void Tub::begin() { room_.ToolCome(Come::Trowel); }

// A fresh scoop of cement for every crack.
void Tub::await_trowel() {
  room_.await_drag({.step = TubStep::Cement,
                    .tools = {trowel_.tool},
                    .targets = cracks_,
                    .done_tag = kDone,
                    .hint = [this] { hint_from_tray(cracks_); },
                    .on_pick = [this] { trowel_.tool->use->set_image(trowel_.loaded); },
                    .on_hit = [this](Tool&, std::size_t index) { fill_crack(*cracks_[index], index); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// The trowel tips its cement out, and a white patch covers the crack.
void Tub::fill_crack(Node& crack, std::size_t index) {
  crack.set_opacity(kUsed);
  ++CrackCount;
  const Vec2 at = crack.position();
  // The patch is full size after 1.0 seconds, before the 1.6 that pass until the next drag or the
  // burst.
  patches_[index]->run(wait(0.9), scale_to(1, 0.1));
  spread(trowel_, at + Vec2{91, 86}, at + Vec2{51, 51}, at);

  // Cracks one to four await the same drag again. The fifth falls through and changes the trowel
  // for the plug.
  if (CrackCount < 5) {
    room_.after(1.6, room_.again());
    return;
  }
  room_.run(wait(1.6), room_.burst.at(kWater), out(Come::Trowel), wait(1.1), come(Come::Plug));
}

void Tub::await_plug() {
  // The hop takes 0.5 seconds and the room waits 0.6, so the burst follows just after the plug
  // lands.
  const auto fit = [this] {
    plug_->use->run(jump_to(kDrain, 0.5, {.height = 100}));
    room_.run(wait(0.6), room_.burst.at(kDrain), out(Come::Plug), wait(1.1), come(Come::Hose));
  };
  room_.await_drag({.step = TubStep::Plug,
                    .tools = {plug_},
                    .tray = tray_,
                    .targets = {PlugTarget},
                    .hint = [this] { move_hint(kByTheTray, hand_on(PlugTarget)); },
                    .on_hit = fit,
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// The water rises while the jet lands in the tub, and only while the hose moves.
void Tub::await_hose() {
  // This drag has no targets: pour checks the tip at each move and decides when the work is done.
  // Dropping the hose hides the jet but leaves the level as it is, so the next pick goes on from
  // there.
  room_.await_drag({.step = TubStep::Hose,
                    .tools = {hose_},
                    .tip = Vec2{-124, 6},
                    .quiet_hit = true,
                    .hint = [this] { move_hint(kByTheTray, hand_on(water_)); },
                    .on_pick =
                        [this] {
                          room_.work_sound.loop("shower.mp3");
                          jet_->set_visible(true);
                        },
                    .on_move = [this] { pour(); },
                    .on_drop = [this] { jet_->set_visible(false); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

void Tub::pour() {
  const double level = water_->scale().x;
  // The second test keeps the ending below from running twice, since a full tub stays at scale 1.
  if (!overlap(*room_.TipMarker, *WaterBox) || level >= kNearlyFull) return;
  water_->set_scale(static_cast<float>(level + kRise));
  if (water_->scale().x < kNearlyFull) return;

  // With no target to hit, the drag is ended by hand before the hose is sent home. Jet and sound
  // are stopped here too, because the hose was still in use.
  room_.finish_drag();
  water_->set_scale(1);
  jet_->set_visible(false);
  room_.work_sound.stop();
  hose_->use->run(hose_->go_home());
  room_.run(wait(0.6), room_.burst.at(kWater), out(Come::Hose), wait(1.1), [this] { popup_close_method(); });
}

}  // namespace bathroom
