#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/online/http.h"

namespace sandfin {

/// A real HTTP server on this machine, on threads of its own.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    HttpHeaders headers;
    std::string body;
  };

  struct Answer {
    enum class Ending { Complete, NeverEnds };

    std::string body;
    int status = 200;
    HttpHeaders headers;

    /// `NeverEnds` sends the body without a length, and then keeps the client waiting.
    Ending ending = Ending::Complete;
  };

  /// Handlers run one at a time.
  using Handler = std::function<Answer(const Request&)>;

  enum class Security { Plain, SelfSignedTls };

  /// An address at which connections are refused.
  static std::string RefusingAddress();

  explicit LoopbackServer(Handler handler, Security security = Security::Plain);
  ~LoopbackServer();

  /// As "http://127.0.0.1:40123".
  std::string Address() const;
  void SetHandler(Handler handler);

  /// No request is answered, nor counted, until the lock is let go.
  [[nodiscard]] std::unique_lock<std::mutex> Hold();

  /// How many requests have come for this path, or for any.
  int Count(const std::string& path = {}) const;

 private:
  struct Running;

  std::unique_ptr<Running> _running;
};

/// Runs frames in which no game time passes, until the condition holds. False when it still does
/// not after half a minute of the machine's time. The app must have started.
[[nodiscard]] bool AwaitNetwork(const std::function<bool()>& condition);

/// The same until the task is done, giving its result.
template <class T>
T AwaitResult(const Task<T>& task) {
  if (!AwaitNetwork([&] { return task.IsDone(); })) throw TimeoutError();
  return task.Result();
}

}  // namespace sandfin
