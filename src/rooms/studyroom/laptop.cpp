/*
 * Runs a laptop repair in which the player taps away a cracked screen, drags in a new screen, four
 * keys and a charger, and taps a switch. The constructor builds the tools, registers the step
 * handlers and then opens the scene. Each action method checks its drop where there is one, plays
 * the result and leads on to the next step, at the end of an animation or after a timed wait.
 * Parts that start in place are kDone until their turn makes them kPending.
 */
#include "rooms/studyroom/laptop.h"

#include <utility>

#include "rooms/studyroom/task_style.h"

coin_panal* coin_panal_Studyroom_Process_5 = nullptr;

namespace {

// The numbers have a gap, from 3 to 7, so the next step is always named and never found by adding
// one. Keys is 3 both coming in and going out.
enum class Step { Crack = 1, NewScreen, Keys, Charger = 7 };
enum class Exit { Keys = 3 };

constexpr Vec2 kScreenPlace{549.61f, 474.11f};
constexpr Vec2 kSwitchHome{94.531f, 538.428f};
constexpr Vec2 kPluggedAt{175, 365};
constexpr Rect kScreenDrop{366, 411, 200, 100};
constexpr Rect kSocketDrop{152, 277, 150, 200};

struct Key {
  Vec2 home;
  Vec2 slot;
};
// The position in this list gives a key its index, its slot and its image: index 0 uses image 1.
constexpr Key kKeys[] = {{{901.202f, 118.149f}, {494.34f, 249.86f}},
                         {{959, 165.907f}, {663.22f, 248.83f}},
                         {{955.592f, 125.171f}, {690.86f, 288.77f}},
                         {{949.808f, 88.894f}, {578.78f, 287.74f}}};

// Built in the same order as keys_, so that the hint can pair key k with slot k.
std::vector<Vec2> key_slots() {
  std::vector<Vec2> slots;
  for (const Key& key : kKeys) slots.push_back(key.slot);
  return slots;
}

RoomStyle laptop_style() {
  RoomStyle style = study_task_style("SRV_P5_bg.png", &coin_panal_Studyroom_Process_5);
  style.progress.starts_at = Vec2{1500, 475};
  return style;
}

// A tool that is let go stops whatever it was doing on its way home.
void stop_on_return(TaskTool& tool) { tool.stop_actions(); }

}  // namespace

Studyroom_Process_5::Studyroom_Process_5() : ProcessScene(laptop_style(), 0.3) {
  for (const char* image : {"SRV_P5_wallpaper.png", "SRV_Swich_2.png"}) preload_image(image);
  // Hidden until Tool4_Action shows it in place of the dragged charger.
  plugged_charger_ = add_sprite("SRV_charger.png", kPluggedAt, {.visible = false});
  add_sprite("SRV_P5_laptop.png", {547.387f, 401.609f});
  add_sprite("SRV_key.png", {549, 269});
  add_tools();
  chain_steps();
  open();
}

void Studyroom_Process_5::add_tools() {
  // Whole until the scene has opened.
  old_screen_ = add_tool({.thumb = "SRV_P5_crack_screen.png",
                          .home = kScreenPlace,
                          .starts_at = kScreenPlace,
                          .look = {.tag = kDone},
                          .on_tap = [this] { Tool1_Action(); }});
  // Takes the new screen's picture for now; the Crack step puts the cracked one back and makes the
  // screen pending.
  old_screen_->set_image("SRV_P5_new_screen.png");
  new_screen_ = add_tool({.thumb = "SRV_P5_new_screen.png",
                          .home = {928.871f, 295.696f},
                          .look = {.scale = 0.4f},
                          .lift = {0, 80},
                          .hint = [this] { hint_to(*new_screen_, kScreenPlace); },
                          .on_move = [this] { Tool2_Action(); },
                          .on_return = stop_on_return});
  for (std::size_t k = 0; const Key& key : kKeys) {
    keys_.push_back(add_tool({.thumb = numbered("SRV_Panal_%d.png", static_cast<int>(k) + 1),
                              .home = key.home,
                              .lift = {0, 80},
                              .moves_tray = true,
                              .moves_tray_from = 3,
                              .hint = [this] { OneWayHand(keys_, key_slots()); },
                              .on_move = [this](TaskTool& held) { Tool3_Action(held); },
                              .on_return = stop_on_return,
                              .index = k}));
    ++k;
  }
  charger_ = add_tool({.thumb = "SRV_charger_panel.png",
                       .use = "SRV_charger.png",
                       .home = {920.543f, 170.463f},
                       .lift = {-30, 120},
                       .hint =
                           [this] {
                             hint_to(*charger_, {199.58f, 532.48f});
                           },
                       .on_move = [this] { Tool4_Action(); },
                       .on_return = stop_on_return});
  // No step brings the switch in. It is in place from the start, and Tool4_Action makes it pending
  // once the charger is plugged in.
  switch_ = add_tool({.thumb = "SRV_Swich_1.png",
                      .home = kSwitchHome,
                      .starts_at = kSwitchHome,
                      .look = {.tag = kDone},
                      .on_tap = [this] { Tool5_Action(); }});
}

void Studyroom_Process_5::chain_steps() {
  on_come(Step::Crack, [this] {
    old_screen_->set_image("SRV_P5_crack_screen.png");
    audio::play("ch_glass_crack.mp3");
    old_screen_->set_tag(kPending);
    hand.HandTapEffect(kScreenPlace);
  });
  on_come(Step::NewScreen, [this] { bring_in({new_screen_}); });
  on_come(Step::Keys, [this] {
    bring_tray({981.757f, 65.934f});
    bring_in(keys_);
  });
  // Only the tray leaves, as the keys stay in their slots. The charger step waits for the end of
  // the slide.
  on_out(Exit::Keys, [this] { slide({tray}, {500, 0}, style.slide.in, 0, come(Step::Charger)); });
  on_come(Step::Charger, [this] { bring_in({charger_}); });
}

// The cracked screen wobbles loose and slides away. It keeps its tag: it is off the screen for good.
void Studyroom_Process_5::Tool1_Action() {
  old_screen_->run(rotate_to(5, 0.2), rotate_to(-5, 0.2), sound("tool_come.mp3"), move_by({-1500, 0}, 0.5));
  burst.ToolCompleteParticle(kScreenPlace, {.delay = 0.5});
  // The wobble and the slide take 0.2 + 0.2 + 0.5 = 0.9 s, so the new screen's step comes about
  // 0.6 s after the old one has gone.
  background->run(wait(1.5), come(Step::NewScreen));
}

void Studyroom_Process_5::Tool2_Action() {
  // Runs on each move, so the tag stops a second fit. The box spans 366 to 566 across and 411 to
  // 511 up, around the screen's place.
  if (!tip_meets(kScreenDrop) || new_screen_->tag() != kPending) return;
  // The screen waits at 0.4 of its size and grows to full size while it moves, both in 0.3 s.
  new_screen_->run(spawn(move_to(kScreenPlace, 0.3), scale_to(1, 0.3)), come(Step::Keys));
  new_screen_->set_tag(kDone);
  Intersects_Sound();
  finish_drag();
  burst.ToolCompleteParticle(kScreenPlace, {.delay = 0.5});
}

void Studyroom_Process_5::Tool3_Action(TaskTool& key) {
  const Vec2 slot = kKeys[key.options.index].slot;
  // A key goes only into its own slot: the marker's box must contain that point, and another key's
  // slot does not count.
  if (!TipMarker->bounding_box().contains(slot) || key.tag() != kPending) return;
  ++StepCounter;
  key.set_tag(kDone);
  Intersects_Sound();
  finish_drag();
  key.run(move_to(slot, 0.3), jump_by({}, 0.3, {.height = 20}), [this] {
    // Tested when a key has landed. Counts 1 to 3 point the hand at the keys again; the fourth
    // resets the count and sends the step out.
    if (StepCounter < std::ssize(keys_)) {
      OneWayHand(keys_, key_slots());
      return;
    }
    StepCounter = 0;
    ToolOut(Exit::Keys);
  });
  burst.ToolCompleteParticle(slot, {.delay = 0.5});
}

void Studyroom_Process_5::Tool4_Action() {
  if (!tip_meets(kSocketDrop) || charger_->tag() != kPending) return;
  charger_->set_visible(false);
  plugged_charger_->set_visible(true);
  // The switch can't be the next thing to tap until the plug's pulse has ended, so its tag and
  // hint are set in this callback.
  plugged_charger_->run(squash_pulse(), [this] {
    switch_->set_tag(kPending);
    hand.HandTapEffect(kSwitchHome);
  });
  charger_->set_tag(kDone);
  Intersects_Sound();
  finish_drag();
  burst.ToolCompleteParticle(kPluggedAt, {.delay = 0.5});
}

void Studyroom_Process_5::Tool5_Action() {
  hand.HideHand();
  audio::play("SFX_switch_on_off.mp3");
  switch_->set_tag(kFinished);
  switch_->set_image("SRV_Swich_2.png");
  burst.ToolCompleteParticle(kSwitchHome, {.delay = 0.1});
  // The wallpaper goes on the new screen fitted earlier, 0.2 s after the tap, and the completion
  // effect follows at 2.2 s.
  background->run(
      wait(0.2), [this] { new_screen_->set_image("SRV_P5_wallpaper.png"); }, wait(2),
      [this] { ViewCompleteParticle(); });
  // Outside the sequence above, so it is called at the tap and not after those 2.2 s.
  Popup_Close(4);
}
