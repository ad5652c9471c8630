// tovrika-cli METHOD: reads the arguments as JSON on standard input (nothing means {}) and
// prints the core's answer. Exits 1 when the answer is an error, 2 on wrong usage.
#include <iostream>
#include <iterator>
#include <string>

#include "api/door.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: echo '{...}' | tovrika-cli METHOD\n";
    return 2;
  }
  std::string args((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  if (args.find_first_not_of(" \t\r\n") == std::string::npos) args.clear();
  std::string answer = tovrika::api::call(argv[1], args);
  std::cout << answer << "\n";
  return answer.rfind("{\"ok\":true", 0) == 0 ? 0 : 1;
}
