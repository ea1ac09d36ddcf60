// Level 7. Five toys are broken, and each is mended in a close-up of its own, in any order.
#pragma once

#include "rooms/playroom/bean_bag.h"
#include "rooms/playroom/bicycle.h"
#include "rooms/playroom/colour_board.h"
#include "rooms/playroom/cuckoo_clock.h"
#include "rooms/playroom/toy_car.h"

extern coin_panal* Coin_Play_Room;

class Play_Room : public RoomView {
 public:
  Play_Room();

 private:
  struct RoomSprites {
    Sprite* car;
    Sprite* clock;
    Sprite* bean_bag;
    Sprite* bicycle;
    Sprite* colour_board;
  };

  RoomSprites add_toys();

  // In drawing order: the room, the close-ups, and over them the hands with their tools.
  RoomSprites sprites_ = add_toys();
  playroom::Helpers helpers_{*this};
  playroom::ToyCar car_{*this, sprites_.car, helpers_};
  playroom::CuckooClock clock_{*this, sprites_.clock, helpers_};
  playroom::BeanBag bean_bag_{*this, sprites_.bean_bag, helpers_};
  playroom::Bicycle bicycle_{*this, sprites_.bicycle, helpers_};
  playroom::ColourBoard colour_board_{*this, sprites_.colour_board, helpers_};
};
