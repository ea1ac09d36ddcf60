/*
 * Walks the cupboard repair through steps registered in chain_steps: on_come handlers bring a tool
 * or the dustbin in, and on_out handlers take things away, some of them starting the next step.
 * Each tool's on_move callback tests its tip against a target and, on success, retags the tool and
 * plays the result. The dustbin comes twice, first for the broken pieces and later for the dirt.
 * StepCounter is shared by the piece and book stages, so the first has to return it to zero before
 * the second counts.
 */
#include "rooms/studyroom/book_cupboard.h"

#include <utility>

#include "rooms/studyroom/task_style.h"

coin_panal* coin_panal_Studyroom_Process_3 = nullptr;

namespace {

enum class Step { Dustbin = 1, Glue, NewShelf, Tweezers };
// Numbered apart from Step, so the two must not be converted into each other: Glue is 2 as a step
// and 4 as an exit. Tray is 5 and serves two moments, after the new shelf and after the tweezers.
enum class Exit { Dustbin = 1, Glue = 4, Tray, DustbinAgain };

constexpr int kDirtPicked = 20;

constexpr Vec2 kDustbinHome{889.85f, 121.835f};
constexpr Vec2 kGlueSpot{521.897f, 555.345f};
constexpr Vec2 kDirtPoint{635.609f, 312.989f};
constexpr Vec2 kTrayRest{968.714f, 55.118f};
constexpr Rect kBinMouth{795, 116, 150, 50};
constexpr Rect kDirtBox{587, 325, 60, 50};
// Measured inside the dustbin, unlike the scene points around it, because the piece has been moved
// under the dustbin when this is applied.
constexpr Vec2 kInBin{130, 218.13f};
constexpr Vec2 kBinHint{882.76f, 182.27f};

constexpr Vec2 kPieceHomes[] = {{629.652f, 528.685f}, {415.551f, 529.32f}};
struct Book {
  Vec2 on_floor;
  Vec2 on_shelf;
};
// The index of a book is also the index of its shelf slot, and its image number is that index plus
// one. Book 0 goes from (682.011, 84.663) on the floor to (472.787, 590.815), the leftmost place
// on the shelf.
constexpr Book kBooks[] = {{{682.011f, 84.663f}, {472.787f, 590.815f}},
                           {{328.402f, 59.554f}, {506.103f, 590.075f}},
                           {{510.924f, 65.978f}, {542.381f, 591.556f}},
                           {{205.837f, 117.283f}, {577.178f, 590.075f}}};

std::vector<Vec2> shelf_points() {
  std::vector<Vec2> points;
  for (const Book& book : kBooks) points.push_back(book.on_shelf);
  return points;
}

}  // namespace

Studyroom_Process_3::Studyroom_Process_3()
    : ProcessScene(study_task_style("SRV_P3_Bg.png", &coin_panal_Studyroom_Process_3)),
      shelf_slots_(add_sprites(*this, "SCR_shadow.png", shelf_points(), {.opacity = 0})),
      glue_mark_(add_sprite("SRV_fevicol_apply.png", kGlueSpot, {.opacity = 0})),
      dirt_(add_sprite("SRV_dust.png", kDirtPoint)) {
  preload_image("SRV_tweezers_use_02.png");
  // Each book stands over the one before it.
  for (int z = 2; Sprite * slot : shelf_slots_) slot->set_z(z++);
  dustbin_ = add_sprite("SRV_dustbin_back_part.png", {1500, kDustbinHome.y});
  add_tools();
  // The front is a child at z 2 and a thrown piece goes in at z 1, so the piece shows between the
  // back and the front of the bin.
  dustbin_->add_sprite("SRV_dustbin_front_part.png", {dustbin_->size().width / 2, dustbin_->size().height / 2},
                       {.z = 2});
  // Attached to the glue, so it has to be made after add_tools has set glue_. It stays stopped and
  // hidden until the glue is picked up.
  glue_drip_ = add_particles(*glue_, "BV_Dettol_drop_part.plist", {6, 11}, {.visible = false}, kForever);
  glue_drip_->stop();
  chain_steps();
  open();
}

void Studyroom_Process_3::add_tools() {
  for (std::size_t k = 0; const Vec2 home : kPieceHomes) {
    pieces_.push_back(add_tool({.thumb = numbered("SRV_P3_Thumb_part_%d.png", static_cast<int>(++k)),
                                .home = home,
                                .starts_at = home,
                                .lift = {0, 100},
                                .hint =
                                    [this] {
                                      OneWayHand(pieces_, {kBinHint, kBinHint});
                                    },
                                .on_move = [this](TaskTool& piece) { Tool_2_3_Action(piece); }}));
  }
  glue_ = add_tool({.thumb = "SRV_fevicol.png",
                    .use = "SRV_fevicol_use.png",
                    .home = {903.025f, 199.245f},
                    .lift = {0, 80},
                    .tip = {0, -10},
                    .moves_tray = true,
                    .hint =
                        [this] {
                          if (glue_->tag() == kPending) hint_to(*glue_, kGlueSpot);
                        },
                    .on_pick =
                        [this] {
                          glue_drip_->restart();
                          glue_drip_->set_visible(true);
                        },
                    .on_move = [this] { Tool4_Action(); },
                    .on_return =
                        [this] {
                          glue_drip_->stop();
                          glue_drip_->set_visible(false);
                        }});
  new_shelf_ = add_tool({.thumb = "SRV_new_part_panel.png",
                         .use = "SRV_new_part_use.png",
                         .home = {905.619f, 128.748f},
                         .look = {.scale = 0.8f, .rotation = -40},
                         .lift = {0, 100},
                         .moves_tray = true,
                         .hint =
                             [this] {
                               if (new_shelf_->tag() == kPending) hint_to(*new_shelf_, kGlueSpot);
                             },
                         .on_move = [this] { Tool5_Action(); }});
  tweezers_ = add_tool({.thumb = "SRV_tweezers.png",
                        .use = "SRV_tweezers_use_01.png",
                        .home = {912.999f, 133.952f},
                        .lift = {0, 100},
                        .tip = {0, 40},
                        .moves_tray = true,
                        .hint =
                            [this] {
                              if (tweezers_->tag() == kPending) hint_to(*tweezers_, kDirtPoint);
                            },
                        .on_move = [this] { Tool6_Action(); }});
  // They lie on the floor until the cupboard is clean.
  for (std::size_t k = 0; const Book& book : kBooks) {
    const int number = static_cast<int>(k) + 1;
    // Books start as kDone, and Tool7_Action refuses them until drop_dirt sets them to kPending.
    // While one is held, its own slot is made opaque to show where it belongs; on_home makes the
    // slot transparent again.
    books_.push_back(
        add_tool({.thumb = numbered("SCR_book_use_%d.png", number),
                  .use = numbered("SCR_book_Thumb_%d.png", number),
                  .home = book.on_floor,
                  .starts_at = book.on_floor,
                  .look = {.tag = kDone},
                  .lift = {0, 100},
                  .tip = {0, 40},
                  .hint = [this] { OneWayHand(books_, shelf_points()); },
                  .on_pick = [this](TaskTool& held) { shelf_slots_[held.options.index]->set_opacity(kOpaque); },
                  .on_move = [this](TaskTool& held) { Tool7_Action(held); },
                  .on_home = [this](TaskTool& held) { shelf_slots_[held.options.index]->set_opacity(0); },
                  .index = k++}));
  }
}

void Studyroom_Process_3::chain_steps() {
  on_come(Step::Dustbin, [this] {
    dustbin_->run(move_to(kDustbinHome, 0.5), [this] { OneWayHand(pieces_, {kBinHint, kBinHint}); });
  });
  // Moves the bin to x 1389.85 and, half a second later, starts the glue step. The bin is kept,
  // since Tool6_Action calls it back.
  on_out(Exit::Dustbin, [this] { dustbin_->run(move_by({500, 0}, 0.5), wait(0.5), come(Step::Glue)); });
  on_come(Step::Glue, [this] {
    bring_tray(kTrayRest);
    bring_in({glue_});
  });
  on_out(Exit::Glue, [this] {
    slide({tray}, kTrayRisesAway, style.slide.in);
    glue_->run(move_by({500, 0}, 0.5), wait(0.5), come(Step::NewShelf));
  });
  on_come(Step::NewShelf, [this] {
    bring_tray(kTrayRest);
    bring_in({new_shelf_});
  });
  // Starts no step itself, because its two callers go on differently: Tool5_Action to the
  // tweezers, Tool6_Action to the dustbin.
  on_out(Exit::Tray, [this] { slide({tray}, kTrayRisesAway, style.slide.in); });
  on_come(Step::Tweezers, [this] {
    bring_tray(kTrayRest);
    bring_in({tweezers_});
  });
  // Separate from Exit::Dustbin, which would bring the glue step round again.
  on_out(Exit::DustbinAgain, [this] { dustbin_->run(move_by({500, 0}, 0.5)); });
}

// The tag check keeps a piece from counting twice. Pieces are counted when thrown but checked when
// they land: if both are in the air, the first to land finds 2, resets the counter and ends the
// step, and the second finds 0, so the exit is not started again.
void Studyroom_Process_3::Tool_2_3_Action(TaskTool& piece) {
  if (!tip_meets(kBinMouth) || piece.tag() != kPending) return;
  ++StepCounter;
  hand.HideHand();
  Intersects_Sound();
  finish_drag();
  piece.set_tag(kDone);
  // Into the bin, behind its front.
  piece.move_under(*dustbin_, 1);
  piece.set_position(kInBin);
  piece.run(tumble_into_bin(), [this] {
    if (StepCounter < std::ssize(pieces_)) {
      OneWayHand(pieces_, {kBinHint, kBinHint});
      return;
    }
    StepCounter = 0;
    ToolOut(Exit::Dustbin);
  });
  burst.ToolCompleteParticle(kDustbinHome, {.delay = 0.5});
}

void Studyroom_Process_3::Tool4_Action() {
  if (!overlap(*TipMarker, *glue_mark_) || glue_->tag() != kPending) return;
  finish_drag();
  glue_->set_tag(kDone);
  // Fades in over the same second in which the glue moves from x 470.92 to 743.372, so the mark
  // appears as the glue passes.
  glue_mark_->run(fade_in(1));
  glue_->run(
      place({470.92f, 619.963f}), sound("Glue_Small.mp3"), move_to({743.372f, 619.963f}, 1),
      [this] { ToolEnd(*glue_); }, wait(0.5),
      [this] {
        ToolOut(Exit::Glue);
        burst.ToolCompleteParticle(kGlueSpot);
      });
}

void Studyroom_Process_3::Tool5_Action() {
  if (!overlap(*TipMarker, *glue_mark_) || new_shelf_->tag() != kPending) return;
  finish_drag();
  // At z 1 the shelf stays under the book slots, which have z 2 to 5.
  new_shelf_->set({.z = 1, .tag = kDone});
  Intersects_Sound();
  new_shelf_->run(
      move_to({523, 527}, 0.3), spawn(rotate_to(0, 0.3), scale_to(1, 0.3)),
      [this] {
        burst.ToolCompleteParticle(kGlueSpot);
        ToolOut(Exit::Tray);
      },
      squash_pulse(), wait(0.5),
      [this] {
        glue_mark_->set_opacity(0);
        ToolCome(Step::Tweezers);
      });
}

void Studyroom_Process_3::Tool6_Action() {
  if (!tip_meets(kDirtBox) || tweezers_->tag() != kPending) return;
  Intersects_Sound();
  finish_drag();
  dirt_->set_visible(false);
  tweezers_->set_tag(kDirtPicked);
  tweezers_->set_image("SRV_tweezers_use_02.png");
  // The tweezers let go after 0.9 seconds: 0.5 waiting, 0.2 moving and 0.2 waiting. The dustbin is
  // called after 0.1 and needs 0.5 to arrive, so it is in place at about 0.6, before the dirt
  // falls.
  tweezers_->run(
      place({683.116f, 363.421f}), wait(0.5), move_to({917.26f, 264.642f}, 0.2), wait(0.2), [this] { drop_dirt(); },
      wait(0.1), hide());
  // The tray goes, and the dustbin comes back to catch the dirt.
  background->run([this] { ToolOut(Exit::Tray); }, wait(0.1), come(Step::Dustbin));
}

void Studyroom_Process_3::drop_dirt() {
  tweezers_->set_image("SRV_tweezers_use_01.png");
  dirt_->set_z(101);
  dirt_->set_position({867.515f, 193.931f});
  dirt_->set_visible(true);
  // The dirt shrinks away in 0.2 seconds before the bin leaves. The books become pending a moment
  // later, which opens the last stage.
  dirt_->run(sound("tool_back.mp3"), scale_to(0, 0.2), out(Exit::DustbinAgain), wait(0.1), [this] {
    books_.set({.tag = kPending});
    OneWayHand(books_, shelf_points());
  });
  burst.ToolCompleteParticle(kDustbinHome, {.delay = 0.5});
}

// A book is accepted near the middle of the slot with its own index, so over another slot the drag
// goes on. The fourth accepted book ends the task.
void Studyroom_Process_3::Tool7_Action(TaskTool& book) {
  Sprite& slot = *shelf_slots_[book.options.index];
  // Only its own place on the shelf.
  const Vec2 middle = slot.bounding_box().centre();
  if (!tip_meets({middle.x, middle.y, 20, 20}) || book.tag() != kPending) return;
  Intersects_Sound();
  ++StepCounter;
  finish_drag();
  book.set({.visible = false, .tag = kDone});
  // The slot itself becomes the placed book while the dragged one is hidden. It takes the same
  // image the book had in the hand, and shows because picking the book up made the slot opaque.
  slot.set_image(numbered("SCR_book_Thumb_%d.png", static_cast<int>(book.options.index) + 1));
  slot.set_tag(kDone);
  burst.ToolCompleteParticle(slot.position());
  if (StepCounter < std::ssize(books_)) {
    OneWayHand(books_, shelf_points());
    return;
  }
  StepCounter = 0;
  ViewCompleteParticle();
  Popup_Close(3);
}
