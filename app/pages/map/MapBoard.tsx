// The board: the mission on top, then the four layers with their goals, and the arrows over
// them. It keeps which goal is picked; the links themselves live in the plan.
import { useCallback, useMemo, useRef, useState, type ReactNode } from 'react';
import { useNarrow } from '../../components';
import type { MapLayer, MapNode, MapPageAnswer } from '../../core';
import type { ScorecardId } from '../../core/plan-types';
import { Term } from '../../glossary';
import { MapArrows } from './MapArrows';
import { MapNodeButton, type NodeMark } from './MapNodeButton';
import { MapPanel } from './MapPanel';
import { useArrows } from './useArrows';

export interface MapBoardProps {
  // The active goals, the layers' names and words, each goal's face and the mission.
  readonly answer: MapPageAnswer;
  // Shown above the mission; the glossary's word for it unless another is given.
  readonly missionWord?: ReactNode;
  readonly onToggleHelp?: (goalId: string, helps: readonly string[]) => void;
  readonly onAddGoal?: (scorecardId: ScorecardId) => void;
  readonly onOpenGoal?: (goalId: string) => void;
}

function markOf(node: MapNode, selected: MapNode | undefined): NodeMark {
  if (selected === undefined) return null;
  if (node.id === selected.id) return 'selected';
  if (selected.helps.includes(node.id) || selected.helpedBy.includes(node.id)) return 'linked';
  return 'dimmed';
}

function EmptyLayer({
  layer,
  onAddGoal,
}: {
  readonly layer: MapLayer;
  readonly onAddGoal: MapBoardProps['onAddGoal'];
}) {
  if (onAddGoal === undefined) return <p className="muted map-layer-empty">{layer.none}</p>;
  return (
    <button
      type="button"
      className="btn btn-quiet map-layer-add"
      onClick={() => {
        onAddGoal(layer.scorecardId);
      }}
    >
      {layer.add}
    </button>
  );
}

export function MapBoard({
  answer,
  missionWord,
  onToggleHelp,
  onAddGoal,
  onOpenGoal,
}: MapBoardProps) {
  const narrow = useNarrow();
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const boardRef = useRef<HTMLDivElement>(null);
  const nodeRefs = useRef(new Map<string, HTMLElement>());
  const nodes = useMemo(() => new Map(answer.nodes.map((node) => [node.id, node])), [answer]);
  // A goal that left the map (made Later, removed) is no longer picked.
  const selected = selectedId === null ? undefined : nodes.get(selectedId);
  const picked = selected?.id ?? null;
  const drawn = useArrows(boardRef, nodeRefs, answer.links, [answer, picked, narrow]);

  const nodeRef = useCallback(
    (id: string) => (element: HTMLButtonElement | null) => {
      if (element === null) nodeRefs.current.delete(id);
      else nodeRefs.current.set(id, element);
    },
    [],
  );

  const pick = (id: string) => {
    setSelectedId((current) => (current === id ? null : id));
  };
  const close = () => {
    if (picked !== null) nodeRefs.current.get(picked)?.focus();
    setSelectedId(null);
  };
  const panel =
    selected === undefined ? null : (
      <MapPanel
        node={selected}
        nodes={nodes}
        onClose={close}
        onPick={(id) => {
          setSelectedId(id);
        }}
        {...(onToggleHelp === undefined ? {} : { onToggleHelp })}
        {...(onOpenGoal === undefined ? {} : { onOpenGoal })}
      />
    );

  return (
    <div className={panel !== null && !narrow ? 'map-area has-panel' : 'map-area'}>
      <div className={picked === null ? 'map-board' : 'map-board has-pick'} ref={boardRef}>
        <MapArrows drawn={drawn} selected={picked} />
        <div className="map-mission">
          <div className="map-mission-word">{missionWord ?? <Term term="mission" explain />}</div>
          <p className={answer.mission.set ? 'map-mission-text' : 'map-mission-text muted'}>
            {answer.mission.text}
          </p>
        </div>
        {answer.layers.map((layer) => (
          <div key={layer.scorecardId} className="map-layer-block">
            <section
              className="map-layer"
              aria-label={`${layer.name}: ${layer.words}`}
              style={{ ['--layer-sc' as string]: `var(--sc-${layer.scorecardId})` }}
            >
              <div className="map-layer-head">
                <h2 className="map-layer-name">{layer.name}</h2>
                <p className="map-layer-words">{layer.words}</p>
              </div>
              <div className="map-nodes">
                {layer.goals.length === 0 ? (
                  <EmptyLayer layer={layer} onAddGoal={onAddGoal} />
                ) : (
                  layer.goals.flatMap((id) => {
                    const node = nodes.get(id);
                    return node === undefined
                      ? []
                      : [
                          <MapNodeButton
                            key={id}
                            node={node}
                            mark={markOf(node, selected)}
                            buttonRef={nodeRef(id)}
                            onPick={() => {
                              pick(id);
                            }}
                          />,
                        ];
                  })
                )}
              </div>
            </section>
            {narrow && selected?.scorecardId === layer.scorecardId && panel}
          </div>
        ))}
      </div>
      {!narrow && panel}
    </div>
  );
}
