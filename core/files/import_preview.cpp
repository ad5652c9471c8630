/*
 * Builds the record a page shows before an import replaces the plan on screen. It holds a title
 * naming the file, three facts about the file's plan, the fixed button and toast texts, and an
 * offer to keep the journal and private answers when there is one. lastChangeWords turns the
 * file's stamp into a long date or one of two fixed phrases, and previewFact gives each fact a
 * label and a value.
 */
#include "files/import_preview.h"

#include <cstdint>
#include <string>

#include "plan/dates.h"
#include "plan/plan.h"
#include "support/text.h"

namespace tovrika::files {
namespace {

// Only a stamp above zero is read as a date; zero or below falls to one of the two phrases under
// it.
std::string lastChangeWords(const plan::Plan& plan) {
  if (plan.updatedAt > 0) {
    return dates::longDate(dates::dateOfMillis(static_cast<std::int64_t>(plan.updatedAt)));
  }
  // The example plan is never stamped; its 0 is not a missing record.
  if (plan.isSample && plan.updatedAt == 0) return "The example plan";
  return "Not recorded";
}

plan::Json previewFact(const char* label, std::string value) {
  return {{"label", label}, {"value", std::move(value)}};
}

}  // namespace

plan::Json importPreview(const plan::Plan& fromFile, std::string_view fileName,
                         const plan::Plan& onScreen) {
  std::string name = text::trim(fromFile.profile.name);
  if (name.empty()) name = "No name yet";
  // Stays null unless offersToKeepPrivateNotes agrees, so the page can tell no offer from an empty
  // one.
  plan::Json keepNotes = nullptr;
  if (plan::offersToKeepPrivateNotes(onScreen, fromFile)) {
    keepNotes = {
        {"label", "Keep the journal and private answers I have here"},
        {"hintKept",
         "This file has no journal and no private answers, as a Mac copy saved without them "
         "does. Yours stay as they are."},
        {"hintRemoved",
         "This file has no journal and no private answers. Replacing will remove the ones you "
         "have here."},
    };
  }
  return {
      {"title", std::string(fileName) + " holds this plan"},
      {"facts",
       {previewFact("Name", std::move(name)),
        previewFact("Goals", std::to_string(fromFile.goals.size())),
        previewFact("Last change", lastChangeWords(fromFile))}},
      {"line",
       "Replacing puts this plan in place of the one you have now. To keep the current one, "
       "export everything first."},
      {"keepNotes", std::move(keepNotes)},
      {"replace", {{"label", "Replace my plan"}, {"again", "Tap again to replace"}}},
      {"cancel", "Cancel"},
      {"replacedToast", "Plan replaced"},
  };
}

}  // namespace tovrika::files
