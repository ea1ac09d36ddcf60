/*
 * Gives the close-ups their common course: zoom in, bring groups of tools in and out, play the
 * moves of tray and trowel, then zoom out on the mended object. on_come() and on_out() only
 * register handlers with the room, which run when their Come is called. The trays are kept in
 * shared_, so a Come in one close-up resets those of the others too.
 */
#include "rooms/bathroom/repair.h"

namespace bathroom {
namespace {

constexpr Vec2 kTrayWorks{890, 125};
// After the close-up has shrunk away, the burst at the object, and then the room takes taps again.
constexpr Seconds kFinaleAfter = 2.5;
constexpr Seconds kOverviewAfter = 2;

}  // namespace

Repair::Repair(RoomView& room, Shared& shared, int number, std::string_view background, Overlay overlay)
    : CloseUp(room, background), shared_(shared), number_(number), overlay_(std::move(overlay)) {}

void Repair::popup_open_method() {
  *shared_.CurrentObject = number_;
  room_.flash.FlashScreen();
  open(0.5, sequence(wait(0.5), [this] {
         room_.current_indicator().set_visible(false);
         begin();
       }));
}

void Repair::popup_close_method() {
  room_.flash.FlashScreen();
  // The close-up still covers the room.
  if (overlay_.mended.empty()) {
    overlay_.sprite->set_visible(false);
  } else {
    overlay_.sprite->set_image(overlay_.mended);
  }
  close(0.5, sequence(wait(0.5), room_.burst.at(overlay_.sprite)));
  room_.CompletionCheck(kFinaleAfter, kOverviewAfter);
}

void Repair::on_come(Come come, Nodes nodes, std::function<void()> await, Vec2 travel) {
  room_.on_come(come, [this, nodes = std::move(nodes), await = std::move(await), travel] {
    bring(nodes, travel);
    await();
  });
}

void Repair::bring(const Nodes& nodes, Vec2 travel) const {
  // Before the slide, so that a tray among the nodes sets off from where it waits.
  for (ToolTray* tray : shared_.trays) tray->reset();
  nodes.set({.visible = true});
  slide(nodes, travel, room_.style.slide.in);
}

void Repair::on_out(Come out, Nodes nodes, Vec2 travel) {
  room_.on_out(out, [this, nodes = std::move(nodes), travel] {
    // The travel is reversed: {-500, 0} on the way in is {500, 0} on the way out, so both rows of
    // a group need the same value. The sprites hide only when the slide has ended.
    slide(nodes, -travel, room_.style.slide.out, 0, [nodes] { nodes.set({.visible = false}); });
  });
}

ToolTray* Repair::add_tray() {
  tray_ = add_hand_tray(layer());
  shared_.trays.push_back(tray_);
  return tray_;
}

ToolTray* add_hand_tray(Node& layer) {
  auto* tray = layer.add<ToolTray>(ToolTrayOptions{.image = "BV_b_hand.png", .rests_at = kTrayWorks, .away = {500, 0}});
  tray->set_visible(false);
  return tray;
}

Action Repair::return_home(Tool& tool) const {
  // The tray is read when the action is built, and is null for a close-up that has not called
  // add_tray(), such as the mirror.
  return sequence(
      [tray = tray_] {
        if (tray) tray->come_back();
      },
      tool.go_home());
}

void Repair::spread(const Trowel& trowel, Vec2 trowel_to, Vec2 blob_from, Vec2 onto, const Action& laid) const {
  trowel.blob->set_position(blob_from);
  // The trowel hops for 0.5 s, then tilts and rights itself in another 0.5 s. The blob shows at
  // 0.5 s and lands at 1 s, when `laid` runs and the trowel sets off home.
  trowel.tool->use->run(jump_to(trowel_to, 0.5, {.height = 100}), change_image(trowel.empty), rotate_to(-30, 0.25),
                        rotate_to(0, 0.25), return_home(*trowel.tool));
  trowel.blob->run(wait(0.5), show(), room_.work_sound.looping("Cement.mp3"), jump_to(onto, 0.5, {.height = 10}),
                   room_.work_sound.stopping(), laid, hide());
}

void Repair::lower(const Tool& piece) const {
  room_.after(0.5, [sprite = piece.use] { sprite->set_global_z(0); });
}

Action bin_gulp() {
  const auto gulp = [](float scale, float angle) { return spawn(scale_to(scale, 0.2), rotate_to(angle, 0.2)); };
  // Ends at scale 1 and angle 0, so repeated gulps do not add up.
  return sequence(wait(0.1), gulp(1.05f, -5), gulp(1.1f, 5), gulp(1, 0));
}

}  // namespace bathroom
