// A goal on the map: its face, its name and, for screen readers, its score and group-plan link.
import type { Ref } from 'react';
import { GroupMark } from '../../components';
import type { MapNode } from '../../core';
import { Face } from '../../scoring';
import { scorecardChipStyle } from '../goal/connections/ScorecardGoalChip';

export type NodeMark = 'selected' | 'linked' | 'dimmed' | null;

export function MapNodeButton({
  node,
  mark,
  onPick,
  buttonRef,
}: {
  readonly node: MapNode;
  readonly mark: NodeMark;
  readonly onPick: () => void;
  readonly buttonRef: Ref<HTMLButtonElement>;
}) {
  return (
    <button
      ref={buttonRef}
      type="button"
      className={mark === null ? 'map-node' : `map-node is-${mark}`}
      aria-pressed={mark === 'selected'}
      // One name, as written: the flex layout would otherwise split it around the comma.
      aria-label={`${node.name}${node.spoken}`}
      style={scorecardChipStyle(node.scorecardId)}
      data-goal={node.id}
      onClick={onPick}
    >
      <Face level={node.face} size={26} title="" />
      <span className="map-node-name">{node.name}</span>
      {node.supports !== null && <GroupMark size={16} />}
    </button>
  );
}
