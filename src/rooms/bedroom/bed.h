// The bed: the torn mattress is emptied, stuffed with new cotton, pressed shut and stitched.
#pragma once

#include "rooms/bedroom/repair.h"

namespace bedroom {

class Bed : public Repair {
 public:
  Bed(RoomView& room, Sprite* room_mattress);

  // The close-up opens behind a white flash, and its first step begins.
  void BedSheetSetUp() { set_up({tear_}, Come::OpenTear); }

 private:
  void open_tear();
  void bring_cotton();
  void close_tear();
  void bring_needle();
  void stitch(Tool& needle);

  Sprite* tear_;
  ProgressTimer* stitches_;
  Tool* needle_;
  Sprite* old_cotton_;
  Tool* cotton_;
  Sprite* cotton_seat_;
};

}  // namespace bedroom
