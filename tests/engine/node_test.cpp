/*
 * Checks how a node's place, scale, turn and z show in its geometry and among its siblings. Tests
 * build nodes under the fixture's scene and read the results at once, without stepping the
 * director.
 */
#include "engine/stage.h"

namespace {

using Nodes = Stage;

TEST_F(Nodes, ABoxFollowsAnchorScaleAndRotationAndNothingElse) {
  const struct {
    Look look;
    Rect box;
  } cases[] = {
      {{.opacity = 0, .visible = false}, {80, 190, 40, 20}},
      {{.scale = -2}, {60, 180, 80, 40}},
      {{.scale = 0}, {100, 200, 0, 0}},
      {{.rotation = 90, .anchor = Vec2{0, 0}}, {100, 160, 20, 40}},
  };
  scene_->set_scale(0.5);
  for (const auto& row : cases) {
    Node* node = add_box({100, 200}, {40, 20});
    node->set(row.look);
    EXPECT_EQ(node->bounding_box(), row.box);
    // Touching counts as meeting: the flat box lies on this rectangle's corner, and the turned one
    // shares its edge at x = 100.
    EXPECT_TRUE(node->bounding_box().intersects({0, 0, 100, 200}));
  }
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  Node* layer = scene_->add<Layer>();
  EXPECT_EQ(layer->to_screen({10, 20}), (Vec2{10, 20}));
  layer->set_scale(0.5);
  EXPECT_EQ(layer->to_screen({0, 0}), (Vec2{256, 192}));
  layer->set_anchor({0.5, 0});
  EXPECT_EQ(layer->to_local({256, 384}), (Vec2{0, 768}));
  layer->set_scale(0);
  EXPECT_FALSE(scene_->bounding_box().contains(layer->to_local({512, 0})));
}

TEST_F(Nodes, AChangedZGoesLastAmongItsEquals) {
  for (int tag = 0; tag < 4; ++tag) scene_->add<Node>()->set({.z = tag / 2, .tag = tag});
  // Tag 2 already has z 1, so it keeps its place; tag 0 does change and goes behind tag 3.
  scene_->children()[2]->set_z(1);
  scene_->children()[0]->set_z(1);
  for (const auto& child : scene_->children()) log_ += std::to_string(child->tag());
  EXPECT_EQ(log_, "1230");
}

}  // namespace
