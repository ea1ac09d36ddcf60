// A room whose repairs are scenes of their own. A tap on an indicator pushes the task over the hub, which stands still
// until the task pops itself. Nothing comes back from a task: the hub counts it done.
//
//   Attic::Attic() : HubScene(hub_style("attic.png", &coin_panal_Attic), HandOver::MendOnReturn) {
//     Sprite* chair = add_sprite("chair_1.png", {371, 302});
//     add_task<ChairTask>({.indicator = {369, 327}, .burst_at = chair->position(),
//                          .mend = [chair] { chair->set_image("chair_2.png"); }});
//     start_intro(hub_intro("...", "attic.mp3"));
//   }
#pragma once

#include "rooms/kit/room_view.h"

enum class HandOver {
  // The task opens almost at once; afterwards the object is mended under a flash.
  MendOnReturn,
  // The object is mended as a flash begins, and the task opens when the flash is white.
  MendOnTap,
};

struct HubTask {
  Vec2 indicator;
  // The indicator's place if not given.
  std::optional<Vec2> burst_at;
  // Gives the object its repaired look.
  Action mend;
  // Runs as the task covers the hub.
  Action on_covered;
};

class HubScene : public RoomView {
 protected:
  HubScene(RoomStyle room_style, HandOver hand_over) : RoomView(std::move(room_style)), hand_over_(hand_over) {}

  // Where indicators overlap, the task added first wins.
  template <std::derived_from<Scene> TaskScene>
  void add_task(const HubTask& task) {
    add_task(task, [] { return std::make_unique<TaskScene>(); });
  }

 private:
  using MakeTask = std::function<std::unique_ptr<Scene>()>;

  void add_task(const HubTask& task, const MakeTask& make);
  void hand_over(const HubTask& task, const MakeTask& make);

  HandOver hand_over_;
};
