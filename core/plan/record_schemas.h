/*
 * Gives every record type its table of stored fields, which json_fields.h folds over to write,
 * read and recognise keys. Each stored name is the member's own name, turned into text by
 * TOVRIKA_F, so renaming a member renames its stored key. A key that no table names is kept in the
 * record's `extra` rather than read into a member. A member left out of its table is neither
 * written nor read.
 */
#pragma once

// The stored name of every field of every record, in one table per record.

#include "plan/json_fields.h"

namespace tovrika::plan {
namespace fields {

// Stringizes the member, so a stored name can never differ from the member's spelling; a document
// holding a key under any other spelling gets it back only in `extra`.
#define TOVRIKA_F(T, name) field(#name, &T::name)

// createdAt is the plan's lineage, which newPlan sets and planLineage reads; onboardingDone and
// name feed isEmptyPlan.
template <>
struct Schema<Profile> {
  static auto all() {
    using T = Profile;
    return std::make_tuple(TOVRIKA_F(T, name), TOVRIKA_F(T, mission), TOVRIKA_F(T, vision),
                           TOVRIKA_F(T, onboardingDone), TOVRIKA_F(T, scorecardsSetUp),
                           TOVRIKA_F(T, createdAt), TOVRIKA_F(T, photo));
  }
};

// Keys beyond these three are carried in the settings record's `extra`.
template <>
struct Schema<Settings> {
  static auto all() {
    using T = Settings;
    return std::make_tuple(TOVRIKA_F(T, businessTerms), TOVRIKA_F(T, theme),
                           TOVRIKA_F(T, macCardDismissed));
  }
};

// Each value of the plan's optional scorecards map is written by this table, under its map key.
template <>
struct Schema<ScorecardSetup> {
  static auto all() {
    using T = ScorecardSetup;
    return std::make_tuple(TOVRIKA_F(T, name), TOVRIKA_F(T, question), TOVRIKA_F(T, areas),
                           TOVRIKA_F(T, hue));
  }
};

template <>
struct Schema<GoalSupports> {
  static auto all() {
    using T = GoalSupports;
    return std::make_tuple(TOVRIKA_F(T, weId), TOVRIKA_F(T, goalId), TOVRIKA_F(T, weName),
                           TOVRIKA_F(T, goalName));
  }
};

// Goal shares many names with GoalDraft but has its own table, with id, dates and state where the
// draft has weeks, measures and firstAction.
template <>
struct Schema<Goal> {
  static auto all() {
    using T = Goal;
    return std::make_tuple(
        TOVRIKA_F(T, id), TOVRIKA_F(T, scorecardId), TOVRIKA_F(T, alsoIn), TOVRIKA_F(T, area),
        TOVRIKA_F(T, name), TOVRIKA_F(T, want), TOVRIKA_F(T, why), TOVRIKA_F(T, startDate),
        TOVRIKA_F(T, endDate), TOVRIKA_F(T, rhythm), TOVRIKA_F(T, rank), TOVRIKA_F(T, state),
        TOVRIKA_F(T, libraryId), TOVRIKA_F(T, communityId), TOVRIKA_F(T, helps),
        TOVRIKA_F(T, supports), TOVRIKA_F(T, createdAt));
  }
};

template <>
struct Schema<DraftMeasure> {
  static auto all() {
    using T = DraftMeasure;
    return std::make_tuple(TOVRIKA_F(T, kind), TOVRIKA_F(T, role), TOVRIKA_F(T, label),
                           TOVRIKA_F(T, unit), TOVRIKA_F(T, period), TOVRIKA_F(T, target),
                           TOVRIKA_F(T, start));
  }
};

// The id and goalId come first, then DraftMeasure's whole table, so a field added to DraftMeasure
// becomes known to Measure too; those member pointers are applied to Measure records.
template <>
struct Schema<Measure> {
  static auto all() {
    using T = Measure;
    return std::tuple_cat(std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, goalId)),
                          Schema<DraftMeasure>::all());
  }
};

// Check-ins make up the plan's checkIns list, which PlanEdit compares item by item with == so it
// sends only the changed stretch.
template <>
struct Schema<CheckIn> {
  static auto all() {
    using T = CheckIn;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, measureId), TOVRIKA_F(T, date),
                           TOVRIKA_F(T, value), TOVRIKA_F(T, note), TOVRIKA_F(T, at));
  }
};

// These records are stored under the plan's `actions` key, not under a name taken from the type.
template <>
struct Schema<MeAction> {
  static auto all() {
    using T = MeAction;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, goalId), TOVRIKA_F(T, text),
                           TOVRIKA_F(T, kind), TOVRIKA_F(T, repeat), TOVRIKA_F(T, dueDate),
                           TOVRIKA_F(T, link), TOVRIKA_F(T, note), TOVRIKA_F(T, doneDates),
                           TOVRIKA_F(T, done), TOVRIKA_F(T, order), TOVRIKA_F(T, createdAt));
  }
};

template <>
struct Schema<MeDo> {
  static auto all() {
    using T = MeDo;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, item), TOVRIKA_F(T, description),
                           TOVRIKA_F(T, start), TOVRIKA_F(T, due), TOVRIKA_F(T, priority),
                           TOVRIKA_F(T, scorecards), TOVRIKA_F(T, goalId),
                           TOVRIKA_F(T, motivation), TOVRIKA_F(T, ifNot), TOVRIKA_F(T, done),
                           TOVRIKA_F(T, doneAt), TOVRIKA_F(T, createdAt));
  }
};

// Entries of the plan's journal, which withoutPrivateNotes clears and hasPrivateNotes checks.
template <>
struct Schema<JournalEntry> {
  static auto all() {
    using T = JournalEntry;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, date), TOVRIKA_F(T, text),
                           TOVRIKA_F(T, goalId), TOVRIKA_F(T, link), TOVRIKA_F(T, mood),
                           TOVRIKA_F(T, createdAt), TOVRIKA_F(T, editedAt));
  }
};

// ListLine records have only these three names; any other key a line holds stays in its `extra`.
template <>
struct Schema<ListLine> {
  static auto all() {
    using T = ListLine;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, text), TOVRIKA_F(T, done));
  }
};

template <>
struct Schema<PlanList> {
  static auto all() {
    using T = PlanList;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, name), TOVRIKA_F(T, lines),
                           TOVRIKA_F(T, createdAt));
  }
};

// Stored at the plan's top level under `motivation`; MeDo and Change also have a motivation
// member, but each table is separate, so the shared name never clashes.
template <>
struct Schema<Keepsake> {
  static auto all() {
    using T = Keepsake;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, kind), TOVRIKA_F(T, text),
                           TOVRIKA_F(T, link), TOVRIKA_F(T, createdAt));
  }
};

template <>
struct Schema<GoalDraft> {
  static auto all() {
    using T = GoalDraft;
    return std::make_tuple(TOVRIKA_F(T, scorecardId), TOVRIKA_F(T, alsoIn), TOVRIKA_F(T, area),
                           TOVRIKA_F(T, name), TOVRIKA_F(T, want), TOVRIKA_F(T, why),
                           TOVRIKA_F(T, weeks), TOVRIKA_F(T, rhythm), TOVRIKA_F(T, measures),
                           TOVRIKA_F(T, firstAction), TOVRIKA_F(T, libraryId),
                           TOVRIKA_F(T, communityId));
  }
};

// One table covers every member a change may carry; keys a given change leaves out keep their
// defaults when read, and absent optionals are not written.
template <>
struct Schema<Change> {
  static auto all() {
    using T = Change;
    return std::make_tuple(TOVRIKA_F(T, type), TOVRIKA_F(T, goalId), TOVRIKA_F(T, text),
                           TOVRIKA_F(T, kind), TOVRIKA_F(T, repeat), TOVRIKA_F(T, endDate),
                           TOVRIKA_F(T, measureId), TOVRIKA_F(T, target), TOVRIKA_F(T, draft),
                           TOVRIKA_F(T, item), TOVRIKA_F(T, scorecards), TOVRIKA_F(T, priority),
                           TOVRIKA_F(T, motivation), TOVRIKA_F(T, changes), TOVRIKA_F(T, route));
  }
};

template <>
struct Schema<ProposalOption> {
  static auto all() {
    using T = ProposalOption;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, label), TOVRIKA_F(T, change));
  }
};

template <>
struct Schema<Partial> {
  static auto all() {
    using T = Partial;
    return std::make_tuple(TOVRIKA_F(T, added), TOVRIKA_F(T, of));
  }
};

template <>
struct Schema<Proposal> {
  static auto all() {
    using T = Proposal;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, kind), TOVRIKA_F(T, title),
                           TOVRIKA_F(T, reason), TOVRIKA_F(T, key), TOVRIKA_F(T, goalId),
                           TOVRIKA_F(T, scorecardId), TOVRIKA_F(T, state),
                           TOVRIKA_F(T, createdAt), TOVRIKA_F(T, decidedAt),
                           TOVRIKA_F(T, chosenOptionId), TOVRIKA_F(T, partial),
                           TOVRIKA_F(T, options));
  }
};

// pointsTotal sums each entry's amount across the plan's points list.
template <>
struct Schema<PointsEntry> {
  static auto all() {
    using T = PointsEntry;
    return std::make_tuple(TOVRIKA_F(T, id), TOVRIKA_F(T, reason), TOVRIKA_F(T, amount),
                           TOVRIKA_F(T, at));
  }
};

// The top-level names of the plan's JSON: recordJson writes them, and writtenField and
// addWrittenNames look single names up here. A key not listed is kept in Plan::extra and is still
// written wherever no known field holds its name.
template <>
struct Schema<Plan> {
  static auto all() {
    using T = Plan;
    return std::make_tuple(
        TOVRIKA_F(T, schema), TOVRIKA_F(T, updatedAt), TOVRIKA_F(T, profile),
        TOVRIKA_F(T, settings), TOVRIKA_F(T, scorecards), TOVRIKA_F(T, goals),
        TOVRIKA_F(T, measures), TOVRIKA_F(T, checkIns), TOVRIKA_F(T, actions),
        TOVRIKA_F(T, meDos), TOVRIKA_F(T, journal), TOVRIKA_F(T, lists),
        TOVRIKA_F(T, motivation), TOVRIKA_F(T, proposals), TOVRIKA_F(T, points),
        TOVRIKA_F(T, reflection), TOVRIKA_F(T, goalLines), TOVRIKA_F(T, assessment),
        TOVRIKA_F(T, style), TOVRIKA_F(T, personality), TOVRIKA_F(T, reviewsDone),
        TOVRIKA_F(T, isSample));
  }
};

#undef TOVRIKA_F

}  // namespace fields

}  // namespace tovrika::plan
