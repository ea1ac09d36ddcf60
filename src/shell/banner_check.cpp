/*
 * Looks for a banner every second: without one the y scale stays 1 and the search goes on, and
 * after one squeeze the node is left alone.
 */
#include "shell/banner_check.h"

#include "ads/ads.h"
#include "engine/engine.h"
#include "shell/game_state.h"
#include "shell/music.h"

void viewScale(Node* node) {
  GetBannerHeight(node);
  node->run(forever(wait(1), [node] { GetBannerHeight(node); }));
}

void GetBannerHeight(Node* node) {
  keep_music_playing();
  if (node->scale().y != 1) return;
  // Anchored at its bottom edge, the node shrinks from the top; a banner a tenth of the screen
  // high gives 0.9.
  node->set_anchor({0.5F, 0});
  const float covered = static_cast<float>(Quorvel::getBannerHeight()) / Device_Resosultion_Height;
  node->set_scale({node->scale().x, 1 - covered});
}
