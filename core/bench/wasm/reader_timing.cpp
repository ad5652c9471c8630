// The time to read one goal sentence in the WebAssembly build, where the page reads it on
// every keystroke: each sentence of the reader's corpus is timed on its own (best of a few
// runs, after a first warm reading) and the median is printed. Google Benchmark is not built
// for WebAssembly, so this is a plain program run under Node.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "goals/reader/reader.h"
#include "plan/dates.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: reader-timing CORPUS\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::vector<std::string> sentences;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) != 0) sentences.push_back(line);
  }
  if (sentences.empty()) {
    std::fprintf(stderr, "no sentences in %s\n", argv[1]);
    return 1;
  }
  tovrika::dates::setTodayOverride("2025-03-04");
  std::size_t keep = 0;
  for (const auto& s : sentences) keep += tovrika::goals::reader::readSentence(s).name.size();
  std::vector<double> micros;
  double slowest = 0;
  std::string slowestSentence;
  for (const auto& s : sentences) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
      auto start = std::chrono::steady_clock::now();
      keep += tovrika::goals::reader::readSentence(s).measures.size();
      best = std::min(
          best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
    }
    micros.push_back(best);
    if (best > slowest) {
      slowest = best;
      slowestSentence = s;
    }
  }
  std::sort(micros.begin(), micros.end());
  std::printf("readSentence (WebAssembly): median %.0f us over %zu sentences%s\n",
              micros[micros.size() / 2], micros.size(), keep ? "" : " ");
  std::printf("  slowest %.0f us: \"%.60s\"\n", slowest, slowestSentence.c_str());
  return 0;
}
