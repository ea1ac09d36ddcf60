#include "rooms/garden/plant.h"

#include <array>

namespace garden {
namespace {

constexpr std::array<Vec2, 2> kDigFrom{{{383, 237}, {575, 242}}};
constexpr std::array<Vec2, 2> kPourFrom{{{563, 490}, {751, 506}}};
// In the order in which they are laid.
constexpr std::array<Vec2, 6> kStonePlaces{{{671, 93}, {836, 225}, {724, 344}, {541, 491}, {266, 562}, {55, 571}}};

// The hand taps here for both the trowel and the can.
constexpr Vec2 kToolHint{899, 195};
constexpr Vec2 kArrowLift{0, 100};
constexpr Vec2 kCanAway{1372.01f, 155.65f};
constexpr Vec2 kStoneAway{1460, 90};
constexpr char kMended[] = "FG_bg_fix_plant_stone_3.png";

}  // namespace

PlantLayer::PlantLayer(RoomView& room, Sprite* room_sprite, Trays& trays)
    : Area(room, "FG_P_pant_zoom_bg.png", room_sprite),
      trowel_(trays.clay.plant_trowel),
      dust_(add_spray(*trowel_, "shovel_dust.plist", {41.45f, 33.79f})),
      stone_(room.add_tool({.thumb = "FG_P_stone_thumb.png", .waits_at = kStoneAway})),
      stone_proxy_(add_proxy(kParkPoint)),
      can_(room.add_tool({.thumb = "FG_P_water_can.png", .use = "FG_P_water_can_use.png", .waits_at = kCanAway})),
      shower_(add_spray(*can_, "watercanV4.plist", {29.94f, 72.7f})) {
  // Each picture has its stone at that stone's own place.
  laid_stones_ = add_sprites("FG_P_stone%d.png", std::vector(kStonePlaces.size(), Vec2{406, 300}), {.visible = false});
  add_sprite("FG_P_flower.png", kScreenCentre);
  holes_ = add_sprites("FG_P_hole.png", {{369.22f, 205.82f}, {555.75f, 202.75f}});
  flowers_ = add_sprites("FG_P_deadflower.png", {{362.31f, 286.72f}, {548.85f, 280.58f}});
  preload_image(kMended);

  room.on_come(Come::Plant, [this, &trays] {
    pop_open();
    trays.clay.bring(trowel_, 1);
    await_trowel();
  });
  room.on_out(Out::Soil, [this, &trays] { trays.clay.take_away(trowel_, Come::WaterCan); });
  room.on_come(Come::WaterCan, [this] {
    room_.StepCounter = 0;
    can_->thumb->run(room_.style.slide.in.to({872.01f, 155.65f}));
    await_can(1, 1);
  });
  room.on_out(Out::WaterCan, [this] {
    can_->use->run(can_->go_home(room_.style.tool_return.glide));
    can_->thumb->run(wait(1), room_.style.slide.out.to(kCanAway), room_.come(Come::EdgingStone));
  });
  room.on_come(Come::EdgingStone, [this] { bring_stone(); });
  room.on_out(Out::Plant, [this] { finish(change_image(kMended)); });
}

void PlantLayer::await_trowel() {
  await_drag(2, {.step = AreaStep::Plant::Soil,
                 .tools = {trowel_},
                 .targets = holes_,
                 .done_tag = kDone,
                 .hint = tap_hint(kToolHint),
                 .on_pick = [this] { room_.arrows.mark_pending(holes_, kDone, kArrowLift); },
                 .on_hit = [this](Tool&, std::size_t hole) { Tool14_Action(hole); }});
}

// The trowel smooths a hole over. For the second hole it needs no picking up: any move carries it.
void PlantLayer::Tool14_Action(std::size_t hole) {
  const auto stay_in_hand = [this] {
    room_.resume_drag();
    room_.hand.after(0.5, tap_hint(kToolHint));
  };
  room_.arrows.HideAllArrow();
  room_.hand.HideHand();
  dust_->run(wait(1), show(), wait(2), hide());
  holes_[hole]->run(wait(1), fade_out(2));
  trowel_->use->run(jump_to(kDigFrom[hole], 1, {.height = 80}), sound("garden_shovel_hit_after_covering_sand.mp3"),
                    move_by({100, 0}, 2), randompart(holes_[hole]),
                    holes_.first_pending() ? sequence(stay_in_hand, quietly_home(*trowel_)) : room_.out(Out::Soil));
}

void PlantLayer::await_can(Seconds hint_delay, Seconds unlock_delay) {
  room_.await_drag({.step = AreaStep::Plant::WaterCan,
                    .tools = {can_},
                    .tip = Vec2{-100, 0},
                    .targets = flowers_,
                    .done_tag = kDone,
                    .hint = tap_hint(kToolHint),
                    .on_pick = [this] { room_.arrows.mark_pending(flowers_, kDone, kArrowLift); },
                    .on_move = small_tip(),
                    .on_hit = [this](Tool&, std::size_t flower) { Tool15_Action(flower); },
                    .hint_delay = hint_delay,
                    .unlock_delay = unlock_delay});
}

// Two seconds of water bring a flower back to life.
void PlantLayer::Tool15_Action(std::size_t flower) {
  const Action refill = sequence([this] { await_can(0.5, 0.6); }, quietly_home(*can_));
  room_.arrows.HideAllArrow();
  shower_->run(wait(1), show(), wait(2), hide());
  flowers_[flower]->run(wait(3), sound("dresup_change.mp3"), change_image("FG_P_new_flower.png"));
  can_->use->run(jump_to(kPourFrom[flower], 1, {.height = 80}), sound("CR_Shower.mp3"), wait(2),
                 randompart(flowers_[flower]), flowers_.first_pending() ? refill : room_.out(Out::WaterCan));
}

// The one sprite comes back as each stone in turn, and only that stone's place takes it.
void PlantLayer::bring_stone() {
  const std::size_t place = room_.StepCounter++;
  stone_proxy_->set_position(kStonePlaces[place]);
  stone_->thumb->set_position(kStoneAway);
  stone_->thumb->set_visible(true);
  stone_->thumb->run(room_.style.slide.in.to({960, 90}));
  await_drag(1, {.step = AreaStep::Plant::EdgingStone,
                 .tools = {stone_},
                 .targets = {stone_proxy_},
                 .hint = tap_hint({961, 87}),
                 .on_pick = [this, place] { room_.arrows.ArrowIndication(0, kStonePlaces[place]); },
                 .on_hit = [this, place] { Tool16_Action(place); }});
}

// The stone hops into its gap.
void PlantLayer::Tool16_Action(std::size_t place) {
  room_.arrows.HideAllArrow();
  stone_->use->run(
      jump_to(kStonePlaces[place], 1, {.height = 80}), hide(),
      [this, place] { laid_stones_[place]->set_visible(true); }, randompart(kStonePlaces[place]),
      place + 1 < kStonePlaces.size() ? room_.come(Come::EdgingStone) : room_.out(Out::Plant));
}

}  // namespace garden
