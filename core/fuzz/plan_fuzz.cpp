// Feeds arbitrary bytes to everything that reads outside input: the plan loader and checker
// take them as a plan file, the dispatcher as an action name and its arguments. Any crash,
// sanitizer report or escaped exception is a fault; error answers are fine.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/door.h"
#include "plan/check.h"
#include "plan/records.h"
#include "plan/session.h"
#include "support/json_depth.h"
#include "support/text.h"

namespace {

// A small plan with one record of most kinds, so actions find things to work on.
const char* kSeedPlan = R"({"schema":1,"updatedAt":1,"isSample":false,
 "profile":{"name":"","mission":"","vision":"","onboardingDone":false,"scorecardsSetUp":[],"createdAt":1},
 "settings":{"businessTerms":false,"theme":"system","macCardDismissed":false},
 "goals":[{"id":"g1","scorecardId":"healthy","alsoIn":[],"area":"My Body","name":"Walk","want":"","why":"",
  "startDate":"2025-03-03","endDate":"2025-05-26","rhythm":"daily","rank":1,"state":"active","createdAt":1,
  "helps":["g2"]},
  {"id":"g2","scorecardId":"money","alsoIn":[],"area":"Save","name":"Save","want":"","why":"",
  "startDate":"2025-03-03","endDate":"2025-05-26","rhythm":"weekly","rank":1,"state":"active","createdAt":1}],
 "measures":[{"id":"m1","goalId":"g1","kind":"howOften","role":"do","label":"Days","unit":"days","period":"week","target":5}],
 "checkIns":[{"id":"c1","measureId":"m1","date":"2025-03-04","value":1,"at":1}],
 "actions":[{"id":"a1","goalId":"g1","text":"Walk","kind":"habit","repeat":"weekly","doneDates":[],"done":false,"order":0,"createdAt":1}],
 "meDos":[{"id":"d1","item":"Call","priority":5,"scorecards":[],"goalId":"g1","done":false,"createdAt":1}],
 "journal":[],"lists":[{"id":"l1","name":"L","lines":[],"createdAt":1}],"motivation":[],
 "proposals":[{"id":"p1","kind":"courseCorrection","title":"t","reason":"r","key":"k","goalId":"g2","state":"waiting","createdAt":1,
  "options":[{"id":"o1","label":"x","change":{"type":"batch","changes":[{"type":"moveDate","goalId":"g1","endDate":"2026-01-01"},
   {"type":"batch","changes":[{"type":"setTarget","measureId":"m1","target":3}]}]}},
   {"id":"o2","label":"y","change":{"type":"open","route":"goal.g1"}}]}],
 "points":[],"reflection":{},"assessment":{},"style":{},"personality":{},"reviewsDone":[]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: {
      // A plan file as text, through the door as the page loads one.
      nlohmann::json args = {{"text", std::string(input)}};
      std::string inside = tovrika::api::call(
          "plan.read", args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      // Handed in beside the arguments, the same text reads the same.
      std::string beside = tovrika::api::callWithText("plan.read", "{}", input);
      if (tovrika::text::validUtf8(input) && beside != inside) __builtin_trap();
      break;
    }
    case 1: {
      // The door refuses deeper text before parsing it; the checker is held to the same.
      if (tovrika::json_depth::deeperThan(input)) break;
      auto value = nlohmann::json::parse(input, nullptr, false);
      if (!value.is_discarded() && !tovrika::plan::checkPlan(value)) {
        // Whatever the checker accepts, the core writes back so that the checker accepts it
        // again: a plan saved and read once more must never be refused.
        auto written =
            tovrika::plan::toJson(tovrika::plan::planFromJson(tovrika::plan::upgradePlan(value)));
        if (tovrika::plan::checkPlan(written)) __builtin_trap();
      }
      break;
    }
    default: {
      // "name" NUL "arguments": any action, any arguments, on a plan with things in it.
      tovrika::plan::putSessionPlan(tovrika::plan::planFromJson(nlohmann::json::parse(kSeedPlan)));
      auto split = input.find('\0');
      std::string name(input.substr(0, split));
      std::string args =
          split == std::string_view::npos ? "{}" : std::string(input.substr(split + 1));
      nlohmann::json request = {{"name", name}};
      auto parsed = nlohmann::json::parse(args, nullptr, false);
      request["args"] = parsed.is_discarded() ? nlohmann::json(args) : parsed;
      tovrika::api::call("plan.dispatch",
                         request.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      break;
    }
  }
  return 0;
}
