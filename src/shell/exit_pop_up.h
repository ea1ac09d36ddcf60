// "Leave the room?" Yes, No and More act as soon as a finger touches them.
#pragma once

#include <vector>

#include "engine/engine.h"

// The scene that the coin panel pushes over a room, with a list of levels beside the question. The room's sounds wait
// meanwhile.
class Exit_PopUp_Ad_View_New : public Scene {
 public:
  Exit_PopUp_Ad_View_New();

 private:
  static void Yes_touchEvent();
  void No_touchEvent();
  static void More_touchEvent();

  // The panel and its buttons.
  std::vector<Node*> question_;
};

// The question alone, as an overlay to add to a scene. No screen uses it at present.
class Exit_PopUp_Ad_View : public Layer {
 public:
  Exit_PopUp_Ad_View();

 private:
  static void Yes_touchEvent();
  void No_touchEvent();

  // The touch blocker, the panel and its buttons.
  std::vector<Node*> question_;
};
