#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace sandfin {

/// Names and values, in the order they were sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, in any case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// Escapes all but letters, digits and "-._~", for a piece of a path or of a form.
std::string EscapeForUrl(std::string_view text);

struct HttpRequest {
  /// Makes this a POST.
  void PostJson(std::string json);
  void PostForm(const HttpHeaders& fields);

  /// "http://", "https://", "file://PATH", or "jar:file://…!/assets/NAME" for the file
  /// "assets/NAME" of the content pack.
  std::string url;
  HttpHeaders headers;
  std::optional<std::string> body;  ///< A request with a body is a POST.
  std::size_t maxBytes = 16 << 20;  ///< A longer answer is an error.
  bool followsRedirects = true;     ///< Never to anything but http and https.
  int timeoutSeconds = 30;          ///< Of the machine's clock; 0 for none.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no server answered.
  HttpHeaders headers;
  std::string body;
  std::string error;  ///< Empty on success. A status of 400 or more is an error.
};

class HttpError : public std::runtime_error {
 public:
  explicit HttpError(const HttpResponse& response)
      : runtime_error(response.error), status(response.status) {}

  int status;
};

/// One request under way. It moves on between frames without ever waiting for the network, and is
/// abandoned when it is destroyed. Certificates are always verified.
class HttpTransfer {
 public:
  /// An address that cannot be used ends the transfer at once, with an error.
  explicit HttpTransfer(HttpRequest request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Moves every transfer on. Only the frame loop calls it.
  static void PollAll();

  bool IsDone() const { return _isDone; }

  /// From 0 to 1. It also grows while an answer of unknown length arrives.
  float Progress() const;

  /// Complete once the transfer is done.
  HttpResponse& Response() { return _response; }

 private:
  struct Connection;

  void ReadFile();
  void Finish(std::string error);

  HttpRequest _request;
  HttpResponse _response;
  std::unique_ptr<Connection> _connection;
  bool _isDone = false;
};

/// Sends the request and waits for its answer. Throws `HttpError`.
Task<HttpResponse> Fetch(HttpRequest request);

}  // namespace sandfin
