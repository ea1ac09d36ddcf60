/*
 * Draws a panel of buttons over the room and turns taps into screen changes. tapped tests the
 * buttons in a fixed order and acts on the first one hit; the level, back and next buttons change
 * screens only after their bounce. The running actions of back_ also serve as a busy flag for
 * next_.
 */
#include "shell/coin_panal.h"

#include "ads/ads.h"
#include "shell/exit_pop_up.h"
#include "shell/game_state.h"
#include "shell/level_list_screen.h"
#include "shell/menu.h"
#include "shell/next_level_screen.h"
#include "shell/play_area_screen.h"

namespace {

constexpr int kOverTheRoom = 500;
constexpr int kUsed = 254;

}  // namespace

coin_panal::coin_panal()
    : back_(add_panel_button("lvl_scrn_btn.png", {20000, 20000})),
      next_(add_panel_button("nxt_btn.png", {775, 1218})),
      level_(add_panel_button("lvl_scrn_btn.png", {975, 718})),
      game_(add_panel_button("game_button_fiuitqev.png", {49, 718})),
      more_games_(add_panel_button("more_games_btn.png", {975, 623})) {
  listen_for_taps(*this, [this](Vec2 point) { tapped(point); });
}

void coin_panal::Enter_Next_Btn() { next_->set_position({875, 718}); }

void coin_panal::Exit_Next_Btn() {
  // Stopped first, or a bounce still under way could go on to call Replace_Next.
  next_->stop_actions();
  next_->set_scale(0);
  next_->set_position(kOutOfReach);
}

void coin_panal::move_more_games_left() { more_games_->set_position({149, 718}); }

Sprite* coin_panal::add_panel_button(std::string_view image, Vec2 position) {
  Sprite* button = add_sprite(image, position);
  button->set_global_z(kOverTheRoom);
  return button;
}

void coin_panal::tapped(Vec2 point) {
  if (hit(game_, point)) {
    Tap_Sound();
    director().push(std::make_unique<PlayArea_NewScreen>());
  } else if (hit(level_, point) && level_->running_actions() == 0) {
    Tap_Sound();
    level_->run(button_bounce(), [] { Replace_Level(); });
  } else if (hit(back_, point) && back_->running_actions() == 0) {
    Tap_Sound();
    back_->run(button_bounce(), [] { Replace_Back(); });
  } else if (hit(next_, point) && back_->running_actions() == 0) {
    Tap_Sound();
    // An empty wait that marks back_ as busy, so neither back nor next answers for 2 s.
    back_->run(wait(2));
    next_->run(button_bounce(), [this] { Replace_Next(); });
  } else if (hit(more_games_, point)) {
    Tap_Sound();
    // Holds off back and next for a second while the other apps open.
    back_->run(wait(1));
    Quorvel::showMoreApps();
  }
}

void coin_panal::Tap_Sound() { audio::play("tapbutton.mp3"); }

void coin_panal::Replace_Level() { director().push(std::make_unique<Exit_PopUp_Ad_View_New>()); }

void coin_panal::Replace_Back() { director().replace(std::make_unique<LevelScreenScrollNew>()); }

void coin_panal::Replace_Next() {
  next_->set_opacity(kUsed);
  // Wraps round: after MaxLevel comes level 1. It is set before the loading screen is made.
  LEVEL_NO = LEVEL_NO == MaxLevel ? 1 : LEVEL_NO + 1;
  director().replace(std::make_unique<LoadingScreen_Complete_New>());
}
