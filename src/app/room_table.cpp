#include "app/room_table.h"

#include "rooms/garden/garden_view.h"
#include "rooms/kitchen/kitchen_view.h"
#include "rooms/playroom/play_room.h"
#include "rooms/storeroom/storeroom_view.h"
#include "rooms/terrace/terrace_view.h"

RoomTable room_table() {
  return {
      // 1: the kitchen
      make_room<KitchenView>,
      // 2: the garden
      make_room<Garden_view>,
      // 3: the study room
      nullptr,
      // 4: the bathroom
      nullptr,
      // 5: the terrace
      make_room<Terrace_View>,
      // 6: the living room
      nullptr,
      // 7: the play room
      make_room<Play_Room>,
      // 8: the storeroom
      make_room<Storeroom_View>,
      // 9: the garage
      nullptr,
      // 10: the bedroom
      nullptr,
  };
}
