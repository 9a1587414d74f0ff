/*
 * Carries out one request per `HttpTransfer`, over the network or from a file. The constructor
 * settles files and unusable addresses on the spot; any other request gets a `Connection`, whose
 * handle joins one shared multi handle. `PollAll` moves all of those on together: the library
 * calls `TakeHeader` and `TakeBody` to fill the response, and each finished handle leads back to
 * its transfer. Both routes end in `Finish`, and until then a transfer has a connection.
 */
#include "engine/online/http.h"

#include "engine/online/curl_library.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"

namespace sandfin {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackagedScheme = "jar:file://";
constexpr std::string_view kPackagedFolder = "!/assets/";
constexpr const char* kWebSchemes = "http,https";
constexpr const char* kTooLong = "The answer is too long";
constexpr long kMaxRedirects = 8;
constexpr std::size_t kMaxHeaders = 256;

/// A frame takes in only so many blocks, so their size sets the top speed.
constexpr long kBlockBytes = 512 << 10;

// Live `Connection` objects, kept by their constructor and destructor. At zero, `PollAll` returns
// before it touches the library.
int connectionCount = 0;

/// The library, for what only runs once a connection has opened it.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

CURLM* Multi() {
  // Left to the end of the process: transfers held by other statics may outlive any owner here.
  static CURLM* const multi = Curl().multi_init();
  return multi;
}

std::optional<std::filesystem::path> PathOf(std::string_view url) {
  if (url.starts_with(kFileScheme)) return url.substr(kFileScheme.size());
  const std::size_t folder = url.find(kPackagedFolder);
  if (folder == std::string_view::npos) return std::nullopt;
  return Content::Locate(Format("assets/{}", url.substr(folder + kPackagedFolder.size())));
}

/// Plain ASCII, whatever the locale says.
bool IsUnreserved(char c) {
  const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

// A line break inside a name or value would end the header early and send the rest as a header of
// its own.
bool BreaksLine(const HttpHeaders::value_type& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

std::string EscapeForUrl(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // "a b" becomes "a%20b". The cast keeps bytes above 127 from turning negative where char is
    // signed, so each gives two hex digits.
    escaped +=
        IsUnreserved(c) ? std::string(1, c) : Format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

void HttpRequest::PostJson(std::string json) {
  body = std::move(json);
  headers.emplace_back("Content-Type", "application/json");
}

// The fields a = "1 2" and b = "&" become "a=1%202&b=%26". No fields give an empty body, which
// still makes a POST. The content type is appended, not replaced, so one request takes only one
// call of this or `PostJson`.
void HttpRequest::PostForm(const HttpHeaders& fields) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : fields) {
    pairs.push_back(EscapeForUrl(key) + "=" + EscapeForUrl(value));
  }
  body = Join(pairs, "&");
  headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
}

/// The library's side of a transfer over the network.
struct HttpTransfer::Connection {
  // The library keeps plain pointers to the transfer and its headers, so the transfer must stay
  // where it is; `HttpTransfer` can be neither copied nor moved.
  explicit Connection(HttpTransfer& transfer) {
    CURLM* multi = Multi();
    handle = curl.easy_init();
    Describe(transfer._request);
    curl.easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    curl.easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TakeBody);
    curl.easy_setopt(handle, CURLOPT_HEADERDATA, &transfer._response.headers);
    curl.easy_setopt(handle, CURLOPT_HEADERFUNCTION, &TakeHeader);
    // Nothing is sent yet: the transfer starts with the next `multi_perform`.
    curl.multi_add_handle(multi, handle);
    ++connectionCount;
  }

  ~Connection() {
    // The order matters: a handle must leave the multi handle before it is cleaned up, and the
    // header list must outlive the handle that uses it.
    curl.multi_remove_handle(Multi(), handle);
    curl.easy_cleanup(handle);
    curl.slist_free_all(headers);
    --connectionCount;
  }

  void Describe(const HttpRequest& request) {
    curl.easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kWebSchemes);
    curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
    // `easy_setopt` is variadic and converts nothing, so numbers must be passed as exactly the
    // type it reads, here a long.
    curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{request.followsRedirects});
    curl.easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.easy_setopt(handle, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    curl.easy_setopt(handle, CURLOPT_BUFFERSIZE, kBlockBytes);
    curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Else abandoning a transfer would wait for its name look-up.
    curl.easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    for (const auto& [name, value] : request.headers) {
      // The library copies the text, so the temporary may go. The first call, given null, starts
      // the list.
      headers = curl.slist_append(headers, Format("{}: {}", name, value).c_str());
    }
    curl.easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (!request.body) return;
    // Without a size the library would measure the body as a C string and stop at its first zero
    // byte. The bytes themselves are not copied: they stay in the transfer's `_request` until the
    // connection is gone.
    curl.easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body->size()));
    curl.easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
  }

  // The library passes 1 as the unnamed size, so the count is in bytes. An answer of exactly
  // `maxBytes` still passes; the block that would exceed it is dropped whole and ends the transfer
  // with `CURLE_WRITE_ERROR`.
  static std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, void* owner) {
    auto& transfer = *static_cast<HttpTransfer*>(owner);
    std::string& body = transfer._response.body;
    if (body.size() + count > transfer._request.maxBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  // Called once per header line. "Content-Type: text/html" is split at its first colon, and the
  // blank line after the headers has none and is skipped. The 257th header ends the transfer, with
  // the same error as a body that is too long.
  static std::size_t TakeHeader(char* bytes, std::size_t, std::size_t count, void* owner) {
    auto& headers = *static_cast<HttpHeaders*>(owner);
    const std::string_view line(bytes, count);
    const std::size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
      // After a redirect only the last answer counts.
      headers.clear();
    } else if (colon != std::string_view::npos) {
      headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return headers.size() > kMaxHeaders ? CURL_WRITEFUNC_ERROR : count;
  }

  // `Value` must be the type the library writes for `what`: long for the response code,
  // `curl_off_t` for the length.
  template <class Value>
  Value Info(CURLINFO what) const {
    Value value{};
    curl.easy_getinfo(handle, what, &value);
    return value;
  }

  const CurlLibrary& curl = Curl();
  CURL* handle;
  curl_slist* headers = nullptr;
};

// The checks run from cheap to costly: files, unusable addresses and broken headers are settled
// without opening the library. The lower-case copy serves only these checks; the address is used
// as it was written.
HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)) {
  const std::string url = ToLower(_request.url);
  if (url.starts_with(kFileScheme) || url.starts_with(kPackagedScheme)) {
    ReadFile();
  } else if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Finish(Format("\"{}\" is no web address", _request.url));
  } else if (std::ranges::any_of(_request.headers, BreaksLine)) {
    Finish("A header holds a line break");
  } else if (!CurlLibrary::Get()) {
    Finish(CurlLibrary::Problem());
  } else {
    _connection = std::make_unique<Connection>(*this);
  }
}

// Defaulted here because `Connection` is an incomplete type in the header, and the unique pointer
// needs the whole type to delete it.
HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::PollAll() {
  if (connectionCount == 0) return;
  const CurlLibrary& curl = Curl();
  int count = 0;
  curl.multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl.multi_info_read(Multi(), &count)) {
    HttpTransfer* transfer = nullptr;
    // The pointer that `Connection` stored. A transfer takes its handle out when it is destroyed,
    // so a handle still listed has a living transfer.
    curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Result and status are read before `Finish`, which destroys the connection and with it the
    // handle and this message.
    const CURLcode result = message->data.result;
    const auto status = static_cast<int>(transfer->_connection->Info<long>(CURLINFO_RESPONSE_CODE));
    transfer->_response.status = status;
    if (result != CURLE_OK) {
      transfer->Finish(result == CURLE_WRITE_ERROR ? kTooLong : curl.easy_strerror(result));
    } else {
      // A redirect that was not followed, such as 302, counts as success.
      transfer->Finish(status >= 400 ? Format("HTTP status {}", status) : "");
    }
  }
}

float HttpTransfer::Progress() const {
  // An answer of unknown length is shown as half way at this size.
  constexpr double kLikelyBytes = 1 << 20;
  // Must come first: a finished transfer has no connection left to ask.
  if (_isDone) return 1;
  const auto received = static_cast<double>(_response.body.size());
  const auto length = _connection->Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  // An unknown length is reported as -1. After 3 MiB of such an answer this gives 3 / (3 + 1) =
  // 0.75, and it stays below 1 until the transfer is done.
  const double total = length > 0 ? static_cast<double>(length) : received + kLikelyBytes;
  return static_cast<float>(received / total);
}

void HttpTransfer::ReadFile() {
  const std::optional<std::filesystem::path> path = PathOf(_request.url);
  if (!path || !Files::Exists(*path)) return Finish("There is no file at " + _request.url);
  try {
    _response.body = Files::Read(*path, _request.maxBytes);
    // Lets a file pass for a successful web answer; on failure the status stays 0.
    _response.status = 200;
    Finish({});
  } catch (const FileTooLarge&) {
    Finish(kTooLong);
  } catch (const std::runtime_error& error) {
    Finish(error.what());
  }
}

// Also called from the constructor, before there is a connection; the reset then does nothing.
void HttpTransfer::Finish(std::string error) {
  _response.error = std::move(error);
  _connection.reset();
  _isDone = true;
}

// The transfer lives in the coroutine's frame, so destroying the task abandons the request. The
// error carries only the message and the status, not the body or headers of the failed answer.
Task<HttpResponse> Fetch(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  co_await WaitUntil([&] { return transfer.IsDone(); });
  if (!transfer.Response().error.empty()) throw HttpError(transfer.Response());
  co_return std::move(transfer.Response());
}

}  // namespace sandfin
