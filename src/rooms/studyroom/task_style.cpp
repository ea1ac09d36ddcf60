/*
 * Builds on the common task style, so a change made there reaches these tasks too.
 */
#include "rooms/studyroom/task_style.h"

#include <utility>

#include "rooms/kit/styles.h"

RoomStyle study_task_style(std::string background, coin_panal** coin_pointer) {
  RoomStyle style = task_style(std::move(background), coin_pointer);
  style.ads.clears_reward_listener = true;
  return style;
}
