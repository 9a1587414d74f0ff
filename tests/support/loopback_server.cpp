#include "support/loopback_server.h"

#include <httplib.h>

#include "engine/core/text.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {
namespace {

constexpr const char* kHost = "127.0.0.1";

void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

// The certificate names itself as issuer and is signed with its own key, last of all since the
// signature covers names, dates and key. It is valid from an hour ago to an hour ahead.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Running {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    // Held while the handler runs, so a handler that calls Count, SetHandler or Hold would block
    // itself. It is let go before an unending answer's provider runs.
    const std::scoped_lock lock(mutex);
    ++counts[request.path];
    ++counts[""];
    const Answer answer = handler({request.method,
                                   request.path,
                                   {request.headers.begin(), request.headers.end()},
                                   request.body});
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.ending == Answer::Ending::Complete)
      return response.set_content(answer.body, "text/plain");
    // The provider runs after this method has returned, so it keeps a copy of the answer.
    response.set_chunked_content_provider("text/plain",
                                          [this, answer](std::size_t, httplib::DataSink& sink) {
                                            if (!answer.body.empty())
                                              sink.write(answer.body.data(), answer.body.size());
                                            isStopping.wait(false);
                                            return false;
                                          });
  }

  std::unique_ptr<httplib::Server> server;
  std::string address;
  std::thread listener;
  std::atomic<bool> isStopping = false;
  std::mutex mutex;
  Handler handler;
  std::map<std::string, int> counts;
};

std::string LoopbackServer::RefusingAddress() { return Format("http://{}:1", kHost); }

LoopbackServer::LoopbackServer(Handler handler, Security security)
    : _running(std::make_unique<Running>()) {
  // Whatever proxy the machine has cannot reach this server.
  setenv("no_proxy", kHost, 1);
  const bool isPlain = security == Security::Plain;
  _running->handler = std::move(handler);
  _running->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();

  httplib::Server& server = *_running->server;
  const auto serve = std::bind_front(&Running::Serve, _running.get());
  // An idle connection would hold a thread, and the server's end.
  server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_keep_alive_timeout(1);
  // An unending answer occupies its thread until shutdown, so a single thread would not do.
  server.new_task_queue = [] { return new httplib::ThreadPool(16); };
  _running->address =
      Format("{}://{}:{}", isPlain ? "http" : "https", kHost, server.bind_to_any_port(kHost));
  // Listening blocks until stop(). The wait below matters because stop() does nothing to a server
  // that is not yet running, and the join would then hang.
  _running->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) Nap();
}

LoopbackServer::~LoopbackServer() {
  // Set first, or the workers waiting on it would keep the join from returning.
  _running->isStopping = true;
  _running->isStopping.notify_all();
  _running->server->stop();
  _running->listener.join();
}

std::string LoopbackServer::Address() const { return _running->address; }

void LoopbackServer::SetHandler(Handler handler) {
  const std::scoped_lock lock(_running->mutex);
  _running->handler = std::move(handler);
}

std::unique_lock<std::mutex> LoopbackServer::Hold() { return std::unique_lock(_running->mutex); }

int LoopbackServer::Count(const std::string& path) const {
  const std::scoped_lock lock(_running->mutex);
  return _running->counts[path];
}

// Checks the condition before the time limit, so one that already holds costs no frame.
bool AwaitNetwork(const std::function<bool()>& condition) {
  for (const Stopwatch waited; !condition(); Nap()) {
    if (waited.Seconds() > 30) return false;
    FrameLoop::Step(0, /*draw=*/false);
  }
  return true;
}

}  // namespace sandfin
