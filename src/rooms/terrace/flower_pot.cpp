/*
 * Plays the flower pot in three turns: the spray kills six germs, the scissors trim the bush, and
 * the can waters the plant until its flowers open. The constructor sets up the drags, enter()
 * starts the germs' sound and the first tool, and the end of each turn calls in the next tool and
 * places the unseen target it needs. Spraying is judged on every move by spray(), while trimming
 * and watering start from a hit. Most of the animation is several runs side by side, whose times
 * have to agree.
 */
#include "rooms/terrace/flower_pot.h"

namespace terrace {
namespace {

constexpr Vec2 kBushMiddle{492.111f, 456.96f};
constexpr Vec2 kTrimDrop{491.869f, 628.997f};
constexpr Vec2 kWaterHint{552.742f, 547.655f};
constexpr Vec2 kWaterRub{501.281f, 415.606f};
constexpr char kSprayAtRest[] = "spray_use_02tvqev.png";
constexpr char kSprayPressed[] = "spray_usetvqev.png";
// A germ's opacity says whether it still lives.
constexpr int kKilled = 249;
// Killed and living germs are told apart by opacities so close to full that a dying germ still
// looks solid as it spins away.
constexpr int kAlive = 251;

// Wraps the change of picture in an action, so that it happens at its turn in a sequence and not
// while the sequence is being built.
Action show_picture(Sprite* sprite, std::string image) {
  return [sprite, image = std::move(image)] { sprite->set_image(image); };
}

// The scissors go once round the bush, snipping: each point, and the way they then face.
struct Snip {
  Vec2 point;
  // A point may have several turns, made one after another on the spot. The angles go on falling
  // past -360, so -375 faces the same way as -15.
  std::vector<float> turns;
};
const std::vector<Snip>& round_the_bush() {
  static const std::vector<Snip> snips{
      {{325.748f, 630.49f}, {-150}},       {{233.165f, 442.55f}, {-190}},  {{292.928f, 278.351f}, {-250}},
      {{480.898f, 184.658f}, {-295}},      {{653.189f, 264.999f}, {-335}}, {{720.35f, 409.027f}, {-375}},
      {{676.178f, 573.88f}, {-415, -425}}, {{498.632f, 656.671f}, {0}},
  };
  return snips;
}

}  // namespace

FlowerPot::FlowerPot(RoomView& room, const Commons& commons, Sprite* pot)
    : Area(room, "bg4tvqev.png", commons, pot),
      plants_(add_sprites("small_planttvqev_%d.png", std::vector(3, Vec2{513.55f, 439.385f}), {.z = 3})),
      bush_(add_bush()),
      germs_(add_sprites("bugs_0%dtvqev.png",
                         {{433.807739f, 525.31366f},
                          {528.992432f, 254.976913f},
                          {314.826874f, 372.737213f},
                          {660.255188f, 396.289337f},
                          {609.592346f, 531.457703f},
                          {482.167694f, 420.865387f}},
                         {.z = 2, .scale = 0, .anchor = Vec2{0.5f, 0}})),
      flowers_(add_sprites("012tvqev.png",
                           {{383.144897f, 522.241638f},
                            {653.346558f, 460.801483f},
                            {496.752411f, 261.120911f},
                            {472.956268f, 393.217316f},
                            {538.971466f, 533.505676f},
                            {615.733276f, 331.7771f},
                            {371.630646f, 337.921143f}},
                           {.z = 5, .visible = false})),
      spray_(room.add_tool({.thumb = kSprayAtRest, .waits_at = {1918.313f, 144.997f}, .look = {.z = 5}})),
      mist_(add_particles(*spray_->thumb, "blue_spray.plist", {2.30139f, 210.944748f},
                          {.z = 5, .rotation = -180, .visible = false})),
      scissors_(room.add_tool({.thumb = "025tvqev.png", .waits_at = {1923.545f, 160.694f}, .look = {.z = 5}})),
      clippings_(
          add_particles(*scissors_->thumb, "4.0_leaf.plist", {119.746994f, 125.952568f}, {.z = 5, .visible = false})),
      can_(room.add_tool({.piece = commons.can})) {
  plants_[0]->set_z(0);
  // Seen only from the moment the scissors are picked up. Dropping them hides it again, and so
  // does the end of trim().
  plants_[1]->set_visible(false);
  // The germs throb, one after another.
  for (std::size_t k = 0; k < germs_.size(); ++k) {
    // The start is put off by 0.2 seconds per germ, so the sixth begins a full second after the
    // first.
    germs_[k]->run(wait(0.2 * static_cast<double>(k)), forever(scale_to(1, 0.5), scale_to(0, 0.5)));
  }

  offer_tool(Slot::Spray, tipped({-140, 90}, 3,
                                 {.step = Step::Spray,
                                  .tools = {spray_},
                                  .hint = hint(spray_, {531.112f, 369.992f}, germs_),
                                  .on_pick =
                                      [this, spray = spray_->thumb] {
                                        room_.progress.ProgressPanel_Come();
                                        room_.work_sound.loop("cleaningSpray.mp3");
                                        // A release stopped the mist, which must spray again at the next pick-up.
                                        mist_->restart();
                                        // The mist puffs each time the trigger is pressed.
                                        mist_->run(forever(hide(), show_picture(spray, kSprayAtRest), wait(0.5), show(),
                                                           show_picture(spray, kSprayPressed), wait(0.5)));
                                      },
                                  .on_move = [this](Tool& spray) { this->spray(spray); },
                                  .on_drop = [this] { stop_spraying(); },
                                  .retry_hint = no_hint}));

  offer_tool(Slot::Scissors, tipped({}, 2,
                                    {.step = Step::Scissors,
                                     .tools = {scissors_},
                                     .targets = {commons.DropProxy},
                                     .hint = hint(scissors_, kWaterHint),
                                     .on_pick = [this] { plants_[1]->set_visible(true); },
                                     .on_hit = [this](Tool& scissors) { trim(scissors); },
                                     .on_drop = [this] { plants_[1]->set_visible(false); }}));

  // What is rubbed is the shared unseen target, which trim() places and makes opaque. The shower
  // and the can's tilted picture last as long as the can is held.
  offer_tool(Slot::FlowerCan,
             rubbing(rub_over(commons.RubProxy), tipped({-250, -100}, 2,
                                                        {.step = Step::FlowerCan,
                                                         .tools = {can_},
                                                         .hint = hint(can_, kWaterHint),
                                                         .on_pick =
                                                             [this](Tool& can) {
                                                               room_.work_sound.loop("BV_pipe_water.mp3");
                                                               commons_.shower->set_visible(true);
                                                               can.thumb->set_image("water_can_usetvqev.png");
                                                             },
                                                         .on_hit = [this](Tool& can) { watered(can); },
                                                         .on_drop =
                                                             [this](Tool& can) {
                                                               commons_.shower->set_visible(false);
                                                               can.thumb->set_image("water_cantvqev.png");
                                                             }})));
}

// The overgrown bush is wiped away in a circle as it is trimmed.
ProgressTimer* FlowerPot::add_bush() {
  auto* bush = layer().add<ProgressTimer>("big_planttvqev.png", Fill::Clockwise);
  bush->set({.z = 2});
  bush->set_position({492.111f, 431.96f});
  // Starts full, because trim() runs it down to 0 to wipe the bush away.
  bush->set_percentage(100);
  return bush;
}

void FlowerPot::enter() {
  // The loop's id is kept so that sprayed() can stop this very sound when the last germ is gone.
  GermsSoundId = audio::loop("germs_out_4.mp3");
  SnappingCloseUp::enter([this] {
    room_.StepCounter = 0;
    room_.ToolCome(Slot::Spray);
  });
}

// One puff may catch several germs.
void FlowerPot::spray(Tool& spray) {
  for (std::size_t k = 0; k < germs_.size(); ++k) {
    Sprite* germ = germs_[k];
    // A killed germ stays in the list with its lowered opacity, so this test keeps it from adding
    // to the progress twice.
    if (germ->opacity() < kAlive || !overlap(*room_.TipMarker, *germ)) continue;
    room_.arrows.HideArrow(k);
    germ->set_opacity(kKilled);
    // The endless throbbing has to stop before the germ's last spin, as both change its scale.
    // Setting the scale to 1 then lets it shrink from full size, whatever size it was caught at.
    germ->stop_actions();
    germ->set({.z = 4, .scale = 1});
    audio::play("Germ_kill_4.mp3");
    germ->run(spawn(rotate_by(-360, 0.5), scale_to(0, 0.5)));
    room_.burst.ToolCompleteParticle(germ->position(), {.scale = 0.25f, .delay = 0.5});
    // The 6 is the number of germs placed in the constructor, and the two have to change together.
    room_.progress.add(100.0 / 6);
  }
  // Five germs make about 83.3 and six make 100, so only the last one passes. The margin below 100
  // absorbs the rounding of the sums.
  if (room_.progress.percentage() <= 97) return;
  room_.finish_drag();
  sprayed(spray);
}

void FlowerPot::sprayed(Tool& spray) {
  clear_arrows(germs_.size());
  room_.progress.set_percentage(100);
  germs_.set({.opacity = kKilled});
  spray.use->stop_actions();
  stop_spraying();
  room_.work_sound.stop();
  audio::stop(GermsSoundId);
  room_.progress.ProgressPanel_Go(0.5);
  room_.burst.ToolCompleteParticle(kBushMiddle, {.delay = 0.5});
  // The scissors are called a second after the spray has gone, and their drop target is placed in
  // the same moment.
  spray.use->run(spray.go_home({1}), room_.out(Slot::Spray), wait(1), [this] {
    room_.ToolCome(Slot::Scissors);
    put(commons_.DropProxy, kTrimDrop, 3);
  });
}

void FlowerPot::stop_spraying() const {
  // The puffing loop is ended first; left running, it would show the mist and press the trigger
  // again.
  mist_->stop_actions();
  mist_->stop();
  mist_->set_visible(false);
  spray_->thumb->set_image(kSprayAtRest);
}

// The scissors go round the bush while its overgrowth is wiped away, and leaves fly.
void FlowerPot::trim(Tool& scissors) {
  // The path is gathered in a vector because the points differ in their number of turns. After the
  // hop of one second, eight moves of half a second take the scissors round in about four.
  std::vector<Action> path{spawn(jump_to({506.721f, 671.883f}, 1, {.height = 100}), rotate_to(-105, 1))};
  for (const Snip& snip : round_the_bush()) {
    path.push_back(move_to(snip.point, 0.5));
    for (const float turn : snip.turns) path.push_back(rotate_to(turn, 0.01));
  }
  path.push_back(scissors.go_home({1}));
  path.push_back(room_.out(Slot::Scissors));
  path.push_back(wait(1));
  path.push_back([this] {
    room_.ToolCome(Slot::FlowerCan);
    put(commons_.RubProxy, kWaterRub, 4);
    // Rubbing wears this opacity down, so the target has to be made full again before the can is
    // used.
    commons_.RubProxy->set_opacity(kOpaque);
  });
  scissors.use->run(sequence(std::move(path)));

  // Four pictures at half a second make two seconds, and playing it twice fills the four seconds
  // of the round.
  const Action Scissor_Sound =
      sequence(sound("Scissor.mp3"), animate({"013tvqev.png", "025tvqev.png", "013tvqev.png", "025tvqev.png"}, 0.5));
  scissors.use->run(wait(1), Scissor_Sound, Scissor_Sound);
  clippings_->run(wait(1), show(), wait(4), hide());
  // Waits out the hop and then empties the bush in four seconds, in step with the scissors, their
  // sound and the leaves.
  bush_->run(wait(1), progress_to(0, 4), [this] { plants_[1]->set_visible(false); });
  room_.burst.ToolCompleteParticle(kBushMiddle, {.delay = 4.5});
}

// The flowers open one after another.
void FlowerPot::watered(Tool& can) {
  // The target is shared with other areas of the room, so it is put out of reach as soon as the
  // watering is done.
  commons_.RubProxy->set_position(kAway);
  for (std::size_t k = 0; k < flowers_.size(); ++k) {
    // The first flower alone plays the sound. The seventh starts at 1.2 seconds and is fully open
    // at 1.6, before the burst at 2 and the closing flash at 3.
    flowers_[k]->run(wait(0.2 * static_cast<double>(k)), show(), wait(0.2),
                     k == 0 ? sound("Magic_magic.mp3") : Action(), change_image("024tvqev.png"), wait(0.2),
                     change_image("032tvqev.png"));
  }
  room_.burst.ToolCompleteParticle({502.020966f, 427.009399f}, {.delay = 2});
  commons_.shower->set_visible(false);
  can.thumb->set_image("water_can2tvqev.png");
  can.use->run(can.go_home({1}), room_.out(Slot::FlowerCan));
  // The pot's pointer is copied into the mend. The burst on it is asked for after finish() and
  // goes off at 4 seconds, when the close-up has been gone since 3.4.
  finish(3, 4.2, [pot = room_sprite_] { pot->set_image("flower_pot_01tvqev.png"); });
  room_.burst.ToolCompleteParticle(room_sprite_->position(), {.scale = 0.5f, .delay = 4});
}

}  // namespace terrace
