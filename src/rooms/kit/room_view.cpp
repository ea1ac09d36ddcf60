/*
 * Keeps the list of broken objects and leads the player through them. The end of the intro shows
 * the indicators and awaits a tap, choose() finds the object under it and runs its `open`, and
 * CompletionCheck then awaits the next choice or starts the finale.
 */
#include "rooms/kit/room_view.h"

#include <algorithm>

#include "shell/coin_panal.h"

FixIndicator* RoomView::add_object(BrokenObject object) {
  auto* indicator = add<FixIndicator>(style.overview.indicator, object.indicator);
  objects_.push_back({indicator, object.tap_area ? object.tap_area : indicator, std::move(object.open)});
  return indicator;
}

void RoomView::start_intro(RoomIntroOptions options) {
  intro_.emplace(*this, std::move(options), [this](Seconds unlock_after) {
    for (const Object& object : objects_) object.indicator->set_visible(true);
    await_choice();
    // Comes after await_choice, which sets a lock of its own with no delay.
    lock_for(unlock_after);
  });
}

void RoomView::await_choice() {
  await_touch({.step = style.overview.step, .began = [this] {
                 choose();
                 return false;
               }});
}

void RoomView::choose() {
  const auto object =
      std::ranges::find_if(objects_, [this](const Object& each) { return !each.chosen && touches(*each.tap_area); });
  if (object == objects_.end()) return;

  object->chosen = true;
  current_ = object - objects_.begin();
  // The `began` callback returns false, so touch_began leaves the step and the lock to be set
  // here.
  TouchStep = style.overview.step.value + 1;
  TouchLock = 1;
  if (style.overview.clicks) Tap_Sound();
  run(object->open);
}

void RoomView::CompletionCheck(Seconds finale_delay, Seconds overview_delay) {
  if (++objects_done_ == objects_.size()) {
    after(finale_delay, [this] { ViewComplete(); });
  } else {
    after(overview_delay, [this] { await_choice(); });
  }
}

void RoomView::ViewComplete() {
  style.finale.play(*this);
  coin_panel().Enter_Next_Btn();
}
