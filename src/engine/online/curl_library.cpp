#include "engine/online/curl_library.h"

#include <dlfcn.h>

#include <memory>

#include "engine/core/log.h"

namespace sandfin {
namespace {

/// A library opened, or why it could not be.
struct Opening {
  std::unique_ptr<CurlLibrary> library;
  std::string problem;
};

template <class Function>
bool Find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

/// All or nothing: a library that lacks one of them is as good as none.
bool FindAll(void* handle, CurlLibrary& curl) {
  return Find(handle, "curl_global_init", curl.global_init) &&
         Find(handle, "curl_free", curl.free) &&
         Find(handle, "curl_easy_strerror", curl.easy_strerror) &&
         Find(handle, "curl_slist_append", curl.slist_append) &&
         Find(handle, "curl_slist_free_all", curl.slist_free_all) &&
         Find(handle, "curl_easy_init", curl.easy_init) &&
         Find(handle, "curl_easy_setopt", curl.easy_setopt) &&
         Find(handle, "curl_easy_getinfo", curl.easy_getinfo) &&
         Find(handle, "curl_easy_cleanup", curl.easy_cleanup) &&
         Find(handle, "curl_multi_init", curl.multi_init) &&
         Find(handle, "curl_multi_add_handle", curl.multi_add_handle) &&
         Find(handle, "curl_multi_remove_handle", curl.multi_remove_handle) &&
         Find(handle, "curl_multi_perform", curl.multi_perform) &&
         Find(handle, "curl_multi_info_read", curl.multi_info_read) &&
         Find(handle, "curl_url", curl.url) && Find(handle, "curl_url_set", curl.url_set) &&
         Find(handle, "curl_url_get", curl.url_get) &&
         Find(handle, "curl_url_cleanup", curl.url_cleanup);
}

/// Logs it, with what the loader said.
Opening Refuse(std::string problem) {
  const char* detail = dlerror();
  Log::Error("[Http] {}, so nothing goes online: {}", problem, detail ? detail : "no detail");
  return {.problem = std::move(problem)};
}

Opening Open(const std::string& fileName) {
  const std::string name = Format("The network library {}", fileName);
  // Never closed: what the library hands out may be held by statics to the end of the process.
  void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return Refuse(name + " is not installed");
  auto curl = std::make_unique<CurlLibrary>();
  if (!FindAll(handle, *curl)) return Refuse(name + " is too old");
  if (curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return Refuse(name + " failed to start");
  return {.library = std::move(curl)};
}

Opening& Current() {
  static Opening opening = Open(CurlLibrary::kFileName);
  return opening;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() { return Current().library.get(); }

const std::string& CurlLibrary::Problem() { return Current().problem; }

void CurlLibrary::Simulate(const std::string& fileName) { Current() = Open(fileName); }

}  // namespace sandfin
