/*
 * Starts the particles and plays the clips without waiting between them.
 */
#include "rooms/kit/room_finale.h"

void RoomFinale::play(Node& room) const {
  add_particles(room, file, at, {.z = z}, duration);
  for (const std::string& clip : sounds) audio::play(clip);
}
