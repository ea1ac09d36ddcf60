/*
 * Plays the game from lines of text, each a verb with its values. Lines are obeyed in order until
 * the first bad one, whose number and text go back as the failure. Finger lines only hand a touch
 * to the game's input; time passes only in a wait.
 */
#include "playthrough/input_lines.h"

#include <sstream>

#include "ads/reward_listener.h"
#include "playthrough/camera.h"

namespace playthrough {
namespace {

// Keeps the number of steps well within an int: at 60 a second this makes 60 million.
constexpr Seconds kLongestWait = 1e6;

// Reads exactly these values from the rest of a line.
template <class... Values>
bool read(std::istream& words, Values&... values) {
  std::string extra;
  // Values are read from left to right up to the first that fails. With none asked for, this only
  // checks that nothing is left on the line.
  return (static_cast<bool>(words >> values) && ...) && !(words >> extra);
}

bool obey_finger(TouchPhase phase, std::istream& words) {
  int finger = 0;
  Vec2 point;
  if (!(phase == TouchPhase::Cancelled ? read(words, finger) : read(words, finger, point.x, point.y))) return false;
  // Bypasses the driver's own record of fingers, so its is_down and finger_at know nothing of
  // these.
  director().input().touch(phase, finger, point);
  return true;
}

bool obey_ad(std::istream& words) {
  std::string news;
  const std::map<std::string, RewardEvent> events = {
      {"loaded", RewardEvent::Loaded}, {"failed", RewardEvent::FailedToLoad}, {"earned", RewardEvent::Earned}};
  if (!read(words, news) || !events.contains(news)) return false;
  report_reward_event(events.at(news));
  return true;
}

bool obey_line(Driver& driver, const std::string& line, TraceWriter& trace) {
  std::istringstream words(line);
  std::string verb;
  if (!(words >> verb)) return true;
  if (verb == "down") return obey_finger(TouchPhase::Began, words);
  if (verb == "move") return obey_finger(TouchPhase::Moved, words);
  if (verb == "up") return obey_finger(TouchPhase::Ended, words);
  if (verb == "cancel") return obey_finger(TouchPhase::Cancelled, words);
  if (verb == "ad") return obey_ad(words);
  if (verb == "wait") {
    Seconds time = 0;
    if (!read(words, time) || time < 0 || time > kLongestWait) return false;
    driver.wait(time);
    return true;
  }
  if (verb == "shot") {
    std::string file;
    // The file name is the rest of the line, spaces included.
    return std::getline(words >> std::ws, file) && screenshot().save_png(file);
  }
  const std::map<std::string, std::function<void()>> plain = {{"key", [&] { driver.key(); }},
                                                              {"background", [&] { driver.background(); }},
                                                              {"foreground", [&] { driver.foreground(); }},
                                                              {"dump", [&] { trace.dump(); }}};
  if (!plain.contains(verb) || !read(words)) return false;
  plain.at(verb)();
  return true;
}

}  // namespace

Failure obey(Driver& driver, std::istream& lines, TraceWriter& trace, std::ostream& answers) {
  // Reading the first line may block, so what the launch traced is sent out before it.
  answers.flush();
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!obey_line(driver, line, trace)) return "line " + std::to_string(number) + ": cannot obey \"" + line + "\"";
    answers.flush();
  }
  return std::nullopt;
}

}  // namespace playthrough
