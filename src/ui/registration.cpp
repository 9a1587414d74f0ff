#include "ui/registration.h"

#include "engine/scene/content.h"
#include "framework/service_links.h"
#include "ui/buttons/tervane_button.h"
#include "ui/input/analog_button.h"
#include "ui/input/hyperlink_handler.h"
#include "ui/input/overridable_input.h"
#include "ui/input/virtual_stick.h"
#include "ui/layout/nested_scroll_rect.h"
#include "ui/layout/tervane_grid_layout_group.h"
#include "ui/lists/scrolling_pooled_list.h"
#include "ui/screen_manager/tervane_screens.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_loader.h"
#include "ui/screens/screen_tweeners.h"
#include "ui/text_effects/auto_destroy_particle_system.h"
#include "ui/text_effects/text_animators.h"
#include "ui/text_effects/text_transformer.h"
#include "ui/text_effects/turn_text_on_off.h"

namespace sandfin {
namespace {

void RegisterScreenManager() {
  RegisterTypes<TervaneScreens, UI::ScreenBase, UI::ScreenLoader>();
  ServiceLinks::Get().showLoadingScreen = [](std::string name) -> Task<> {
    return TervaneScreens::ShowScreen(std::move(name));
  };
  // The registry makes each screen from its template when it is first shown.
  Content::AddTemplateHolder([] {
    std::vector<Ref<Object>> templates;
    for (const ScreenData& screen : TervaneScreens::Screens()) {
      templates.emplace_back(screen.screenTemplate);
    }
    return templates;
  });
}

void RegisterToolkit() {
  RegisterTypes<HorizontalScrollingPooledList, VerticalScrollingPooledList>();
  RegisterTypes<OverridableInput, OverridableInputModule, AnalogButton, HyperlinkHandler,
                VirtualStick>();
  RegisterTypes<CanvasMesh, CharacterMesh, TextSplitter, TextSplitterCharacter, TextAnimator,
                TextAnimator_Animation, TextAnimator_Scatter, TextAnimator_Jiggle,
                TextAnimator_Test, TextTransformer_Arc, TurnTextOnOff, AutoDestroyParticleSystem>();
}

}  // namespace

void RegisterUi() {
  RegisterTypes<ScreenBase, ScreenFacade, ScreenLoader, ScreenDownloader, ScreenFlowInit,
                BackButtonHandler>();
  RegisterTypes<TervaneGridLayoutGroup, NestedScrollRect>();
  RegisterTypes<ScreenAnimations, ScreenAnimator, ScreenAnimatorStateBehaviour>();
  RegisterScreenManager();
  RegisterToolkit();
  RegisterTypes<TervaneButton, ButtonCanvasFader>();
}

}  // namespace sandfin
