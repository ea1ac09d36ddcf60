/*
 * Sets up the play room's background, its toys and the indicators that open their repairs. The
 * toys are added while the members are being built: add_toys fills sprites_, and the close-ups
 * declared after it take those pointers in their constructors. A tap on an indicator then calls
 * start() on the matching close-up.
 */
#include "rooms/playroom/play_room.h"

#include "rooms/kit/styles.h"

using namespace playroom;

coin_panal* Coin_Play_Room = nullptr;

namespace {

RoomStyle play_room_style() {
  RoomStyle style = snapping_style("toy_room_backgroundfitqev.png", &Coin_Play_Room);
  style.coin_panel.more_games_left = true;
  style.burst.starts_latest = true;
  style.overview.step = Step::Choose;
  return style;
}

}  // namespace

Play_Room::Play_Room() : RoomView(play_room_style()) {
  // This body runs after the members are built, so the toys and the five close-ups already exist
  // when the intro begins.
  start_intro(snapping_intro("This playroom is not in good condition at all. Let's make it playful.",
                             "Playroom_View_Sound.mp3"));
}

Play_Room::RoomSprites Play_Room::add_toys() {
  constexpr Vec2 kCar{481.295288f, 410.625336f};
  constexpr Vec2 kClock{881.224426f, 550.913757f};
  constexpr Vec2 kBag{856.660706f, 168.960678f};
  add_sprite("shadowfitqev_1.png", kCar);
  Sprite* const car = add_sprite("shadowfitqev_2.png", kCar);
  Sprite* const clock = add_sprite("clock_1fitqev_1.png", kClock);
  // The clock's damage is all in its own picture, so this stays hidden.
  add_sprite("clock_1fitqev_2.png", kClock, {.visible = false});
  add_sprite("shadowfitqev2_1.png", kBag);
  // Braced initialisers run from left to right, so the bag is added right after its shadow, then
  // the bicycle and the board.
  const RoomSprites sprites{.car = car,
                            .clock = clock,
                            .bean_bag = add_sprite("shadowfitqev2_2.png", kBag),
                            .bicycle = add_sprite("buy_sycal_1fitqev.png", {128.190811f, 153.600616f}),
                            .colour_board = add_sprite("colour_bord_1fitqev.png", {180.38884f, 471.041504f})};
  add_sprite("boxfitqev.png", {50.661354f, 395.26532f});

  // The close-ups are built after these, so each is told to start when its turn comes.
  add_object({.indicator = {412.977234f, 408.577332f}, .open = [this] { car_.start(); }});
  add_object({.indicator = {966.430054f, 535.553711f}, .open = [this] { clock_.start(); }});
  add_object({.indicator = {888.900635f, 114.688492f}, .open = [this] { bean_bag_.start(); }});
  add_object({.indicator = {208.023117f, 103.424492f}, .open = [this] { bicycle_.start(); }});
  add_object({.indicator = {226.445953f, 376.833282f}, .open = [this] { colour_board_.start(); }});
  return sprites;
}
