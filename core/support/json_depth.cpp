/*
 * Reports whether raw JSON text nests brackets deeper than a limit, without parsing it.
 */
#include "support/json_depth.h"

namespace tovrika::json_depth {

bool deeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  // Brackets inside strings are skipped, an escaped quote does not end a string, and a closer at
  // depth 0 is ignored. With limit 2, "[[[" returns true at the third bracket.
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace tovrika::json_depth
