// The WebAssembly face of the core: C functions over UTF-8 strings, the door and the door with
// a long text beside the arguments. The page frees the answer with free(); no binding layer,
// because generated glue that evaluates code is refused by the page's content-security policy.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <string>

#include "api/door.h"

namespace {

char* copiedOut(const std::string& answer) {
  char* out = static_cast<char*>(std::malloc(answer.size() + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, answer.c_str(), answer.size() + 1);
  return out;
}

}  // namespace

extern "C" char* tovrika_call(const char* method, const char* argsJson) {
  return copiedOut(tovrika::api::call(method == nullptr ? "" : method,
                                      argsJson == nullptr ? "" : argsJson));
}

// The argument "text" handed in beside the others, as its bytes and their count.
extern "C" char* tovrika_call_text(const char* method, const char* argsJson, const char* text,
                                   std::size_t textSize) {
  return copiedOut(tovrika::api::callWithText(
      method == nullptr ? "" : method, argsJson == nullptr ? "" : argsJson,
      text == nullptr ? std::string_view() : std::string_view(text, textSize)));
}
