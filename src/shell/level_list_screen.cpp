/*
 * Shows all the levels in two columns and opens the room the player taps. The screen sets up ads,
 * music and background, and leaves buttons, scrolling and choice to LevelList. Once LEVEL_NO is
 * set, the list calls back here to switch the ads, count the play and open the room.
 */
#include "shell/level_list_screen.h"

#include "ads/ads.h"
#include "shell/level_list.h"
#include "shell/levels.h"
#include "shell/music.h"

namespace {

// The rows are 241 apart, from 1205 for levels 1 and 2 down to 241 for levels 9 and 10.
constexpr LevelList::Layout kTwoColumns{
    .centre = {700, 340},
    .view = {650, 675},
    .content_height = 1335,
    // clang-format off
    .slots = {{{200, 1205}, {450, 1205},
               {200, 964}, {450, 964},
               {200, 723}, {450, 723},
               {200, 482}, {450, 482},
               {200, 241}, {450, 241}}},
    // clang-format on
    .order = LevelList::Order::ByLevel,
    .track = {970, 335},
    .thumb = {.top = {970, 476}, .drop = 3, .too_low = 194, .bottom = 193, .too_high = 477}};

void open_chosen_level() {
  QRVNativeJNI::hideNativeAds();
  Quorvel::showBannerAdsTop();
  Quorvel::showInterstitialAds();
  Quorvel::hideIconAd();
  raise_play_count(LEVEL_NO);
  open_room(LEVEL_NO);
}

}  // namespace

LevelScreenScrollNew::LevelScreenScrollNew() {
  QRVNativeJNI::showNativeAds();
  Quorvel::hideIconAd();
  Quorvel::hideBannerAds();
  Quorvel::removeQuorvelRewardListener();
  keep_music_playing();

  add_sprite("bg_filnaqev.png", kScreenCentre);
  add_sprite("main_lv_bg_filnaqev.png", {541, 394});
  add<LevelList>(kTwoColumns, open_chosen_level)->glide_from_bottom();
}
