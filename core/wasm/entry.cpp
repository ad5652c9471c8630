// The WebAssembly face of the core: one C function over UTF-8 strings. The page frees the
// answer with free(); no binding layer, because generated glue that evaluates code is
// refused by the page's content-security policy.
#include <cstdlib>
#include <cstring>
#include <string>

#include "api/door.h"

extern "C" char* tovrika_call(const char* method, const char* argsJson) {
  std::string answer = tovrika::api::call(method == nullptr ? "" : method,
                                          argsJson == nullptr ? "" : argsJson);
  char* out = static_cast<char*>(std::malloc(answer.size() + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, answer.c_str(), answer.size() + 1);
  return out;
}
