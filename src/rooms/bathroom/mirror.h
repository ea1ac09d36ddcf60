// The mirror: bin the broken glass, put in new glass, bin the broken frame, and fit a new one side by side.
#pragma once

#include "rooms/bathroom/repair.h"

namespace bathroom {

class Mirror : public Repair {
 public:
  Mirror(RoomView& room, Shared& shared, Overlay overlay);

  int GlassCount = 0;
  int OldFrameCount = 0;
  int NewFrameCount = 0;
  // The new side that comes next, from 1.
  int FrameIndex = 0;

 private:
  // What is binned shows between its back and its front.
  struct Bin {
    Sprite* back;
    Sprites inside;
    Sprite* front;

    Nodes halves() const { return {back, front}; }
    Nodes full() const {
      Nodes nodes = halves();
      nodes.insert(nodes.end(), inside.begin(), inside.end());
      return nodes;
    }
  };

  void begin() override;
  Bin add_bin(std::string_view prefix, Vec2 at, std::string_view inside, const std::vector<Vec2>& points,
              float inside_scale);
  void await_binning(MirrorStep step, const Tools& pieces, const Bin& bin);
  void bin_piece(Tool& piece, const Bin& bin, float shrink);
  void await_glass();
  void await_new_side();
  void fit_side(Tool& side);

  Sprite* GlassTarget;
  Bin glass_bin_;
  Bin frame_bin_;
  Tools shards_;
  Tools old_sides_;
  Sprite* full_glass_;
  Tool* small_glass_;
  Sprites new_sides_;
  Tools side_thumbs_;
};

}  // namespace bathroom
