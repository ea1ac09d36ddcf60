/*
 * Checks how SDL events become touches, keys and pauses. Each helper pushes one event and sends it
 * through the same route: SDL's queue, WindowEvents::poll, then a step in which the scene's
 * listeners write down what they heard. The expected points are in the game's 1024 by 768 space
 * with y upwards, while SDL counts from the top left.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/bare_game.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Window : public BareGame {
 protected:
  void SetUp() override {
    options_.display = host::Display::Offscreen;
    // Half the design's width and a quarter of its height, so x and y need different factors: the
    // window's 128, 48 is 256, 768 - 4 · 48 = 576.
    options_.window = {512, 192};
    launch();
    const auto note = [this](const char* what) {
      return [this, what](const Touch& touch) {
        std::ostringstream line;
        line << what << ' ' << touch.id << ' ' << touch.location.x << ',' << touch.location.y;
        heard_.push_back(line.str());
        return true;
      };
    };
    director().running_scene()->listen({note("down"), note("move"), note("up"), note("cancel")});
    director().running_scene()->listen_for_keys([this] { heard_.emplace_back("key"); });
  }

  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    events_.poll();
    director().step();
  }
  // Events name the window they belong to; the launch has left its GL context current, which leads
  // to the window's id.
  static Uint32 window() { return SDL_GetWindowID(SDL_GL_GetCurrentWindow()); }
  void button(Uint32 type, Uint8 button, int x, int y, Uint32 mouse = 0) {
    send({.button = {.type = type, .windowID = window(), .which = mouse, .button = button, .x = x, .y = y}});
  }
  void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .windowID = window(), .x = x, .y = y}}); }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    send({.tfinger = {.type = type, .touchId = 5, .fingerId = id, .x = x, .y = y}});
  }
  void key(Uint32 type, SDL_Scancode code) { send({.key = {.type = type, .keysym = {.scancode = code}}}); }
  void change(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .windowID = window(), .event = what}}); }

  WindowEvents events_;
  std::vector<std::string> heard_;
};

TEST_F(Window, TheLeftButtonIsAFingerThatStopsAtTheEdge) {
  motion(5, 5);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 128, 48);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 128, 48);
  motion(900, 400);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 900, 400);
  // The motion with no button down is not heard, and the right button's release lifts nothing. A
  // point outside the window is held to its edge.
  EXPECT_THAT(heard_, ElementsAre("down 0 256,576", "move 0 1024,0", "up 0 1024,0"));
}

TEST_F(Window, EachFingerIsHeardOnceUnderItsOwnId) {
  const SDL_FingerID first = 7;
  // The two ids differ only above the low 32 bits, so cutting them to an int would make them one
  // finger.
  const SDL_FingerID second = first + (SDL_FingerID{1} << 32);
  // SDL also reports a touch as a mouse event, under this mouse id. Taking it as well would make
  // one finger count twice.
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 256, 96, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, first, 0.5, 0.5);
  finger(SDL_FINGERDOWN, second, 0, 0);
  finger(SDL_FINGERUP, first, 0.5, 0.5);
  finger(SDL_FINGERMOTION, second, 0.25, 0);
  EXPECT_THAT(heard_, ElementsAre("down 1 512,384", "down 2 0,768", "up 1 512,384", "move 2 256,768"));
}

TEST_F(Window, AKeysReleaseCountsOnlyIfItsPressWasSeen) {
  key(SDL_KEYDOWN, SDL_SCANCODE_A);
  key(SDL_KEYUP, SDL_SCANCODE_RETURN);
  EXPECT_THAT(heard_, ElementsAre());
  key(SDL_KEYUP, SDL_SCANCODE_A);
  EXPECT_THAT(heard_, ElementsAre("key"));
}

TEST_F(Window, MinimisingStopsTheGameUntilItIsRestored) {
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
  const Seconds before = director().time();
  change(SDL_WINDOWEVENT_MINIMIZED);
  // change() has already made a step, so an equal time shows that the game stands still. The held
  // finger is cancelled where it was last seen.
  EXPECT_EQ(director().time(), before);
  change(SDL_WINDOWEVENT_RESTORED);
  EXPECT_GT(director().time(), before);
  EXPECT_THAT(heard_, ElementsAre("down 0 0,768", "cancel 0 0,768"));
}

}  // namespace
