// The arrows between the nodes as drawn: the board measures every node's box relative to
// itself and asks the core for the curves in one call, again whenever the board changes size
// or what it draws changes.
import { useLayoutEffect, useState, type RefObject } from 'react';
import { call } from '../../core';
import type { MapArrow, MapBox, MapLink } from '../../core';

export interface DrawnArrows {
  readonly arrows: readonly MapArrow[];
  readonly width: number;
  readonly height: number;
}

const noArrows: DrawnArrows = { arrows: [], width: 0, height: 0 };

function sameDrawing(a: DrawnArrows, b: DrawnArrows): boolean {
  if (a.width !== b.width || a.height !== b.height || a.arrows.length !== b.arrows.length) {
    return false;
  }
  return a.arrows.every((arrow, i) => {
    const other = b.arrows[i];
    return arrow.d === other?.d && arrow.from === other.from;
  });
}

// Each node's box relative to the board, and the curves the core draws between them.
function measureArrows(
  board: HTMLElement,
  nodes: ReadonlyMap<string, HTMLElement>,
  links: readonly MapLink[],
): DrawnArrows {
  const origin = board.getBoundingClientRect();
  const boxes: MapBox[] = [];
  for (const [id, element] of nodes) {
    if (!element.isConnected) continue;
    const box = element.getBoundingClientRect();
    boxes.push({
      id,
      left: box.left - origin.left,
      top: box.top - origin.top,
      width: box.width,
      height: box.height,
    });
  }
  const answer = call('map.arrows', { boxes, links });
  // A curve the core will not draw is left out; the board itself still works.
  return { arrows: answer.ok ? answer.value : [], width: origin.width, height: origin.height };
}

export function useArrows(
  board: RefObject<HTMLElement | null>,
  nodes: RefObject<ReadonlyMap<string, HTMLElement>>,
  links: readonly MapLink[],
  // Anything that can move a node: the answer, the selection, the arrangement.
  layoutKey: readonly unknown[],
): DrawnArrows {
  const [drawn, setDrawn] = useState<DrawnArrows>(noArrows);
  useLayoutEffect(() => {
    const element = board.current;
    if (element === null) return;
    const redraw = () => {
      const next = measureArrows(element, nodes.current, links);
      setDrawn((previous) => (sameDrawing(previous, next) ? previous : next));
    };
    redraw();
    if (typeof ResizeObserver === 'undefined') return;
    // A node can change size on its own (its font arriving, its name wrapping).
    const observer = new ResizeObserver(redraw);
    observer.observe(element);
    for (const node of nodes.current.values()) observer.observe(node);
    return () => {
      observer.disconnect();
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the key lists what moves nodes
  }, [board, nodes, links, ...layoutKey]);
  return drawn;
}
