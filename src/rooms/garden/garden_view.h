// Level 2. Five areas of the garden are in a bad way, and each is mended in a close-up of its own, in any order.
#pragma once

#include "rooms/garden/fountain.h"
#include "rooms/garden/grass.h"
#include "rooms/garden/pathway.h"
#include "rooms/garden/plant.h"
#include "rooms/garden/swing.h"

extern coin_panal* Coin_Garden_view;

class Garden_view : public RoomView {
 public:
  Garden_view();

 private:
  struct RoomSprites {
    Sprite* pathway;
    Sprite* fountain;
    Sprite* grass;
    Sprite* swing;
    Sprite* plant;
  };

  RoomSprites add_areas();
  void ViewComplete() override;

  // In drawing order, but for the trays, which lie over the rest.
  RoomSprites sprites_ = add_areas();
  garden::Trays trays_{garden::DustbinTray(*this), garden::ClayTray(*this), garden::ToolHand(*this)};
  garden::PathwayLayer pathway_{*this, sprites_.pathway, trays_};
  garden::FountainLayer fountain_{*this, sprites_.fountain, trays_};
  garden::SwingLayer swing_{*this, sprites_.swing};
  garden::GrassLayer grass_{*this, sprites_.grass, trays_};
  garden::PlantLayer plant_{*this, sprites_.plant, trays_};
};
