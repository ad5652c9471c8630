/*
 * Assembles the whole page answer. It builds the model and names once, then fills exactly one of
 * the week board, the list or the empty state, according to args.show and whether the plan has any
 * Me Do. A show other than "done" or "week" falls to the to-do list. Chips, tab labels and the
 * done toast are added alongside.
 */
#include "views/medos/me_dos_page.h"

#include "plan/point_awards.h"
#include "scoring/words.h"
#include "views/medos/me_dos_lists.h"
#include "views/medos/me_dos_model.h"
#include "views/medos/me_dos_week.h"

namespace tovrika::views::medos {
namespace {

using Json = nlohmann::json;

// The Me Dos the chips count: the done list on the done tab, else the open ones.
std::vector<const plan::MeDo*> chipPool(const MeDosModel& model, const std::string& show) {
  // The done tab counts done Me Dos. The week and to-do tabs both count the open ones.
  if (show == "done") return model.done;
  std::vector<const plan::MeDo*> pool;
  pool.reserve(model.ranked.size());
  for (const auto& entry : model.ranked) pool.push_back(&entry.meDo);
  return pool;
}

}  // namespace

Json meDosPageJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                   const MeDosPageArgs& args) {
  const std::string& today = cache.today();
  const MeDosModel model = meDosModel(cache, plan);
  const MeDoNames names = meDoNames(plan);
  const bool hasAny = !plan.meDos.empty();
  const bool week = args.show == "week";

  // Week: the board, or the empty state when the board is null. Without any Me Do, the to-do and
  // done tabs both get the empty state. Otherwise the done list or the to-do list with its
  // lingering rows.
  Json list = nullptr, board = nullptr, emptyState = nullptr;
  if (week) {
    board = weekBoardJson(model, plan, names, args.filter, today);
    if (board.is_null()) emptyState = emptyStateJson();
  } else if (!hasAny) {
    emptyState = emptyStateJson();
  } else if (args.show == "done") {
    list = doneListJson(model, names, args.filter, today);
  } else {
    list = toDoListJson(model, toDoRows(model, plan, args.filter, args.lingering), names,
                        args.filter, today);
  }

  // Chips hide when the plan has no Me Do, except on the week tab when some active goal has a
  // habit or a dated action. The tab labels count every open and done Me Do, unfiltered, as in "To
  // do 3".
  const bool chipsShown = hasAny || (week && hasWeekActions(plan));
  return {{"title", "Me Dos"},
          {"intro",
           "To-dos with a reason. Each one knows why it matters and which side of your life it "
           "serves."},
          {"addLabel", "Add a Me Do"},
          {"hasAny", hasAny},
          {"showLabels",
           {{"todo", "To do " + std::to_string(model.ranked.size())},
            {"done", "Done " + std::to_string(model.done.size())},
            {"week", "This week"}}},
          {"chips", chipsShown ? chipsJson(chipPool(model, args.show), names) : Json(nullptr)},
          {"list", std::move(list)},
          {"week", std::move(board)},
          {"emptyState", std::move(emptyState)},
          {"doneToast", "Done. " + scoring::countWords(plan::kMeDoDonePoints, "point")}};
}

}  // namespace tovrika::views::medos
