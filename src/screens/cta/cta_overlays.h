#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class Text;

/// Where a call to action leads, and how it is reported.
struct CtaTarget {
  enum class Report { First, Last };

  /// These close the overlay and report the player's answer; accepting also opens the link.
  void Accept(ScreenBase& overlay) const;
  void Decline(ScreenBase& overlay) const;

  const char* analyticsId;
  const char* linkKey;
  Report report = Report::First;
};

/// A pop-up that points to something outside the game, which `T::kTarget` names. Its buttons stay
/// live while it leaves, so only the first answer of a showing counts.
template <class T>
class CtaOverlay : public ScreenBaseOf<T> {
 public:
  static void Describe(Type<T>& type) {
    type.template Base<ScreenBase>()
        .Handler("OnBtnAction", &CtaOverlay::OnBtnAction)
        .Handler("OnBtnClose", &CtaOverlay::OnBtnClose);
  }

  void OnBtnAction() {
    if (std::exchange(_isAnswered, true)) return;
    GrantReward();
    T::kTarget.Accept(*this);
  }

  void OnBtnClose() {
    if (!std::exchange(_isAnswered, true)) T::kTarget.Decline(*this);
  }

 protected:
  void OnShowScreen() override {
    ScreenBase::OnShowScreen();
    _isAnswered = false;
  }

  virtual void GrantReward() {}

 private:
  bool _isAnswered = false;
};

class ScreenOverlayCTAInstagram : public CtaOverlay<ScreenOverlayCTAInstagram> {
 public:
  /// The reports know it by this spelling.
  static constexpr CtaTarget kTarget{"instgram", "CTA_INSTAGRAM_URL"};
};

class ScreenOverlayCTAOrrinth : public CtaOverlay<ScreenOverlayCTAOrrinth> {
 public:
  static constexpr CtaTarget kTarget{"orrinth", "CTA_ORRINTH_ANDROID_LINK",
                                     CtaTarget::Report::Last};
};

class ScreenOverlayCTADunvey : public CtaOverlay<ScreenOverlayCTADunvey> {
 public:
  static constexpr CtaTarget kTarget{"dunvey", "CTA_DUNVEY_ANDROID_LINK", CtaTarget::Report::Last};
};

class ScreenOverlayCTANewsletter : public CtaOverlay<ScreenOverlayCTANewsletter> {
 public:
  static constexpr CtaTarget kTarget{"news_letter", "CTA_NEWSLETTER_URL"};
};

class ScreenOverlayCTAMarivel : public CtaOverlay<ScreenOverlayCTAMarivel> {
 public:
  static constexpr CtaTarget kTarget{"marivel", "CTA_MARIVEL_URL"};
};

/// The campaign that ends a region, and thanks the player with molluscs.
class ScreenOverlayCTAHalvorn : public CtaOverlay<ScreenOverlayCTAHalvorn> {
 public:
  static constexpr CtaTarget kTarget{"halvorn", "CTA_HALVORN_URL"};

  static void Describe(Type<ScreenOverlayCTAHalvorn>& type);

 private:
  void OnShowScreen() override;
  void GrantReward() override;

  Ref<Text> _titleText;
  Ref<Text> _molluscsText;
};

/// The frame for an advert at launch. The game has none, and never shows it.
class ScreenOverlayAppOpenAd : public ScreenBaseOf<ScreenOverlayAppOpenAd> {
 public:
  static void Describe(Type<ScreenOverlayAppOpenAd>& type);

  void OnBtnClose() { TryEndFlow(); }
};

}  // namespace sandfin
