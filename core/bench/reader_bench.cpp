#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "goals/reader/amounts.h"
#include "goals/reader/reader.h"
#include "goals/reader/wording.h"
#include "plan/dates.h"

namespace {

// The reader's own test corpus: varied sentences of every kind a person writes.
const std::vector<std::string>& corpus() {
  static const std::vector<std::string> lines = [] {
    std::string path = __FILE__;
    path = path.substr(0, path.rfind('/')) + "/../tests/fixtures/reader-corpus.txt";
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("#", 0) != 0) out.push_back(line);
    }
    return out;
  }();
  return lines;
}

// The goal builder reads on every keystroke, so the figure that matters is one sentence:
// the median over the corpus, each sentence timed on its own after a first warm reading.
void BM_ReadSentence(benchmark::State& state) {
  tovrika::dates::setTodayOverride("2025-03-04");
  const auto& sentences = corpus();
  for (const auto& s : sentences) benchmark::DoNotOptimize(tovrika::goals::reader::readSentence(s));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tovrika::goals::reader::readSentence(sentences[i]));
    i = (i + 1) % sentences.size();
  }
  std::vector<double> micros;
  for (const auto& s : sentences) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(tovrika::goals::reader::readSentence(s));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2),
                   micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ReadSentence)->Unit(benchmark::kMicrosecond);

// The parts of one reading, to see where its time goes.
void BM_ReaderParts(benchmark::State& state) {
  const auto& sentences = corpus();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string cleaned = tovrika::goals::reader::cleanSentence(sentences[i]);
    const std::string text = tovrika::goals::reader::normalise(cleaned);
    switch (state.range(0)) {
      case 0:
        break;
      case 1:
        benchmark::DoNotOptimize(tovrika::goals::reader::topicTags(cleaned));
        break;
      case 2:
        benchmark::DoNotOptimize(tovrika::goals::reader::measureGuess(text));
        break;
      case 3:
        benchmark::DoNotOptimize(tovrika::goals::reader::weeksFromDates(text, "2025-03-04"));
        break;
      default:
        benchmark::DoNotOptimize(tovrika::goals::reader::goalName(cleaned));
        break;
    }
    i = (i + 1) % sentences.size();
  }
}
BENCHMARK(BM_ReaderParts)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Topic tags of a long text, read to its end: the whole corpus as one text of about
// 10,000 characters, as a goal's want pasted from elsewhere might be.
void BM_TopicTagsOfALongText(benchmark::State& state) {
  std::string text;
  for (const auto& s : corpus()) text += s + ". ";
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::goals::reader::topicTags(text));
  state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TopicTagsOfALongText)->Unit(benchmark::kMicrosecond);

}  // namespace
