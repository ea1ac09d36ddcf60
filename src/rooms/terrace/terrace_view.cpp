/*
 * Builds the terrace room: its pictures, the four places to tap, and the tray, can and hit proxies
 * that the close-ups share. The work is done mostly by member initialisers, which run in the order
 * of declaration: add_areas, the knot pop-up, add_commons, then the close-ups that use their
 * results.
 */
#include "rooms/terrace/terrace_view.h"

#include "rooms/kit/styles.h"

using namespace terrace;

coin_panal* Coin_Terrace_View = nullptr;

namespace {

constexpr char IntroText[] = "This terrace is not in good condition. Let's do some needful to make it beautiful again.";

RoomStyle terrace_style() {
  // The style gets the address of the global pointer, which is null at first, so the panel can be
  // set later.
  RoomStyle style = snapping_style("bg5tvqev.png", &Coin_Terrace_View);
  style.overview.step = kChoosing;
  return style;
}

}  // namespace

Terrace_View::Terrace_View() : RoomView(terrace_style()) {
  // The members are all built before this body runs, so the intro comes last. Its z of 10 puts it
  // above the tools at 5.
  RoomIntroOptions intro = snapping_intro(IntroText, "Terrace_View_Audio.mp3");
  intro.z = 10;
  start_intro(intro);
}

Terrace_View::RoomSprites Terrace_View::add_areas() {
  // The table itself stays as it is, so only the dirt over it, at the same position, is returned.
  add_sprite("tabletvqev_1.png", {511.423f, 222.819f});
  const RoomSprites sprites{.table_dirt = add_sprite("tabletvqev_2.png", {511.423f, 222.819f}),
                            .crack = add_sprite("creacktvqev.png", {190.083f, 308.251f}),
                            .flower_pot = add_sprite("flower_pot_02tvqev.png", {65.249f, 173.997f}),
                            .water_pot = add_sprite("water-pot_01tvqev.png", {743.439f, 549.671f})};
  // The close-ups do not exist yet when this runs. The lambdas capture only this and reach for
  // them when tapped.
  add_object({.indicator = {512.103f, 296.585f}, .open = [this] { table_.enter(); }});
  add_object({.indicator = {203.655f, 306.472f}, .open = [this] { crack_.enter(); }});
  add_object({.indicator = {75.135f, 156.203f}, .open = [this] { flower_pot_.enter(); }});
  add_object({.indicator = {729.599f, 547.695f}, .open = [this] { water_pot_.enter(); }});
  return sprites;
}

Commons Terrace_View::add_commons() {
  auto* tray = add<ToolTray>(right_hand_tray());
  tray->set_z(5);
  Sprite* can = add_sprite("water_cantvqev.png", {1851.806f, 161.593f}, {.z = 5});
  const Look hidden{.z = 5, .visible = false};
  return {.RubProxy = add_hit_proxy({516.873291f, 96.000198f}),
          .DropProxy = add_hit_proxy({640.000061f, 384.000336f}, 1),
          .RightTray = tray,
          .can = can,
          .shower = add_particles(*can, "4.0_watering.plist", {23.027067f, 104.448471f}, hidden),
          .stream = add_particles(*can, "4.0_watering_2.plist", {23.027067f, 104.448471f}, hidden)};
}
