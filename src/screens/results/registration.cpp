/*
 * Registers the screens around a level's end by their types; a further one joins the template list
 * and needs its include.
 */
#include "screens/registration.h"

#include "screens/results/notices.h"
#include "screens/results/screen_game_over.h"
#include "screens/results/screen_level_complete.h"
#include "screens/results/screen_question.h"

namespace sandfin {

void RegisterResults() {
  RegisterTypes<ScreenLevelComplete, ScreenGameOver, ScreenQuestion, ScreenOverlayOutOfTime,
                ScreenOverlayPindrel>();
}

}  // namespace sandfin
