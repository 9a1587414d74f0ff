/*
 * Brings up the cloud store and signs the player in, retrying after failures.
 * `InitializeAndSignInAsync` runs the attempts, `Attempt` turns the exceptions of one into a
 * warning and false, and `InTime` limits each of its steps. Success is remembered for the rest of
 * the run, while a call after three failures starts three new attempts.
 */
#include "services/cloud/tervane_services.h"

#include "engine/core/log.h"
#include "engine/online/cloud_store.h"

namespace sandfin::TervaneServices {
namespace {

constexpr const char* kLogTag = "[TervaneServices] ";
constexpr int kAttempts = 3;
constexpr float TimeoutDuration = 10;
constexpr float RetryDelay = 2;

bool isSignedIn = false;

/// A step that is given up on runs on; its failure is no news by then.
Task<> Outlast(Task<> step) {
  try {
    co_await step;
  } catch (const std::exception&) {
  }
}

Task<> InTime(Task<> step) {
  // Watches the step apart from the timeout, so that an exception it throws after being given up
  // on is still caught.
  Outlast(step);
  return WithTimeout(step, TimeoutDuration);
}

Task<bool> Attempt(int attempt) {
  try {
    Log::Info("{0} [Attempt {1}/{2}] Initializing the online services...", kLogTag, attempt,
              kAttempts);
    // Each step has its own limit, so one attempt can take 20 s, and all three with the two pauses
    // between them about 64 s.
    co_await InTime(CloudStore::Initialise());
    Log::Info("[TervaneServices]  The online services are initialized.");
    // An account that already has a user is kept; signing in is for one without.
    if (CloudStore::PlayerAccount().UserId()) {
      Log::Info("[TervaneServices]  Already signed in.");
    } else {
      Log::Info("[TervaneServices]  Signing in anonymously...");
      co_await InTime(CloudStore::PlayerAccount().SignInAnonymously());
      Log::Info("[TervaneServices]  Anonymous sign-in succeeded.");
    }
    // The handlers below run from the specific to the general, since the first match wins, and all
    // of them end in the shared false.
    co_return true;
  } catch (const TimeoutError&) {
    Log::Warning("{0} [Attempt {1}] Timed out after {2}s.", kLogTag, attempt, TimeoutDuration);
  } catch (const AuthenticationError& error) {
    Log::Warning("{0} [Attempt {1}] Auth failed: {2}", kLogTag, attempt, error.what());
  } catch (const std::exception& error) {
    Log::Warning("{0} [Attempt {1}] Initialization failed: {2}", kLogTag, attempt, error.what());
  }
  co_return false;
}

}  // namespace

Task<bool> InitializeAndSignInAsync() {
  if (isSignedIn) co_return true;
  if (!CloudStore::IsConfigured()) {
    Log::Info("[TervaneServices]  No cloud address is set.");
    co_return false;
  }
  Log::Info("{0} Initializing and signing in, in up to {1} attempts.", kLogTag, kAttempts);
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (co_await Attempt(attempt)) {
      isSignedIn = true;
      Log::Info("{0} Initialization & sign-in complete on attempt {1}.", kLogTag, attempt);
      co_return true;
    }
    // Leaves before the pause, as no attempt follows the last one.
    if (attempt == kAttempts) break;
    Log::Info("{0} Waiting {1}s before retry...", kLogTag, RetryDelay);
    co_await Delay(RetryDelay);
  }
  Log::Error("{0} All {1} attempts failed. Giving up.", kLogTag, kAttempts);
  co_return false;
}

}  // namespace sandfin::TervaneServices
