#include "rooms/kit/hub_scene.h"

void HubScene::add_task(const HubTask& task, const MakeTask& make) {
  add_object({.indicator = task.indicator, .open = [this, task, make] { hand_over(task, make); }});
}

void HubScene::hand_over(const HubTask& task, const MakeTask& make) {
  // The task is built a little before it covers the hub, so that its pictures are decoded by the time it shows.
  auto built = std::make_shared<std::unique_ptr<Scene>>();
  const Action build = [built, make] {
    *built = make();
    (*built)->hurry_pictures();
  };
  const Action push = [built] { director().push(std::move(*built)); };
  const Action hide_indicator = [indicator = &current_indicator()] { indicator->set_visible(false); };
  const Action white = [this] { flash.FlashScreen(); };
  const Action count = [this] { CompletionCheck(1); };
  const Vec2 burst_at = task.burst_at.value_or(task.indicator);

  if (hand_over_ == HandOver::MendOnReturn) {
    // The hub stands still from the push to the pop, so the flash and what follows it are seen after the task.
    run(build, wait(0.1), hide_indicator, task.on_covered, white, push, wait(0.5), count, task.mend,
        burst.at(burst_at, {.delay = 0.3}));
  } else {
    // After the mend, which may want a picture that building the task would let go.
    run(wait(0.1), white, hide_indicator, task.mend, count, burst.at(burst_at), build);
    run(wait(0.8), task.on_covered, push);
  }
  // A hub has no lock: a second object tapped meanwhile gets its turn after the first.
  await_choice();
}
