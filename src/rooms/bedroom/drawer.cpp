/*
 * Takes the player through three tools on one close-up: a spray for the termites, a filler for the
 * holes and a brush for the paint. The constructor makes the sprites and tools and registers what
 * happens when a tool comes and when it goes; each departure names the next arrival, and the last
 * one finishes the repair and calls CompletionCheck. bring() zeroes the room's shared StepCounter,
 * which spray() and fill() raise to choose between resuming the drag and sending the tool off.
 * Painting ends on the sensors covered instead.
 */
#include "rooms/bedroom/drawer.h"

namespace bedroom {
namespace {

constexpr Look kHidden{.visible = false};
constexpr Vec2 kDrawerAt{497, 360};
constexpr Vec2 kTrayTool{940, 147};
constexpr Vec2 kDrawerSpot{605, 348};
constexpr std::array kTermitePoints{Vec2{552, 542}, Vec2{364, 447}, Vec2{320, 278}, Vec2{622, 224}};
// Where the can is put for the termite of the same index, so both arrays must keep one order.
// Termite 0 at {552, 542} is sprayed from {648, 484}, which is 96 more across and 58 less up.
constexpr std::array kSpraySpots{Vec2{648, 484}, Vec2{450, 375}, Vec2{394, 188}, Vec2{694, 144}};
// Same order as the first six points in add_patches. The filler sits with its nozzle near the hole
// rather than on its middle: hole 0 has its patch at {552, 522} and the filler at {555, 606}.
constexpr std::array kFillSpots{Vec2{555, 606}, Vec2{363, 520}, Vec2{320, 342},
                                Vec2{477, 402}, Vec2{635, 465}, Vec2{620, 297}};
// The last big hole has four small ones round it, which the filler visits by itself.
constexpr std::size_t kHoleWithSmallOnes = 5;
// Same order as patches 6 to 9: the first hop to {430, 610} fills the patch at {431, 522}.
constexpr std::array kSmallHoleHops{Vec2{430, 610}, Vec2{731, 658}, Vec2{435, 222}, Vec2{733, 198}};
constexpr int kBigHoles = 6;
constexpr int kTermites = 4;
// Enough of the drawer is painted once this many sensors are brushed.
constexpr int kPainted = 20;
// Outlasts the two seconds that a termite's shrinking, the mist and a big patch's fade take, so
// they are over before the drag resumes.
constexpr Seconds kToolRests = 2.3;

// There are 21 sensors and kPainted asks for 20, so the player may miss one. Removing two would
// make the painting impossible to finish.
const std::vector<Vec2> kSensorPoints{{525, 537}, {585, 519}, {552, 481}, {430, 519}, {731, 568}, {604, 405},
                                      {655, 404}, {617, 349}, {683, 364}, {452, 336}, {511, 322}, {475, 288},
                                      {599, 250}, {649, 202}, {605, 183}, {311, 428}, {361, 452}, {387, 403},
                                      {301, 274}, {349, 262}, {319, 224}};

// Each comes out, lingers, and hides again, for pauses of its own.
Action termite_cycle(int termite) {
  // Termite 0 stays out for 4 seconds and termite 3 for 16. random_int is called once, as the
  // action is built, and not on every round.
  return forever(scale_to(1, 1.5, Ease::BackOut), wait(4.0 * (termite + 1)), scale_to(0, 1.5, Ease::BackIn),
                 wait(random_int(1, 10)));
}

// Filler on each hole, unseen until it is filled: six big ones, then four small ones.
Sprites add_patches(Node& layer) {
  // Six images for the big holes; from patch 6 on, the index runs past this list and the small
  // image is used.
  const std::vector<std::string> images{"big_white_hole_Varne.png", "1white_hole_Varne.png", "big_white_hole_Varne.png",
                                        "big_white_hole_Varne.png", "2white_hole_Varne.png", "3white_hole_Varne.png"};
  const std::vector<Vec2> points{{552, 522}, {352, 430}, {321, 258}, {475, 320}, {640, 381},
                                 {619, 213}, {431, 522}, {730, 571}, {434, 139}, {731, 118}};
  Sprites patches;
  for (std::size_t patch = 0; patch < points.size(); ++patch) {
    const std::string& image = patch < images.size() ? images[patch] : "small_white_hole_Varne.png";
    // Transparent rather than hidden, because fill() only fades a patch in and never sets it
    // visible.
    patches.push_back(layer.add_sprite(image, points[patch], {.opacity = 0}));
  }
  return patches;
}

}  // namespace

// Members are initialised in the order the header declares them, so spray_ must stay ahead of
// mist_, whose particles are added to its thumb.
Drawer::Drawer(RoomView& room, Sprite* room_drawer)
    : Repair(room, "drawer_zoom_bg.png", room_drawer, "drawer_Varne.png"),
      front_(add_sprite("drawer_Varne_Use.png", kDrawerAt, kHidden)),
      holes_(add_sprite("drawer_hole_Varne.png", kDrawerAt, kHidden)),
      termites_(add_sprites("termite_Varne.png", {std::begin(kTermitePoints), std::end(kTermitePoints)}, kHidden)),
      spray_(add_tool({.thumb = "termite_kill_spray_Varne.png",
                       .held_image = "termite_kill_spray_use_Varne.png",
                       .waits_at = {1929, 134}})),
      mist_(add_particles(*spray_->thumb, "blue_spray_S.plist", {27.72644f, 187.700821f}, kHidden)),
      filler_(
          add_tool({.thumb = "wood_filler_Varne.png", .use = "wood_filler_use_1_Varne.png", .waits_at = {1929, 134}})),
      patches_(add_patches(layer())),
      paint_(layer(),
             {.image = "drawer_Varne_Use.png", .at = kDrawerAt, .radius = 50, .offset = {0, 50}, .square = true}),
      finished_(add_sprite("drawer_Varne_Use.png", kDrawerAt, kHidden)),
      brush_(add_tool({.thumb = "paint_brush_Varne.png", .use = "brush_use_2_Varne.png", .waits_at = {1929, 134}})),
      sensors_(room, kSensorPoints, 1, "CloseNormal.png") {
  // The cycles start while the termites are still hidden, and each runs until spray() stops it.
  for (int termite = 0; termite < kTermites; ++termite) termites_[termite]->run(termite_cycle(termite));
  // The filler in use draws over the patches it fills.
  filler_->use->set_z(1);
  preload_image("paint_Varne.png");
  preload_image("termite_kill_spray_use_Varne.png");

  room.on_come(Come::Spray, [this] {
    bring(spray_, {.step = Step::Spray,
                   .tip = Vec2{-40, 80},
                   .targets = termites_,
                   .done_tag = kDone,
                   .quiet_hit = true,
                   .on_hit = [this](Tool& can, std::size_t termite) { spray(can, termite); }});
  });
  room.on_out(Out::Spray, [this] { room_.send_away({spray_->thumb}, 0, room_.come(Come::Filler)); });
  room.on_come(Come::Filler, [this] {
    // Only the six big patches are targets. The small ones follow from the hop in fill(), and
    // making them targets would upset the count against kBigHoles.
    bring(filler_, {.step = Step::Filler,
                    .tip = Vec2{0, -70},
                    .targets = Nodes(std::vector<Sprite*>(patches_.begin(), patches_.begin() + kBigHoles)),
                    .done_tag = kDone,
                    .quiet_hit = true,
                    .on_hit = [this](Tool& filler, std::size_t hole) { fill(filler, hole); }});
  });
  room.on_out(Out::Filler, [this] { room_.send_away({filler_->thumb}, 0, room_.come(Come::Brush)); });
  room.on_come(Come::Brush, [this] {
    // There are no targets here: every move goes to paint(), which decides for itself when the
    // work is done.
    bring(brush_, {.step = Step::Brush,
                   .tip = Vec2{-70, 0},
                   .on_pick =
                       [](Tool& brush) {
                         // The pot stays, without its brush.
                         brush.thumb->set_visible(true);
                         brush.thumb->set_image("paint_Varne.png");
                       },
                   .on_move = [this](Tool& brush) { paint(brush); },
                   .on_home = [](Tool& brush) { brush.thumb->set_image("paint_brush_Varne.png"); }});
  });
  room.on_out(Out::Drawer, [this] { finish(0, [this] { room_.CompletionCheck(); }); });
}

void Drawer::DreawerSetUp() {
  // The finished drawer is not among the parts, since finish_painting() is what reveals it.
  Nodes parts{front_, holes_};
  for (Sprite* termite : termites_) parts.push_back(termite);
  set_up(parts, Come::Spray);
}

// Each of the drawer's tools comes in from the right, and is used on the drawer.
void Drawer::bring(Tool* tool, const Drag& drag) {
  room_.StepCounter = 0;
  room_.bring_in({tool->thumb}, 0, [this, tool, drag] {
    // The captured Drag is const inside this lambda, so a second copy is made to fill in the tool
    // and the hints.
    Drag used = drag;
    used.tools = {tool};
    used.hint = move_hint(room_, kTrayTool, kDrawerSpot, kHintAfterSlide);
    used.retry_hint = move_hint(room_, kTrayTool, kDrawerSpot, kRetryDelay);
    room_.await_drag(std::move(used));
  });
}

// The termite shrinks away in the mist; the can rests a while before the finger takes it on.
void Drawer::spray(Tool& can, std::size_t termite) {
  // Read from the table, because the bug itself is parked at kParkPoint by the time the burst
  // plays.
  const Vec2 where = kTermitePoints[termite];
  audio::play("bubble_pop.mp3");
  can.use->set_position(kSpraySpots[termite]);
  mist_->run(show(), wait(2), hide());
  Sprite& bug = *termites_[termite];
  // Without this the endless cycle would go on scaling the bug against the shrink below.
  bug.stop_actions();
  bug.run(spawn(sound("kill_purple.mp3"), scale_to(0, 2, Ease::BackOut)), hide(), place(kParkPoint));
  // Hits one to three resume the same drag after kToolRests; the fourth sends the can home and
  // leaves the drag alone.
  if (++room_.StepCounter >= kTermites) {
    can.use->run(wait(1.3), can.go_home(Glide{0.3}), room_.burst.at(where), room_.out(Out::Spray));
  } else {
    room_.background->run(wait(kToolRests), [this, where] {
      room_.resume_drag();
      room_.burst.ToolCompleteParticle(where);
    });
  }
}

void Drawer::fill(Tool& filler, std::size_t hole) {
  audio::play("bubble_pop.mp3");
  filler.use->set_position(kFillSpots[hole]);
  // Two seconds over the big hole, then four hops of half a second with three pauses of one second
  // between them: 7 seconds in all.
  if (hole == kHoleWithSmallOnes) {
    std::vector<Action> hops{place(kFillSpots[hole]), wait(2)};
    for (std::size_t small = 0; small < kSmallHoleHops.size(); ++small) {
      Sprite* patch = patches_[kBigHoles + small];
      if (small > 0) hops.push_back(wait(1));
      hops.push_back(jump_to(kSmallHoleHops[small], 0.5, {.height = 100}));
      // The patch runs its own fade, so the filler does not wait for it; the one-second pause
      // before the next hop covers it.
      hops.push_back([patch] { patch->run(fade_in(1)); });
    }
    filler.use->run(sequence(std::move(hops)));
  }
  patches_[hole]->run(spawn(sound("drop1 2.mp3"), fade_in(2)));
  const Vec2 where = patches_[hole]->position();
  if (++room_.StepCounter >= kBigHoles) {
    const auto leave = [this, &filler, where] {
      filler.use->run(filler.go_home(Glide{0.3}), room_.burst.at(where), room_.out(Out::Filler));
    };
    if (hole == kHoleWithSmallOnes) {
      // The filler's sprite is busy with its hops, so the wait runs on the background. Its 8
      // seconds leave one to spare after the 7 of the hops.
      room_.background->run(wait(8), leave);
    } else {
      filler.use->run(wait(1.3), leave);
    }
  } else {
    room_.background->run(wait(kToolRests), [this, where] {
      room_.resume_drag();
      room_.burst.ToolCompleteParticle(where);
    });
  }
}

// Paint shows where the brush has been; unseen sensors tell when enough is done.
void Drawer::paint(Tool& brush) {
  // Off the drawer's picture the brush makes no sound, leaves no paint and covers no sensor.
  if (!overlap(*room_.TipMarker, paint_.picture())) return;
  room_.work_sound.keep_playing({"BB_Cream.mp3", 2.04});
  paint_.stroke(room_.touch());
  sensors_.cover(*room_.TipMarker);
  if (sensors_.covered() >= kPainted) finish_painting(brush);
}

// The strokes give way to the whole painted drawer in one go, so any gaps vanish. The held brush
// takes 0.3 seconds to get home and hides; the thumb waits just as long, then shows in its place
// and slides off before Out::Drawer.
void Drawer::finish_painting(Tool& brush) {
  room_.finish_drag();
  room_.work_sound.stop();
  paint_.show_nothing();
  finished_->set_visible(true);
  room_.burst.ToolCompleteParticle(finished_->position());
  brush.use->run(move_to(brush.HomePosition, 0.3), hide(), move_by({1000, 0}, 1, Ease::BackInOut));
  brush.thumb->run(wait(0.3), show(), slide_by({1000, 0}), room_.out(Out::Drawer));
}

}  // namespace bedroom
