/*
 * Refills the bean bag and shuts it, in one drag and one tap. The constructor preloads the later
 * frames, lays out the bag and sets up the bowl's slot, and start brings the bowl in. Dropping the
 * bowl on the mouth runs pour, which fills the bag and then waits for a tap on the zip. That tap
 * runs close_zip, which mends the bag in the room and leaves.
 */
#include "rooms/playroom/bean_bag.h"

namespace playroom {
namespace {

constexpr Vec2 kBag{532.643f, 356.51f};
constexpr Vec2 kZip{679.067f, 176.133f};
// The bowl is drawn tipped to the left, so at 60 degrees it stands upright.
constexpr float kUpright = 60;

}  // namespace

BeanBag::BeanBag(RoomView& room, Sprite* room_bag, const Helpers& helpers)
    : Repair(room, "process_5_backgroundfitqev.png", room_bag, helpers) {
  for (const std::string& frame : frames("bowl_ani_%dfitqev.png", 2, 4)) preload_image(frame);
  for (const std::string& frame : frames("been_bag_1fitqev_0%d.png", 2, 4)) preload_image(frame);
  for (const char* image : {"chain_2fitqev.png", "been_bag_2fitqev.png"}) preload_image(image);
  add_sprite("been_bag_1fitqev_01_1.png", kBag);
  bag_ = add_sprite("been_bag_1fitqev_01_2.png", kBag);
  zip_ = add_sprite("been_bag_1fitqev_01_3.png", kZip);
  // Unseen until pour fades it in.
  filling_ = add_sprite("been_bag_1fitqev_01_4.png", kZip, {.opacity = 0});
  bowl_ = room.add_tool(
      {.thumb = "bowl_ani_1fitqev.png", .waits_at = {-849.332f, 125.203f}, .look = {.z = 5, .rotation = kUpright}});

  Sprite* const mouth = room.add_hit_proxy({742.73f, 195.232f}, 2);
  add_slot(Slot::Bowl, {.comes = {bowl_->thumb}, .goes = {bowl_->thumb}, .travel = kFromLeft},
           {.step = Step::Bowl,
            .tools = {bowl_},
            .targets = {mouth},
            .hint = move_hint({bowl_->thumb, {30, 0}}, Vec2{798.321655f, 172.032669f}),
            .on_hit = [this](Tool& bowl) { pour(bowl); }});
}

void BeanBag::start() { enter(room_.come(Slot::Bowl)); }

// The bag fills out as the beans pour in through the zip.
void BeanBag::pour(Tool& bowl) {
  // The bowl turns from 60 to 0 degrees in 1 s as it flies, pours, and is turned back to 60 before
  // it goes home, so it travels upright.
  bowl.use->run(spawn(leap_to({836.102f, 337.412f}), rotate_to(0, 1)), sound("add_powder.mp3"),
                animate(frames("bowl_ani_%dfitqev.png", 1, 4), 0.5), rotate_to(kUpright, 0.01), bowl.go_home({1}),
                room_.out(Slot::Bowl));
  // The 1 s wait here and on the filling matches the bowl's turn, so nothing swells before it has
  // tipped.
  bag_->run(wait(1), animate({"been_bag_1fitqev_01_2.png", "been_bag_1fitqev_02.png", "been_bag_1fitqev_03.png",
                              "been_bag_1fitqev_04.png"},
                             0.5));
  filling_->run(wait(1), fade_in(2));
  room_.burst.ToolCompleteParticle({744.852f, 199.476f}, burst(0.5f, 3.2));
  room_.await_tap({.step = Step::Zip,
                   .on = {zip_},
                   .hint = tap_hint(Vec2{785.172f, 152.79f}),
                   .then = [this] { close_zip(); },
                   .hint_delay = 5,
                   .unlock_delay = 5.2});
}

void BeanBag::close_zip() {
  audio::play("Zipclose_Tosvel.mp3");
  zip_->set_image("chain_2fitqev.png");
  // The filling sits at the zip's own place, so it has to go once the zip shows its closed
  // picture.
  filling_->set_visible(false);
  // The end is on its way before the bursts, so the one at 2 s, as the end's last wait is over, is praised.
  leave({.flash_at = 1, .mend = mend("been_bag_2fitqev.png"), .finale_at = 3.2});
  room_.burst.ToolCompleteParticle({668.457f, 163.4f}, burst(0.5f, 0.5));
  room_.burst.ToolCompleteParticle({855.893066f, 174.080704f}, burst(0.5f, 2));
}

}  // namespace playroom
