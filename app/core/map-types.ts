// The strategy map as the core draws it, in one answer, and the curves between its boxes.
import type { GoalConnections } from './goal-actions-types';
import type { LevelName } from './scoring-types';
import type { ScorecardId } from './plan-types';

export interface MapLayer {
  readonly scorecardId: ScorecardId;
  // The scorecard's name as the person set it.
  readonly name: string;
  readonly words: string;
  // The goals drawn in this layer, by rank.
  readonly goals: readonly string[];
  // "Add a goal to {name}", and "No goal in {name} yet" where no goal can be added.
  readonly add: string;
  readonly none: string;
}

// The side panel of a picked goal: the goal page's connections, and where the goal lives
// ("{scorecard name}, {area}. ").
export interface MapPanel extends GoalConnections {
  readonly lead: string;
}

export interface MapNode {
  readonly id: string;
  readonly name: string;
  readonly scorecardId: ScorecardId;
  readonly area: string | null;
  readonly face: LevelName | 'none';
  readonly score: number | null;
  readonly scoreText: string;
  // Said after the name to screen readers: ", {score text}" and the group-plan link.
  readonly spoken: string;
  readonly supports: {
    readonly weName: string;
    readonly goalName: string;
    // "{group name}: {goal name}"
    readonly text: string;
  } | null;
  // Active goals only, both ways.
  readonly helps: readonly string[];
  readonly helpedBy: readonly string[];
  readonly panel: MapPanel;
}

export interface MapLink {
  readonly from: string;
  readonly to: string;
}

export interface MapPageAnswer {
  // No active goal: the page shows its empty tile instead of the board.
  readonly empty: boolean;
  // The trimmed mission, or (set false) the line inviting one.
  readonly mission: { readonly set: boolean; readonly text: string };
  // The four layers from the result at the top to the foundation.
  readonly layers: readonly MapLayer[];
  // Every active goal, layer by layer from the top.
  readonly nodes: readonly MapNode[];
  readonly links: readonly MapLink[];
}

// A node's box measured relative to the board.
export interface MapBox {
  readonly id: string;
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly height: number;
}

export interface MapPoint {
  readonly x: number;
  readonly y: number;
}

export interface MapArrow {
  readonly from: string;
  readonly to: string;
  readonly direction: 'up' | 'down' | 'side';
  readonly start: MapPoint;
  readonly control1: MapPoint;
  readonly control2: MapPoint;
  readonly end: MapPoint;
  // The same cubic curve as an SVG path.
  readonly d: string;
}

export interface MapMethods {
  'views.mapPage': { args: Record<string, never>; result: MapPageAnswer };
  // One curve per link whose two boxes were measured; other links are left out.
  'map.arrows': {
    args: { boxes: readonly MapBox[]; links: readonly MapLink[] };
    result: readonly MapArrow[];
  };
}
