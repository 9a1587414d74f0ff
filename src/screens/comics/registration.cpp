/*
 * Hands the comic screens, and the components that comics are built from, to RegisterTypes in a
 * single call.
 */
#include "screens/registration.h"

#include "screens/comics/comic_helpers.h"
#include "screens/comics/comic_reveal.h"
#include "screens/comics/screen_comic.h"
#include "screens/comics/screen_comic_popup.h"

namespace sandfin {

void RegisterComics() {
  RegisterTypes<ScreenComic, ComicReveal, ScreenComicPopup, ComicElement, ComicTapControl,
                ComicImageSequence, ComicVideoTexture>();
}

}  // namespace sandfin
