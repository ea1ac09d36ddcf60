#include "app/room_table.h"

#include "rooms/bathroom/bathroom_view.h"
#include "rooms/bedroom/bedroom_view.h"
#include "rooms/garage/garage_view.h"
#include "rooms/garden/garden_view.h"
#include "rooms/kitchen/kitchen_view.h"
#include "rooms/livingroom/living_room.h"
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
      make_room<Bathroom_View>,
      // 5: the terrace
      make_room<Terrace_View>,
      // 6: the living room
      make_room<LivingRoom>,
      // 7: the play room
      nullptr,
      // 8: the storeroom
      make_room<Storeroom_View>,
      // 9: the garage
      make_room<GarageView>,
      // 10: the bedroom
      make_room<BedRoom_View>,
  };
}
