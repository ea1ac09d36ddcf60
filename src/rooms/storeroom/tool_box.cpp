/*
 * Leads the tool box through cleaning, opening, filling and shutting. Spray, sponge and rinse come
 * from add_cleaner, which gives each a particle effect that runs while it is held. The eight box
 * tools then come one at a time, and StepCounter tells which is next. The lid is worked by taps in
 * touch_scenery, and the box's tag says which tap is awaited. Tools, homes, shadows and pictures
 * are matched by index, so their lists must keep one order.
 */
#include "rooms/storeroom/tool_box.h"

#include "rooms/kit/opacity_rub.h"

coin_panal* coin_panal_Storeroom_Process_3 = nullptr;

namespace {

// The tools of the box come as steps 4 to 11, and all leave as step 4.
enum class Step { Spray = 1, Scrub, Rinse, BoxTool, Open = 100, Shut = 200 };

// The box's tags.
constexpr int kToOpen = 10;
// Once the lid has moved, the box takes this tag or kShut. touch_scenery answers to neither, so a
// second tap does nothing.
constexpr int kOpen = 20;
constexpr int kToShut = 30;
constexpr int kShut = 40;

constexpr Vec2 kMiddleOfBox{518.14f, 357.38f};
const std::vector<Vec2> kSpraySpots{
    {356.115f, 413.157f}, {383.383f, 338.979f}, {450.341f, 425.787f}, {477.373f, 317.436f},
    {564.533f, 430.233f}, {654.348f, 408.854f}, {660.923f, 329.115f},
};
const std::vector<Vec2> kBubbles{
    {360.01f, 424.96f}, {345.43f, 392.19f}, {403.77f, 377.86f}, {412.98f, 415.75f}, {469.78f, 422.91f},
    {466.71f, 375.81f}, {333.14f, 349.19f}, {390.72f, 337.92f}, {451.36f, 327.68f}, {319.33f, 301.06f},
    {376.13f, 294.91f}, {431.4f, 285.7f},   {488.97f, 273.41f}, {472.08f, 228.35f}, {416.05f, 240.64f},
    {356.17f, 247.81f}, {306.28f, 256},     {319.33f, 203.78f}, {371.53f, 200.7f},  {426.79f, 201.73f},
    {468.25f, 200.7f},  {518.14f, 201.73f}, {521.21f, 246.78f}, {494.34f, 316.42f}, {502.02f, 375.81f},
    {526.58f, 424.96f}, {557.29f, 373.76f}, {541.17f, 327.68f}, {549.61f, 279.55f}, {564.97f, 200.7f},
    {588.76f, 236.54f}, {593.37f, 297.99f}, {576.48f, 422.91f}, {627.91f, 425.99f}, {626.38f, 372.74f},
    {611.79f, 327.68f}, {654.78f, 276.48f}, {640.96f, 238.59f}, {617.16f, 202.75f}, {671.66f, 203.78f},
    {712.35f, 211.97f}, {691.62f, 267.26f}, {714.65f, 303.11f}, {658.62f, 320.51f}, {690.09f, 351.23f},
    {671.66f, 387.07f}, {679.34f, 428.03f}, {727.7f, 250.88f},  {515.84f, 406.53f}, {569.57f, 345.09f},
};
const std::vector<Vec2> kShadows{
    {512.767f, 377.815f}, {775.948f, 347.213f}, {107.66f, 430.139f},  {908.874f, 435.017f},
    {236.928f, 389.896f}, {511.804f, 297.902f}, {318.634f, 369.195f}, {704.704f, 412.706f},
};
constexpr Vec2 kBoxToolHomes[] = {{870.11f, 173.245f},  {880.191f, 180.446f}, {880.191f, 180.446f},
                                  {865.789f, 191.968f}, {890.273f, 190.528f}, {875.871f, 181.887f},
                                  {880.192f, 174.686f}, {883.072f, 170.365f}};

// Index 0 gives step 4 and index 7 gives step 11, which stays clear of Open at 100.
int box_tool_step(std::size_t index) { return static_cast<int>(Step::BoxTool) + static_cast<int>(index); }

RoomStyle tool_box_style() {
  RoomStyle style = storeroom::style_of_task("SV_process_3_background.png", &coin_panal_Storeroom_Process_3);
  style.progress.shown_at = {965, 475};
  style.progress.hidden_at = {1200, 475};
  style.progress.starts_at = {1500, 475};
  return style;
}

}  // namespace

Storeroom_Process_3::Storeroom_Process_3() : Task(tool_box_style()) {
  box_ = add_sprite("SV_P3_close_box.png", {516.757f, 359.335f});
  // The open picture is first needed at the moment of the tap, so it is loaded ahead.
  preload_image("SV_P3_open_box.png");
  dust_ = add_sprite("SC_p3_all_dust.png", {521, 332});
  add_cleaners();
  add_box_tools();
  drops_ = add_sprites(*this, "SVP_water_drop.png", kSpraySpots, {.visible = false});
  bubbles_ = add_sprites(*this, "SC_PC_bubble.png", kBubbles, {.visible = false});
  // A random turn keeps the fifty bubbles, which share one picture, from looking alike.
  for (Sprite* bubble : bubbles_) bubble->set_rotation(static_cast<float>(random_int(90, 180)));
  dirt_ = add_sprites(*this, "SV_Tool3_Dirt_%d.png", {{700.83f, 378.88f}, {373.06f, 377.86f}});
  // Hidden until swing_lid opens the box. Each shadow later becomes the tool that is laid on it.
  shadows_ = add_sprites(*this, "SV_Thumb_Shadow_%d.png", kShadows, {.visible = false});
  chain_steps();
  open();
}

// Makes a tool whose effect runs only while it is held. The effect is a child of the tool and so
// moves with it. A nozzle gives the place of the jet; without one, the source lies 30 left of the
// tool's middle.
TaskTool* Storeroom_Process_3::add_cleaner(TaskToolOptions options, std::string_view effect,
                                           std::optional<Vec2> nozzle) {
  options.moves_tray = true;
  TaskTool* tool = add_tool(std::move(options));
  // A jet comes from behind its nozzle; lather lies on the sponge.
  const Vec2 source = nozzle.value_or(Vec2{tool->size().width / 2 - 30, tool->size().height / 2});
  ParticleSystem* particles = add_particles(*tool, effect, source, {.z = nozzle ? -1 : 0, .visible = false}, kForever);
  // The tool's own on_pick is copied into the new callback before it is replaced, and is called
  // last, so a cleaner can add its sound or animation.
  tool->options.on_pick = [this, particles, own = tool->options.on_pick](TaskTool& held) {
    progress.ProgressPanel_Come();
    particles->restart();
    particles->set_visible(true);
    own(held);
  };
  tool->options.on_return = [this, particles](TaskTool& held) {
    storeroom::put_out(*particles);
    work_sound.stop();
    // This ends the endless animation that the first spray starts when it is picked up.
    held.stop_actions();
  };
  return tool;
}

void Storeroom_Process_3::add_cleaners() {
  first_spray_ = add_cleaner({.thumb = "SC_p3_thumb_1.png",
                              .use = "SC_p3_use_1_1.png",
                              .home = {896.515f, 202.903f},
                              .lift = {30, 100},
                              .tip = {60, 60},
                              .hint = [this] { OneWayHand(*first_spray_, drops_); },
                              .on_pick =
                                  [this] {
                                    first_spray_->run(forever(animate(frames("SC_p3_use_1_%d.png", 1, 2), 0.3)));
                                    work_sound.loop("Benra_spray.mp3");
                                  },
                              .on_move = [this] { Tool1_Action(); }},
                             "SV_P3_spray.plist", Vec2{257, 216});
  sponge_ = add_cleaner({.thumb = "SV_sponge_thumb.png",
                         .use = "SV_sponge_use.png",
                         .home = {921.258f, 149.827f},
                         .lift = {0, 80},
                         .tip = {-50, -30},
                         .hint = [this] { OneWayHand(*sponge_, bubbles_); },
                         .on_move = [this] { Tool2_Action(); }},
                        "soap_particles_bubble.plist", std::nullopt);
  second_spray_ = add_cleaner({.thumb = "SV_spray_thumb.png",
                               .use = "SV_spray_use.png",
                               .home = {894.273f, 218.618f},
                               .lift = {0, 80},
                               .hint = [this] { hint_at(*second_spray_, dirt_.first_showing()); },
                               .on_pick = [this] { work_sound.loop("Benra_spray.mp3"); },
                               .on_move = [this] { Tool3_Action(); }},
                              "SV_P3_spray.plist", Vec2{76, 253});
}

void Storeroom_Process_3::add_box_tools() {
  for (const Vec2 home : kBoxToolHomes) {
    // The size before the push is the tool's index, so the first tool has 0 and shows picture 1.
    const std::size_t k = box_tools_.size();
    box_tools_.push_back(add_tool({.thumb = numbered("SV_Thumb_Fix_Use_%d.png", static_cast<int>(k) + 1),
                                   .home = home,
                                   .lift = {0, 80},
                                   .moves_tray = true,
                                   .hint = [this] { OneWayHand(box_tools_, kShadows); },
                                   .on_move = [this](TaskTool& tool) { Tool4_Action(tool); },
                                   .index = k}));
  }
}

void Storeroom_Process_3::chain_steps() {
  on_come(Step::Spray, [this] { serve(first_spray_); });
  on_out(Step::Spray, [this] { dismiss(first_spray_, Step::Scrub); });
  on_come(Step::Scrub, [this] { serve(sponge_); });
  on_out(Step::Scrub, [this] { dismiss(sponge_, Step::Rinse); });
  on_come(Step::Rinse, [this] { serve(second_spray_); });
  on_out(Step::Rinse, [this] { dismiss(second_spray_, Step::Open); });
  on_come(Step::Open, [this] {
    box_->set_tag(kToOpen);
    hand.HandTapEffect({518.91f, 371.71f});
  });
  // Each tool has its own coming, on steps 4 to 11. They share one going, so only the tray is sent
  // away there.
  for (TaskTool* tool : box_tools_) on_come(box_tool_step(tool->options.index), [this, tool] { serve(tool); });
  // This relies on the counter starting at 0 when the first tool comes. After one tool is laid
  // down it is 1, and 4 + 1 calls step 5, the tool with index 1.
  on_out(Step::BoxTool, [this] { send_away({tray}, come(box_tool_step(StepCounter))); });
  on_come(Step::Shut, [this] {
    box_->set_tag(kToShut);
    hand.HandTapEffect({512, 353});
  });
}

// Each spot that is sprayed drips until the box has been scrubbed.
void Storeroom_Process_3::Tool1_Action() {
  const auto k = hits(drops_);
  if (!k) return;
  // Seven spots at 14.28 make 99.96, which all but fills the bar. If spots are added to
  // kSpraySpots, this share has to shrink.
  progress.add(14.28);
  drops_[*k]->set_tag(kDone);
  // The drop fades out at the foot of its fall and is put back at its spot before the next round;
  // without that it would sink 50 lower each time.
  drops_[*k]->run(wait(0.5), show(),
                  forever(fade_in(0.2), move_by({0, -50}, 1), fade_out(0.2), wait(0.3), place(kSpraySpots[*k])));
  if (++StepCounter < std::ssize(drops_)) return;

  burst.ToolCompleteParticle(kMiddleOfBox);
  retire(*first_spray_, 1, Step::Spray);
}

// Each bubble met grows once and adds 2, so all fifty make 100. The dust loses only 1 of opacity
// for each, 50 in all.
void Storeroom_Process_3::Tool2_Action() {
  const auto k = hits(bubbles_);
  if (!k) return;
  work_sound.keep_playing({"snd_Soap_Rub.mp3", 1.28});
  dust_->set_opacity(dust_->opacity() - 1);
  bubbles_[*k]->set({.scale = 0, .visible = true, .tag = kDone});
  bubbles_[*k]->run(scale_to(1, 0.3), scale_to(1.1f, 0.5), scale_to(1, 0.5));
  progress.add(2);
  if (++StepCounter < std::ssize(bubbles_)) return;

  // Scrubbing alone leaves the dust in sight, so the last bubble clears it at one stroke.
  dust_->set_opacity(0);
  // The drops run forever, so they are stopped as well as hidden. The bubbles' growth is stopped
  // too, so that only the fade is left running.
  for (Sprite* drop : drops_) drop->stop_actions();
  drops_.set({.visible = false});
  for (Sprite* bubble : bubbles_) bubble->stop_actions();
  bubbles_.run(fade_out(0.2));
  burst.ToolCompleteParticle(kMiddleOfBox);
  retire(*sponge_, 1, Step::Scrub);
}

void Storeroom_Process_3::Tool3_Action() {
  // The rub is made anew on each move and keeps nothing in itself between moves. It is given
  // dirt_, the list that the hint searches for a patch still showing.
  const OpacityRub rinse(*this,
                         {.spots = dirt_, .change = -2, .limit = 5, .gain = 0.4, .on_cleared = [this](Node& patch) {
                            burst.ToolCompleteParticle(patch.position());
                          }});
  if (rinse.rub(*second_spray_)) retire(*second_spray_, 0.6, Step::Rinse);
}

// The shadow takes the tool's picture, and so the tool lies in its place.
void Storeroom_Process_3::Tool4_Action(TaskTool& tool) {
  Sprite& shadow = *shadows_[tool.options.index];
  // Only the shadow with the tool's own index counts, so passing over another one has no effect.
  if (!overlap(*TipMarker, shadow)) return;
  count_hit(tool);
  Intersects_Sound();
  tool.set_visible(false);
  shadow.set_image(tool.image());
  shadow.run(squash_pulse());
  burst.ToolCompleteParticle(shadow.position(), {.delay = 0.5});
  // After tools 1 to 7 the shared going calls the next one. After the eighth there is no further
  // index, so the tray leaves and Shut follows directly.
  if (StepCounter < std::ssize(shadows_)) {
    after(0.5, out(Step::BoxTool));
  } else {
    send_away({tray}, come(Step::Shut));
  }
}

void Storeroom_Process_3::touch_scenery() {
  if (!touches(*box_)) return;
  // swing_lid changes the tag before the delayed step comes, so tapping again meanwhile cannot
  // call that step twice.
  if (box_->tag() == kToOpen) {
    swing_lid(true);
    after(0.5, come(Step::BoxTool));
  } else if (box_->tag() == kToShut) {
    swing_lid(false);
    after(2, [this] { ViewCompleteParticle(); });
    Popup_Close(3.2);
  }
}

void Storeroom_Process_3::swing_lid(bool open) {
  hand.HideHand();
  audio::play("Box Open Tap.mp3");
  box_->set_tag(open ? kOpen : kShut);
  box_->set_image(open ? "SV_P3_open_box.png" : "SV_P3_close_box.png");
  // By the time the box is shut the shadows wear the tools' pictures, so hiding them puts the
  // tools out of sight with the lid.
  shadows_.set({.visible = open});
  burst.ToolCompleteParticle(kScreenCentre, {.delay = 0.5});
}
