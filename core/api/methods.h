/*
 * Declares the registration entry points the method table is assembled from. Each domain defines
 * one function that adds its named handlers to a Registry and reports a Status, and
 * registerAllMethods calls them in turn. A domain declared here but left out of the list in
 * methods.cpp never has its methods added.
 */
#pragma once

#include "api/registry.h"

namespace tovrika::api {

// One registration function per domain; each adds its methods to the table.
Status registerCoreMethods(Registry& registry);
Status registerDateMethods(Registry& registry);
Status registerCheckMethods(Registry& registry);
// Adds the plan.* names and scorecards.effective.
Status registerPlanMethods(Registry& registry);
Status registerGoalMethods(Registry& registry);
// Adds the eight scoring.* level, kind, feeling and target names.
Status registerLevelMethods(Registry& registry);
Status registerWeekScoreMethods(Registry& registry);
Status registerScoreViewMethods(Registry& registry);
// Adds the five scoring.* pace names.
Status registerPaceMethods(Registry& registry);
Status registerWordMethods(Registry& registry);
// Adds scoring.pointsTotal and scoring.latestPoints.
Status registerPointsMethods(Registry& registry);
Status registerDueMethods(Registry& registry);
Status registerHomeMethods(Registry& registry);
Status registerQuickAmountMethods(Registry& registry);
Status registerReaderMethods(Registry& registry);
Status registerViewMethods(Registry& registry);
Status registerKnowMeMethods(Registry& registry);
Status registerStartMethods(Registry& registry);
Status registerHubMethods(Registry& registry);
Status registerBuilderMethods(Registry& registry);
Status registerGoalPageMethods(Registry& registry);
// Adds goalActions.form, goalActions.check and links.normalise.
Status registerMeActionMethods(Registry& registry);
Status registerMeasureDialogMethods(Registry& registry);
Status registerScorecardPageMethods(Registry& registry);
Status registerPlansPageMethods(Registry& registry);
// Adds views.mapPage and map.arrows.
Status registerMapMethods(Registry& registry);
Status registerGuidanceMethods(Registry& registry);
Status registerApprovalsMethods(Registry& registry);
Status registerMeDoMethods(Registry& registry);
// Adds views.meDosPage only.
Status registerMeDosPageMethods(Registry& registry);
Status registerFileMethods(Registry& registry);
Status registerSettingsPageMethods(Registry& registry);

// The whole table, built once. Fails when any name is registered twice.
Status registerAllMethods(Registry& registry);

}  // namespace tovrika::api
