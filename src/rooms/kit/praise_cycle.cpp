/*
 * Plays the clips of a list in turn, with a wait on the guard node as the timer between them.
 */
#include "rooms/kit/praise_cycle.h"

std::vector<std::string> PraiseCycle::named_clips() {
  return {"amazing.mp3",
          "awesome.mp3",
          "perfect.mp3",
          "fantastic.mp3",
          "great.mp3",
          "welldone.mp3",
          "wonderful.mp3",
          "you_are_very_telented.mp3",
          "you_have_got_skills.mp3",
          "excellent.mp3"};
}

PraiseCycle::PraiseCycle(Node& guard, int& count, std::vector<std::string> clips)
    : guard_(guard), count_(count), clips_(std::move(clips)) {}

void PraiseCycle::play() {
  // After the last clip the count equals the list's size, so it wraps before it serves as an
  // index.
  if (count_ >= std::ssize(clips_)) count_ = 0;
  if (guard_.running_actions() > 0) return;
  guard_.run(wait(1.6));
  audio::play(clips_[count_++]);
}
