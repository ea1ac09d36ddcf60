/*
 * Sets up the bedroom, joins its five close-ups to their indicators, and passes video rewards to
 * the design panels. The room's sprites are made first, and the panels and close-ups then receive
 * pointers to the ones they change. A touch is offered to the tick of the design panel before the
 * room sees it. A locked design opens the video offer; if the player accepts, the reward listener
 * is set, and the reward unlocks that design's whole panel.
 */
#include "rooms/bedroom/bedroom_view.h"

#include "ads/ads.h"

using namespace bedroom;

// The style passes on the address of this pointer, not its value, which is still null when the
// style is built.
coin_panal* coin_BedRoom_View = nullptr;

namespace {

RoomStyle bedroom_style() {
  // One glide serves both directions, so tools and panels leave as they came.
  const Glide slide{kSlideTime, Ease::BackInOut, kComeSound};
  return {
      .background = "badroom_bg_Varne.png",
      .coin_panel = {.pointer = &coin_BedRoom_View},
      .progress = {.frame = "progress_bar_back_Varne.png",
                   .bar = "progress_bar_up_Varne.png",
                   .bar_at = Vec2{31.076111f, 174.30072f},
                   .shown_at = {54, 402}},
      .hand = {.image = "hand_point.png",
               .anchor = {0.5f, 0.9f},
               .z = 20,
               .scale = 0.5f,
               .pulse = {0.4f, 0.5f},
               .first_scale = 0.5f},
      .marker = {.image = "CloseSelected.png"},
      .flash = {.image = "Varne_White_Screen.png", .scale = 2, .hold = 0.2},
      .burst = {.voices = Voices::RandomPair},
      .tap_sound = "touch_.mp3",
      .slide = {.in = slide, .out = slide},
      .tool_return = {.glide = {0.3, Ease::Linear, kComeSound},
                      .hint_after = 0,
                      .unlock_after = 0.3,
                      .stops_work_sound = false},
      .overview = {.step = Step::Choose, .indicator = "fix_indicator_S.png"},
      .finale = {.file = "paperparticle.plist",
                 .at = {472, 997},
                 .z = 10,
                 .duration = 2,
                 .sounds = {"Claping.mp3", "cheer.mp3"}},
  };
}

RoomIntroOptions bedroom_intro() {
  return {
      .text = "Hey...there is so many broken items in bedroom. So,You have to fix it all this to make bedroom clean.",
      .text_size = 25,
      .narration = "bedroom_text.mp3",
      .skip_sound = "touch_.mp3",
  };
}

}  // namespace

BedRoom_View::BedRoom_View() : RoomView(bedroom_style()) {
  // By now the member initialisers have built the whole room. Step and lock are set before the
  // intro starts, so that it begins with the room's touches held.
  TouchStep = static_cast<int>(Step::Intro);
  TouchLock = 1;
  start_intro(bedroom_intro());
}

BedRoom_View::RoomSprites BedRoom_View::add_room() {
  // The lower bed, mattress, pillow and upper bed share this centre. The order of the calls is the
  // order of drawing, which puts mattress and sheet above the lower bed and beneath the pillow.
  constexpr Vec2 kBed{472.337921f, 272.40097f};
  add_sprite("badroom_bg_side_drawer_Varne.png", kScreenCentre);
  add_sprite("bed_down_Varne.png", kBed);
  RoomSprites room{};
  room.mattress = add_sprite("demang_mattress_Varne.png", kBed);
  room.sheet = add_sprite("bedsheet2_Varne.png", {472, 276}, {.visible = false});
  add_sprite("pillow_Varne.png", kBed);
  add_sprite("bed_up_Varne.png", kBed);
  room.drawer = add_sprite("drawer_broken_Varne.png", {845, 193});
  room.pot = add_sprite("brpken_flower_pot_Varne.png", {863, 360});
  add_sprite("badroom_light_Varne.png", kScreenCentre);
  room.clock = add_sprite("broken_clock_Varne.png", {253.295044f, 612.001892f});
  room.frame = add_sprite("broken_frame_Varne.png", {456, 555});
  return room;
}

// Where indicators overlap, the clock's wins, then the frame's, the bed's, the pot's and the drawer's.
bool BedRoom_View::add_objects() {
  // The close-ups named in these lambdas are built after this call, so the lambdas may only be run
  // later, when an indicator is tapped.
  add_object({.indicator = {255, 597}, .open = [this] { clock_.ClockSetUp(); }});
  add_object({.indicator = {457, 553}, .open = [this] { frame_.FrameSetUp(); }});
  add_object({.indicator = {435, 282}, .open = [this] { bed_.BedSheetSetUp(); }});
  add_object({.indicator = {851, 301}, .open = [this] { pot_.PotSetUp(); }});
  add_object({.indicator = {927, 144}, .open = [this] { drawer_.DreawerSetUp(); }});
  // The value exists only so that the call can initialise a member, placed between the panels and
  // the close-ups to fix when the indicators are drawn.
  return true;
}

// The tick of a design panel is heard before anything else.
void BedRoom_View::touch_began() {
  // A press that is refused has changed nothing, so the touch can go on to the room as usual.
  if (designs_.press_done()) return;
  RoomView::touch_began();
}

void BedRoom_View::offer_video(Panel panel) {
  // Only remembered here; it becomes RewardPanel if the player chooses to watch.
  offered_ = panel;
  offer_.open();
}

// The reward goes to the panel whose video was asked for, whatever has been tapped since.
void BedRoom_View::watch_video() {
  RewardPanel = offered_;
  // The listener must be in place before the video is shown, or its reward could find no one to
  // receive it.
  Quorvel::setQuorvelRewardListener(this);
  Quorvel::showRewardAds();
}

void BedRoom_View::onUserEarnedReward() {
  designs_.unlock(RewardPanel);
  Quorvel::removeQuorvelRewardListener();
}
