#include "rooms/garden/trays.h"

#include <utility>

namespace garden {
namespace {

// Over every close-up.
constexpr int kTrayZ = 1;
// Where the dustbin and the bucket stand.
constexpr Vec2 kCorner{896.58f, 111.62f};
constexpr Vec2 kInBucket{910, 185};
constexpr Vec2 kHandRest{976.41f, 41.98f};

}  // namespace

Layer* add_tray_layer(RoomView& room) {
  auto* layer = room.add<Layer>();
  layer->set_position({1000, 0});
  layer->set_z(kTrayZ);
  return layer;
}

DustbinTray::DustbinTray(RoomView& room)
    : layer(add_tray_layer(room)),
      bin(layer->add_sprite("FG_PZ_dustbin_front.png", kCorner)),
      tile(layer->add_sprite("FG_PZ_2_broken.png", {894.27f, 343.54f}, {.scale = 0.7f, .visible = false})),
      garbage(add_sprites(*layer, "FG_garbage_%d.png", std::vector(5, Vec2{896.58f, 240}), {.visible = false})),
      front_part_(layer->add_sprite("FG_PZ_dustbin_front_part.png", kCorner)) {}

void DustbinTray::BinWobble() const { Nodes{bin, front_part_}.run(bin_wobble()); }

ClayTray::ClayTray(RoomView& room) : room_(room), layer_(add_tray_layer(room)) {
  layer_->add_sprite("FG_PZ_clay_bucket.png", kCorner);
  pathway_trowel = room.add_tool(*layer_, {.thumb = "FG_PZ_trowel_use2.png", .waits_at = kInBucket});
  plant_trowel = room.add_tool(*layer_, {.thumb = "FG_P_trowel_use2.png", .waits_at = kInBucket});
  layer_->add_sprite("FG_PZ_clay_bucket_UP.png", kCorner);
}

void ClayTray::bring(const Tool* trowel, Seconds delay) {
  for (const Tool* each : {pathway_trowel, plant_trowel}) each->thumb->set_visible(each == trowel);
  room_.bring_in({layer_}, delay);
}

void ClayTray::take_away(Tool* trowel, Come next) {
  trowel->use->run(trowel->go_home(room_.style.tool_return.glide));
  room_.send_away({layer_}, 1, room_.come(next));
}

ToolHand::ToolHand(RoomView& room)
    : tray(room.add<ToolTray>(ToolTrayOptions{.image = "FG_tool_hand.png", .rests_at = kHandRest, .away = {500, 0}})),
      room_(room) {
  tray->set_z(kTrayZ);
}

Tool* ToolHand::add_tool(std::string thumb, std::string use, Vec2 waits_at) {
  const Look over_tray{.z = kTrayZ + 1};
  return room_.add_tool({.thumb = std::move(thumb),
                         .use = std::move(use),
                         .waits_at = waits_at,
                         .look = over_tray,
                         .use_look = over_tray});
}

void ToolHand::bring(const Tool* tool, Seconds delay) {
  const Glide& in = room_.style.slide.in;
  tray->run(wait(delay), in.silent().to(kHandRest));
  tool->thumb->run(wait(delay), in.to({920.37f, 136.19f}));
}

void ToolHand::take_away(Tool* tool, Vec2 exit) {
  const Glide& out = room_.style.slide.out;
  tray->come_back();
  tray->run(wait(1), out.to({1420.37f, 136.19f}));
  tool->use->run(tool->go_home({0.6, out.ease, out.sound}));
  tool->thumb->run(wait(1), out.silent().to(exit));
}

}  // namespace garden
