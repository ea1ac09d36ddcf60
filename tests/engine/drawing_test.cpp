/*
 * Draws small scenes and compares the pixels that come out. The fixture writes plain coloured
 * pictures into the test's folder, a test places them, and drawn_at draws a frame and reads one
 * point of it. Later calls of pixel and painted read that same frame, so a change to the scene
 * shows only after another draw. Positions count upwards from the bottom left, and pictures are
 * placed by their centre unless an anchor is given.
 */
#include <chrono>

#include "engine/clipping_node.h"
#include "engine/files.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_timer.h"
#include "engine/screen.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"

namespace engine {
namespace {

class Drawing : public Screen {
 protected:
  Drawing() {
    write_picture("red.png", {100, 100}, kRed);
    write_picture("green.png", {100, 100}, kGreen);
    write_picture("blue.png", {100, 100}, kBlue);
    // Red and green above, blue and white below.
    write_picture("quarters.png", {100, 100},
                  [](Vec2 p) { return p.y >= 50 ? (p.x < 50 ? kRed : kGreen) : (p.x < 50 ? kBlue : kWhite); });
  }

  Color drawn_at(int x, int y) {
    draw();
    return pixel(x, y);
  }
};

TEST_F(Drawing, OrderIsGlobalZThenZThenArrival) {
  Sprite* red = scene().add_sprite("red.png", {200, 200});
  // A child's position counts from its parent's bottom left corner. Red begins at (150, 150), so
  // green's centre is at (250, 200) and it covers x from 200 to 300.
  Sprite* green = red->add_sprite("green.png", {100, 50}, {.z = -1});
  Sprite* blue = scene().add_sprite("blue.png", {200, 150});
  // All three overlap at (220, 180). Blue and red share the same z, so the later arrival wins,
  // while green lies behind its parent.
  EXPECT_THAT(drawn_at(220, 180), Shows(kBlue));
  EXPECT_THAT(pixel(220, 220), Shows(kRed));
  EXPECT_THAT(pixel(280, 220), Shows(kGreen));

  green->set_global_z(1);
  EXPECT_THAT(drawn_at(220, 180), Shows(kGreen));

  green->set_global_z(0);
  green->set_z(1);
  // Green has the higher z, but global z is compared first, and green's own is still 0.
  red->set_global_z(1);
  blue->set_visible(false);
  EXPECT_THAT(drawn_at(220, 220), Shows(kRed)) << "a child does not inherit global z";
}

TEST_F(Drawing, OpacityStaysWithItsNodeButHidingDoesNot) {
  scene().add_sprite("blue.png", {200, 200});
  Sprite* red = scene().add_sprite("red.png", {200, 200}, {.opacity = 128});
  red->add_sprite("green.png", {200, 50});
  // Red at 128 of 255 over blue leaves 128 red and 127 blue. The child at (350, 200) shows its
  // full green.
  EXPECT_THAT(drawn_at(200, 200), Shows(Color{128, 0, 127}));
  EXPECT_THAT(pixel(350, 200), Shows(kGreen));
  red->set_visible(false);
  EXPECT_THAT(drawn_at(350, 200), Shows(kBlack));
}

TEST_F(Drawing, PicturesStandUprightAndTurnFlipAndTint) {
  Sprite* sprite = scene().add_sprite("quarters.png", {200, 200});
  EXPECT_THAT(drawn_at(175, 225), Shows(kRed));
  sprite->set_rotation(90);
  // A positive angle turns clockwise, which brings the lower left quarter, blue, to the upper
  // left.
  EXPECT_THAT(drawn_at(175, 225), Shows(kBlue));
  sprite->set_rotation(0);
  sprite->set_flipped_x(true);
  sprite->set_color({255, 100, 0});
  // The flip brings green to this corner, and the tint multiplies each channel: 255 green times
  // 100 / 255 is 100.
  EXPECT_THAT(drawn_at(175, 225), Shows(Color{0, 100, 0}));
}

TEST_F(Drawing, TrimmingAndHalvingMoveNothing) {
  // Small and large, odd in pixels, and with paint whose trimmed size is a power of two.
  for (const Size size : {Size{120, 90}, Size{700, 500}, Size{700.5f, 500.5f}}) {
    const std::string name = std::to_string(size.width) + ".png";
    // The paint is a small box in a mostly clear picture. Whatever part of it is stored, and at
    // whatever scale, the sprite must keep its full size and the paint its place.
    write_picture(name, size, [](Vec2 p) { return Rect{10, 20, 61.5f, 30.5f}.contains(p) ? kRed : kClear; });
    Sprite* sprite = scene().add_sprite(name, {100, 100}, {.anchor = Vec2{}});
    draw();
    EXPECT_EQ(sprite->size(), size);
    // The paint runs from (110, 120) to (171.5, 150.5). Half-covered pixels count, so the box is
    // 62 by 31 and its centre (141, 135.5).
    EXPECT_EQ(painted(kRed).centre(), (Vec2{141, 135.5f})) << name;
    EXPECT_THAT(painted(kRed), IsBox({110, 120, 62, 31}, 2)) << name;
    sprite->remove();
  }
}

TEST_F(Drawing, APictureTooWideForTheGlIsShrunkUntilItFits) {
  write_picture("cable.png", {2500, 40}, [](Vec2 p) { return p.y >= 20 ? kRed : kClear; });
  const Image image = decode_picture("cable.png", {.longest_side = 2048});
  // The width is halved until it is within 2048, which ends at 1250.
  EXPECT_EQ(image.width, 1250);
  // One stored pixel now spans two units. The paint starts at 20 and the area at 18, which leaves
  // one clear row below the paint.
  EXPECT_THAT(image.area, IsBox({0, 18, 2500, 22}));

  scene().add_sprite("cable.png", {-500, 200});
  draw();
  // The sprite spans x from -1750 to 750, and the screen cuts it off at 0.
  EXPECT_THAT(painted(kRed), IsBox({0, 200, 750, 20}));
}

TEST_F(Drawing, TheColourOfClearPixelsNeverFringesAnEdge) {
  // The clear half carries green with zero alpha. Blending between neighbours must not let that
  // green through.
  write_picture("edge.png", {10, 10}, [](Vec2 p) { return p.x < 5 ? kRed : Color{0, 255, 0, 0}; });
  scene().add_sprite("edge.png", {200, 200}, {.scale = 20});
  // A picture pixel is half a unit, so it covers 10 screen pixels at this scale. The point's
  // centre lies 0.5 past the edge, which leaves red a share of 0.45, and 0.45 * 255 is about 115.
  EXPECT_THAT(drawn_at(200, 200), Shows(Color{115, 0, 0}));
}

TEST_F(Drawing, OnlyASolidPictureSavesDrawingWhatIsUnderIt) {
  write_picture("wall.png", kDesignSize, kBlue);
  write_picture("window.png", kDesignSize, [](Vec2 p) {
    return Rect{150, 150, 100, 100}.contains(p) ? kClear : kBlue;
  });
  scene().add_sprite("red.png", {200, 200});
  Sprite* cover = scene().add_sprite("wall.png", kScreenCentre);
  EXPECT_THAT(drawn_at(200, 200), Shows(kBlue));
  // One call for two sprites shows that the red one under the wall was skipped.
  EXPECT_EQ(renderer::draw_calls(), 1);

  // Each change below takes away one condition for skipping: a cover that is upright, fully opaque
  // and without holes.
  cover->set_rotation(45);
  cover->set_scale(0.7f);
  EXPECT_THAT(drawn_at(160, 160), Shows(kRed)) << "inside the cover's box, but not under the cover";
  cover->set({.scale = 1, .rotation = 0, .opacity = 128});
  EXPECT_THAT(drawn_at(200, 200), Shows(Color{127, 0, 128}));
  cover->set_opacity(255);
  // The window's hole runs from 150 to 250 on both axes, right over the red sprite.
  cover->set_image("window.png");
  EXPECT_THAT(drawn_at(200, 200), Shows(kRed));
}

TEST_F(Drawing, ALargePictureSharpensWhenTheWindowGrows) {
  options_.window = {2048, 1536};
  launch();
  draw();
  // Picture pixels lie half a unit apart, so whole and half positions alternate and every other
  // column is red.
  write_picture("stripes.png", {300, 300}, [](Vec2 p) { return p.x == std::floor(p.x) ? kRed : kBlue; });
  scene().add_sprite("stripes.png", {150, 150});
  // At half detail each red column merges with its blue neighbour, giving an even mix of the two.
  EXPECT_THAT(drawn_at(10, 10), Shows(Color{128, 0, 128}));

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    draw(options_.window);
    // The blurred picture must stay up until the sharper one takes over, so no frame may show a
    // gap.
    ASSERT_THAT(pixel(10, 10), testing::Not(Shows(kBlack)));
  } while (pixel(10, 10) != kRed && std::chrono::steady_clock::now() < deadline);
  // At twice the design size one picture pixel meets one screen pixel, so neighbouring columns are
  // pure again.
  EXPECT_THAT(pixel(10, 10), Shows(kRed));
  EXPECT_THAT(pixel(11, 10), Shows(kBlue));
}

TEST_F(Drawing, BarsCropAndNeverStretch) {
  struct Case {
    Fill fill;
    Color color;
    Rect shown;
  };
  for (const auto& [fill, color, shown] :
       {Case{Fill::Rightward, kRed, {100, 150, 30, 50}}, Case{Fill::Leftward, kGreen, {170, 150, 30, 50}},
        Case{Fill::Upward, kBlue, {100, 100, 50, 30}}, Case{Fill::Downward, kRed, {100, 170, 50, 30}}}) {
    auto* bar = scene().add<ProgressTimer>("quarters.png", fill);
    bar->set_position({150, 150});
    draw();
    // An empty bar costs no draw call.
    EXPECT_EQ(renderer::draw_calls(), 0);
    bar->run(progress_to(60, 1));
    // Half of a one-second run to 60 gives 30 percent, so 30 of the 100 units show. A stretched
    // picture would show both of its colours in that strip.
    wait(0.5);
    draw();
    EXPECT_THAT(painted(color), IsBox(shown));
    bar->remove();
  }
}

TEST_F(Drawing, ARadialTimerSweepsClockwiseFromTheTop) {
  auto* timer = scene().add<ProgressTimer>("red.png", Fill::Clockwise);
  timer->set_position({200, 200});
  // One point in each eighth of the circle.
  const std::vector<std::pair<int, int>> eighths{{15, 40},   {40, 15},   {40, -15}, {15, -40},
                                                 {-15, -40}, {-40, -15}, {-40, 15}, {-15, 40}};
  for (int filled = 0; filled <= 8; ++filled) {
    // An eighth of the circle is 12.5 percent. The points are listed clockwise from the top, so
    // exactly the first ones, as many as are filled, must be red.
    timer->set_percentage(12.5 * filled);
    draw();
    for (int i = 0; const auto& [x, y] : eighths) {
      EXPECT_THAT(pixel(200 + x, 200 + y), Shows(i++ < filled ? kRed : kBlack)) << filled << " eighths";
    }
  }
}

TEST_F(Drawing, AStencilShowsItsChildrenWhereItIsDrawnOrWhereItIsNot) {
  scene().add_sprite("blue.png", {200, 200}, {.scale = 3});
  auto* clip = scene().add<ClippingNode>();
  clip->set_position({100, 0});
  clip->add_sprite("red.png", {100, 200}, {.scale = 4});
  scene().add_sprite("green.png", {600, 200});
  // With nothing in the stencil, no child shows and the blue behind stays visible.
  EXPECT_THAT(drawn_at(200, 200), Shows(kBlue));

  // The stencil uses the node's own coordinates: the node stands at x 100, so this dot lands at
  // (200, 200).
  clip->stencil().draw_dot({100, 200}, 20);
  draw();
  EXPECT_THAT(painted(kRed), IsBox({180, 180, 40, 40}, 2));
  // (217, 217) is about 24 from the centre, outside the radius of 20 but inside the box, so the
  // dot must be round.
  EXPECT_THAT(pixel(217, 217), Shows(kBlue));
  EXPECT_THAT(pixel(600, 200), Shows(kGreen));

  // A point is a square with sides of 40, so its corner at (217, 317) is filled. The dot far off
  // the screen must not disturb the others.
  clip->stencil().draw_point({100, 300}, 40);
  clip->stencil().draw_dot({10000, -10000}, 20);
  EXPECT_THAT(drawn_at(217, 317), Shows(kRed));
  EXPECT_THAT(pixel(200, 200), Shows(kRed));

  clip->set_inverted(true);
  EXPECT_THAT(drawn_at(200, 200), Shows(kBlue));
  EXPECT_THAT(pixel(200, 250), Shows(kRed));
  clip->stencil().clear();
  // An inverted empty stencil hides nothing.
  EXPECT_THAT(drawn_at(200, 200), Shows(kRed));
  clip->stencil().draw_dot({100, 100}, 20);
  EXPECT_THAT(drawn_at(200, 200), Shows(kRed)) << "the old dots stay gone";
}

TEST_F(Drawing, AScrollViewClipsToItsBox) {
  auto* view = scene().add<ScrollView>(Size{200, 100}, 100);
  view->set_position({300, 300});
  // Scaled and tilted, the picture reaches past all four sides of the box, which can only come out
  // straight if the view clips it.
  view->content().add_sprite("red.png", {100, 50}, {.scale = 5, .rotation = 30});
  scene().add_sprite("green.png", {600, 200});
  draw();
  EXPECT_THAT(painted(kRed), IsBox({200, 250, 200, 100}));
  // Drawn after the view, so clipping must have ended with it.
  EXPECT_THAT(pixel(600, 200), Shows(kGreen));
}

TEST_F(Drawing, AnAnimationKeepsItsLastFrameAndAPurgeHarmsNothing) {
  Sprite* sprite = scene().add_sprite("red.png", {200, 200});
  sprite->run(animate({"green.png", "blue.png"}, 0.5));
  wait(0.25);
  EXPECT_THAT(drawn_at(200, 200), Shows(kGreen));
  purge_textures();
  // The purge must not take a picture from a sprite that still shows it.
  EXPECT_THAT(drawn_at(200, 200), Shows(kGreen));
  wait(1);
  EXPECT_THAT(drawn_at(200, 200), Shows(kBlue));
  EXPECT_EQ(sprite->running_actions(), 0);
}

TEST_F(Drawing, PicturesAreForgottenOnceTheirSceneHasGone) {
  const auto next_scene = [] {
    director().replace(std::make_unique<Scene>());
    director().step();
  };
  preload_image("red.png");
  // The file changes after the preload, so the size tells whether a sprite got the remembered
  // picture or read the file again.
  write_picture("red.png", {10, 10}, kRed);
  next_scene();
  EXPECT_EQ(Sprite("red.png").size().width, 100) << "preloaded for this scene";
  next_scene();
  next_scene();
  EXPECT_EQ(Sprite("red.png").size().width, 10);
}

TEST_F(Drawing, AnArrivingSceneHasEvenItsHiddenPicturesDecodedAtOnce) {
  // Pictures that are asked for and never drawn keep the decoder from working further ahead.
  for (int i = 0; i < 10; ++i) {
    const std::string name = "waiting" + std::to_string(i) + ".png";
    write_picture(name, {100, 100}, kRed);
    preload_image(name);
  }
  write_picture("hidden.png", {100, 100}, kBlue);
  auto arriving = std::make_unique<Scene>();
  arriving->add_sprite("hidden.png", {50, 50})->set_visible(false);
  director().replace(std::move(arriving));
  // The new scene takes over in this step. Its hidden sprite is never drawn, so only the arrival
  // can have asked for its picture.
  director().step();

  const std::shared_ptr<Texture> hidden = textures::load("hidden.png");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Stays zero until the decoder is done with the picture; the loop gives it ten seconds.
  std::size_t uploaded = 0;
  while (uploaded == 0 && std::chrono::steady_clock::now() < deadline) uploaded = hidden->upload_if_decoded();
  EXPECT_GT(uploaded, 0U);
}

TEST_F(Drawing, BadFilesAreReportedOnceAndDrawNothing) {
  const std::string png = files::read_asset("quarters.png").value_or("");
  write_file("empty.png", "");
  write_file("garbage", std::string(200, 'x'));
  write_file("cut.png", png.substr(0, png.size() / 2));
  // Twenty bytes are overwritten without changing the length, so the damage lies inside a file
  // that is otherwise whole.
  write_file("damaged.png", std::string(png).replace(60, 20, 20, 'x'));
  // A PNG keeps its width and height in the eight bytes from offset 16, so this one claims
  // enormous sides.
  write_file("huge.png", std::string(png).replace(16, 8, 8, '\x7f'));
  write_file("cut.plist", "<plist><dict><key>life</key><real>1");
  write_file("atlas", R"({"image": "red.png", "regions": {}})");
  // The arm names a parent that is not among the bones.
  write_file("orphan.json", R"({"bones": [{"name": "arm", "parent": "body"}]})");

  // The second round asks for the same files again and must add no report.
  for (int i = 0; i < 2; ++i) {
    for (const char* name : {"absent.png", "empty.png", "cut.png", "damaged.png", "huge.png"}) {
      scene().add_sprite(name, {200, 200});
    }
    scene().add<ParticleSystem>("cut.plist")->restart();
    scene().add<Skeleton>("orphan.json", "atlas")->play("wave");
    EXPECT_EQ(scene().add<Label>("Hello", TextStyle{.font = "garbage"})->letter(0), nullptr);
  }
  wait(0.1);
  draw();
  wait(0.1);
  EXPECT_EQ(renderer::draw_calls(), 0);
  EXPECT_THAT(traced<std::string>("missing", "name"),
              testing::UnorderedElementsAre("absent.png", "empty.png", "cut.png", "damaged.png", "huge.png",
                                            "cut.plist", "orphan.json", "garbage"));
}

TEST_F(Drawing, ASkeletonBendsAtItsBonesSwapsPicturesAndLoops) {
  write_file("figure.atlas",
             R"({"image": "quarters.png", "regions": {"red": [5, 5, 40, 10], "blue": [5, 55, 40, 10]}})");
  write_file("figure.json", R"({
    "bones": [{"name": "root", "x": 0, "y": 0}, {"name": "arm", "parent": "root", "x": 0, "y": 100}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "red"}],
    "attachments": {"red": {"x": 20, "y": 0}, "blue": {"x": 20, "y": 0}},
    "animations": {"wave": {"duration": 2,
      "bones": {"root": {"translate": [[0, 0, 0], [1, 50, 0]]}, "arm": {"rotate": [[0, 0], [1, 90], [2, 0]]}},
      "slots": {"hand": [[0.5, "blue"], [1.5, null]]}}}})");
  auto* figure = scene().add<Skeleton>("figure.json", "figure.atlas");
  figure->set_position({200, 200});
  // The speed of 2 makes half a second of waiting one second of the animation.
  figure->play("wave", 2);
  draw();
  // The arm stands at (200, 300), and its picture's centre is 20 to the right, so 40 by 10 starts
  // at (200, 295).
  EXPECT_THAT(painted(kRed), IsBox({200, 295, 40, 10}));
  wait(0.5);
  draw();
  // At time 1 the root has moved 50 to the right and the arm has turned 90 degrees clockwise, so
  // the picture hangs down from (250, 300). The slot changed to blue at 0.5.
  EXPECT_THAT(painted(kBlue), IsBox({245, 260, 10, 40}));
  wait(0.3);
  draw();
  // Time 1.6 is past the key at 1.5 that empties the slot.
  EXPECT_EQ(renderer::draw_calls(), 0);
  wait(0.25);
  draw();
  // The animation has started again and is near its first pose, hence the wider tolerance.
  EXPECT_THAT(painted(kRed), IsBox({200, 295, 40, 10}, 3));
}

}  // namespace
}  // namespace engine
