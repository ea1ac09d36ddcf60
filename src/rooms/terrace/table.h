// The table: vacuum the dust, brush on polish, and wipe it all off with the towel.
#pragma once

#include "rooms/terrace/area.h"

namespace terrace {

class Table : public Area {
 public:
  // `dirt` lies on the table in the room.
  Table(RoomView& room, const Commons& commons, Sprite* dirt);

  void enter();

 private:
  void start_rub(Slot slot);
  void pass_on(Tool& tool, Slot done, Slot next);
  void towel_done(Tool& towel);

  Sprite* stains_;
  Sprite* polish_;
  Sprite* dust_;
  Tool* vacuum_;
  Tool* brush_;
  Tool* towel_;
  Sprite* soiled_towel_;
};

}  // namespace terrace
