// The one sound that a working tool makes, kept so that a release or the end of the step can stop it.
//
//   room.work_sound.keep_playing({"mop.mp3", 0.79});                      // on every move that rubs
//   glue->use->run(room.work_sound.looping("glue.mp3"), wait(2), room.work_sound.stopping());
#pragma once

#include "rooms/kit/moves.h"

struct WorkClip {
  std::string file;
  // It does not start again until this long after it started.
  Seconds length = 0;
};

class WorkSound {
 public:
  explicit WorkSound(Node& room) : cooldown_(room.add<Node>()) {}

  // Each of these first stops a loop that is running, which nothing could stop afterwards.
  void play(std::string_view clip);
  void loop(std::string_view clip);
  // Returns whether the clip has started anew.
  bool keep_playing(const WorkClip& clip);

  // Also ends the wait of `keep_playing`.
  void stop();

  // As lines of a script.
  Action looping(std::string clip);
  Action stopping();

 private:
  void end_loop() const;

  Node* cooldown_;
  audio::SoundId LoopSoundId = 0;
};
