// Level 6. Five things in the living room are broken, and each is mended in a close-up of its own, in any order.
#pragma once

#include "rooms/kit/room_view.h"
#include "rooms/livingroom/shoe_stand.h"
#include "rooms/livingroom/sofa.h"
#include "rooms/livingroom/tv.h"
#include "rooms/livingroom/tv_table.h"
#include "rooms/livingroom/window.h"

extern coin_panal* coin_panal_LivingRoom;

class LivingRoom : public RoomView {
 public:
  LivingRoom();

 private:
  // A broken thing as the room shows it, and how it looks once mended.
  struct RoomObject {
    Sprite* sprite;
    std::string mended;
  };
  struct Overview {
    RoomObject window, tv_table, tv, sofa, shoe_stand;
    Sprite* tv_picture;
  };

  Overview add_overview();
  // The tap that enters an area: the flash, its close-up grows, its first step comes, and the room behind it mends.
  Action enter(CloseUp& area, livingroom::Come first, const RoomObject& object);

  // In drawing order.
  Overview overview_ = add_overview();
  livingroom::Props props_ = livingroom::add_props(*this);
  livingroom::Window window_{*this, props_};
  livingroom::ShoeStand shoe_stand_{*this, props_};
  livingroom::TvTable tv_table_{*this, props_};
  livingroom::Sofa sofa_{*this, props_};
  livingroom::Tv tv_{*this, props_};
};
