/*
 * Creates plans and ids and answers plain questions about a plan: whether it is empty or real,
 * whether it holds private notes, and its points total.
 */
#include "plan/plan.h"

#include <cmath>

#include "support/clock.h"
#include "support/text.h"

namespace tovrika::plan {

Plan newPlan() {
  Plan plan;
  double now = clock::nowMillis();
  plan.updatedAt = now;
  plan.profile.createdAt = now;
  // A new plan writes its goal lines out, empty; only older documents lack the field.
  plan.goalLines.emplace();
  return plan;
}

Text newId(std::string_view prefix) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  Text id(prefix);
  // Six characters, each picked by a random word modulo 36.
  for (int i = 0; i < 6; ++i) id += kDigits[clock::randomWord() % 36];
  auto now = static_cast<long long>(std::llround(clock::nowMillis()));
  // The digit loop below needs a non-negative value.
  if (now < 0) now = -now;
  Text tail;
  do {
    tail.insert(tail.begin(), kDigits[now % 36]);
    now /= 36;
  } while (now > 0);
  // Any clock value of 46656 (36 cubed) or more gives at least four digits; a smaller one keeps
  // all the digits it has.
  id += tail.size() > 4 ? tail.substr(tail.size() - 4) : tail;
  return id;
}

Moment planLineage(const Plan& plan) {
  return plan.profile.createdAt;
}

bool isEmptyPlan(const Plan& plan) {
  // A sample or onboarded plan is never empty, whatever it holds.
  if (plan.isSample || plan.profile.onboardingDone) return false;
  if (!text::trim(plan.profile.name).empty()) return false;
  // Only these four lists count: a plan holding just measures, check-ins or points is still empty.
  if (!plan.goals.empty() || !plan.meDos.empty() || !plan.journal.empty() || !plan.lists.empty())
    return false;
  if (!plan.reflection.empty()) return false;
  // A missing goalLines field counts as no lines.
  if (plan.goalLines) {
    for (const auto& [key, line] : *plan.goalLines) {
      if (!text::trim(line).empty()) return false;
    }
  }
  return true;
}

bool isRealPlan(const Plan& plan) {
  return !plan.isSample && !isEmptyPlan(plan);
}

bool hasPrivateNotes(const Plan& plan) {
  return !plan.journal.empty() || !plan.reflection.empty();
}

bool offersToKeepPrivateNotes(const Plan& onScreen, const Plan& incoming) {
  return !onScreen.isSample && hasPrivateNotes(onScreen) && !hasPrivateNotes(incoming);
}

Plan withoutPrivateNotes(Plan plan) {
  plan.journal.clear();
  plan.reflection.clear();
  return plan;
}

double pointsTotal(const Plan& plan) {
  double total = 0;
  for (const auto& entry : plan.points) total += entry.amount;
  return total;
}

}  // namespace tovrika::plan
