/*
 * Builds the broken things in the room and returns, for each, the sprite to tap and an action that
 * makes it look mended. Nothing is mended here: Repair::zoom_in runs the action while the close-up
 * covers the room. The actions keep copies of the sprite pointers, so those nodes must live as
 * long as the room may run them.
 */
#include "rooms/kitchen/furniture.h"

namespace kitchen {
namespace {

// Its fault is inside, so it looks the same before and after.
Furniture stove(Node& room) {
  // The first sprite is the one seen. The hidden one, at eight times its size, is handed over for
  // the tap and the burst, and mend stays empty.
  room.add_sprite("FKM_KitchenObjects_1_Dummy.png", {383, 399});
  return {room.add_sprite("FKM_KitchenObjects_1.png", {267, 448}, {.scale = 8, .visible = false})};
}

Furniture fridge(Node& room) {
  Sprite* body = room.add_sprite("FKM_KitchenObjects_2.png", {769, 471});
  const Nodes leak{room.add_sprite("FKM_waterFloor.png", {815, 252}),
                   add_particles(room, "WaterDrop_FKM.plist", {792, 315}, {}, kForever)};
  return {body, [leak] { leak.set({.visible = false}); }};
}

Furniture chimney(Node& room) {
  Sprite* hood = room.add_sprite("FKM_KitchenObjects_4.png", {285, 693});
  Sprite* light = room.add_sprite("FKM_ight_on_Ouy.png", {205, 734}, {.visible = false});
  return {hood, [light] { light->set_visible(true); }};
}

Furniture spoon_stand(Node& room) {
  Sprite* rail = room.add_sprite("FKM_KitchenObjects_5.png", {544, 668});
  const Nodes fallen = add_sprites(room, "FKM_FallSpoon_%d.png", {{577, 183}, {670, 203}, {654, 284}, {546, 262}});
  Sprite* hanging = room.add_sprite("FKM_spoon_set.png", {548, 630}, {.visible = false});
  return {rail, [fallen, hanging] {
            fallen.set({.visible = false});
            hanging->set_visible(true);
          }};
}

Furniture toaster(Node& room) {
  Sprite* body = room.add_sprite("FKM_KitchenObjects_3.png", {512, 490});
  Sprite* bread = room.add_sprite("FKM_burn_bread.png", {515, 542});
  Sprite* fire = room.add_sprite("FKM_FireAnim_1.png", {514, 587});
  fire->set_scale({0.6f, 0.8f});
  // Seven frames of 0.1 seconds make a loop of 0.7 seconds.
  fire->run(forever(animate(frames("FKM_FireAnim_%d.png", 1, 7), 0.1)));
  Sprite* knob = room.add_sprite("FKM_break_btn.png", {483, 467});
  return {body, [bread, fire, knob] {
            Nodes{bread, fire}.set({.visible = false});
            knob->set_image("FKM_fix_btn.png");
            knob->set_position({491, 467});
          }};
}

}  // namespace

// Braces run these calls from left to right, which fixes the order in which sprites are added. The
// order must also match the fields of Furnishings: they share one type, so the compiler would
// accept two swapped.
Furnishings furnish(Node& room) { return {stove(room), fridge(room), chimney(room), spoon_stand(room), toaster(room)}; }

}  // namespace kitchen
