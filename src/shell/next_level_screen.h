// The screen between two rooms: a bar fills, and the room of LEVEL_NO opens.
#pragma once

#include "engine/engine.h"

// What its two forms share: the bar with its number and its word, more games and the channel button.
class NextLevelScreen : public Scene {
 protected:
  struct Style {
    std::string_view background;
    std::string_view more_games;
    std::string_view first_text;
    float text_size;
    bool bar_slides_in;
  };

  explicit NextLevelScreen(const Style& style);

  // Hears of every tick, with the percentage that it found.
  virtual void on_tick(int percentage) = 0;
  // Called half a second after the tick that finds the bar full.
  virtual void Open_Level() = 0;

  void hide_number() { number_->set_visible(false); }

 private:
  void add_bar(bool slides_in);
  void progressbar_fill_start();
  void progress_done();
  void tapped(Vec2 point);

  Sprite* more_games_;
  Sprite* channel_;
  ProgressTimer* bar_ = nullptr;
  Label* number_;
  Sprite* loading_;
};

// The form that Next leads to. Its list lets the player jump to any level instead of waiting.
class LoadingScreen_Complete_New : public NextLevelScreen {
 public:
  LoadingScreen_Complete_New();

 private:
  void on_tick(int percentage) override;
  void Open_Level() override;

  bool asked_for_rating_ = false;
};

// The plain form, with a title in place of the list. It counts no play. No screen leads to it at present.
class LoadingScreen_Complete : public NextLevelScreen {
 public:
  LoadingScreen_Complete();

 private:
  void on_tick(int percentage) override;
  void Open_Level() override;
};
