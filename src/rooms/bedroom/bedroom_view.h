// Level 10. Five things are broken, each mended in a close-up of its own, in any order; the pot and the bed end with a
// choice of look, and a watched video frees the locked looks for good.
#pragma once

#include "ads/reward_listener.h"
#include "rooms/bedroom/bed.h"
#include "rooms/bedroom/design_panels.h"
#include "rooms/bedroom/drawer.h"
#include "rooms/bedroom/flower_pot.h"
#include "rooms/bedroom/photo_frame.h"
#include "rooms/bedroom/video_offer.h"
#include "rooms/bedroom/wall_clock.h"

extern coin_panal* coin_BedRoom_View;

class BedRoom_View : public RoomView, public QuorvelRewardListener {
 public:
  BedRoom_View();

  void onUserEarnedReward() override;

 private:
  struct RoomSprites {
    Sprite* mattress;
    Sprite* sheet;
    Sprite* drawer;
    Sprite* pot;
    Sprite* clock;
    Sprite* frame;
  };

  RoomSprites add_room();
  bool add_objects();
  void touch_began() override;
  void offer_video(bedroom::Panel panel);

  // In drawing order.
  RoomSprites sprites_ = add_room();
  bedroom::DesignPanels designs_{*this, sprites_.pot, sprites_.sheet,
                                 [this](bedroom::Panel panel) { offer_video(panel); }};
  // The indicators, which the close-ups cover.
  bool objects_added_ = add_objects();
  bedroom::WallClock clock_{*this, sprites_.clock};
  bedroom::PhotoFrame frame_{*this, sprites_.frame};
  bedroom::Bed bed_{*this, sprites_.mattress};
  bedroom::FlowerPot pot_{*this, sprites_.pot};
  bedroom::Drawer drawer_{*this, sprites_.drawer};
  bedroom::VideoOffer offer_{*this, [this] { watch_video(); }};
  // The panel of the locked design tapped last, and the one whose video the player chose to watch.
  bedroom::Panel offered_ = bedroom::Panel::Pots;
  bedroom::Panel RewardPanel = bedroom::Panel::Pots;

  void watch_video();
};
