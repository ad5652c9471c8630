import {
  DndContext,
  PointerSensor,
  closestCenter,
  useSensor,
  useSensors,
  type Announcements,
  type DragCancelEvent,
  type DragEndEvent,
  type DragOverEvent,
  type DragStartEvent,
  type Modifier,
  type UniqueIdentifier,
} from '@dnd-kit/core';
import { SortableContext, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { GripVertical } from 'lucide-react';
import {
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type CSSProperties,
  type KeyboardEvent,
  type ReactNode,
} from 'react';
import './controls.css';

/** What the list says. Positions count from 1 over all rows; count is the number of rows. */
export interface SortableWords {
  /** Read with every grip: how to move a row without a pointer. */
  readonly instructions: string;
  /** The name of a row whose item cannot be found. */
  readonly unnamed: string;
  readonly grip: (name: string) => string;
  readonly pickedUp: (name: string, position: number, count: number) => string;
  /** The position is that of the row it is over now. */
  readonly movedOver: (name: string, position: number, count: number) => string;
  readonly droppedOver: (name: string, position: number, count: number) => string;
  /** Let go over no row; the position is where it still is. */
  readonly droppedElsewhere: (name: string, position: number, count: number) => string;
  /** The position is where it was picked up, which is where it stays. */
  readonly cancelled: (name: string, position: number, count: number) => string;
}

/** The words for a list of goals. */
export const goalListWords: SortableWords = {
  instructions:
    'To pick up a goal, press space or enter. Use the up and down arrow keys to move it, then press space or enter again to drop it. Press escape to cancel.',
  unnamed: 'Goal',
  grip: (name) => `Drag to reorder: ${name}`,
  pickedUp: (name, position, count) => `Picked up ${name}. It is number ${position} of ${count}.`,
  movedOver: (name, position, count) => `${name} is now number ${position} of ${count}.`,
  droppedOver: (name, position, count) => `${name} was dropped at number ${position} of ${count}.`,
  droppedElsewhere: (name) => `${name} was dropped.`,
  cancelled: (name) => `Moving was cancelled. ${name} is back where it was.`,
};

/**
 * The keys with the one at `from` taken out and put in at `to`; the keys between shift by
 * one. A position outside the keys leaves the order as it is.
 */
export function moveKey(keys: readonly string[], from: number, to: number): string[] {
  const moved = [...keys];
  if (from < 0 || from >= keys.length || to < 0 || to >= keys.length) return moved;
  const [key] = moved.splice(from, 1);
  if (key !== undefined) moved.splice(to, 0, key);
  return moved;
}

export interface SortableListProps {
  readonly keys: readonly string[];
  /** The list's accessible name. */
  readonly label: string;
  readonly nameOf: (key: string) => string | undefined;
  /** Called with every key in the new order, only when the order changed. */
  readonly onReorder: (keys: string[]) => void;
  /**
   * Draws a row's content. `index` is where the row stands on screen: while a row is carried
   * by keyboard, the rows are drawn in the order a drop would give. `grip` is the row's drag
   * handle, to be placed in the row; only it starts a drag.
   */
  readonly renderRow: (key: string, index: number, grip: ReactNode) => ReactNode;
  /** A divider stands before the row at this position; at or past the end there is none. */
  readonly dividerBefore?: number;
  /** The divider's content. It is not a row: it has no position and cannot be dragged. */
  readonly divider?: ReactNode;
  readonly words?: SortableWords;
  readonly className?: string;
}

interface Lift {
  readonly key: string;
  readonly over: number;
}

// Rows move up and down and never leave the list.
const alongTheList: Modifier = ({ transform, draggingNodeRect, containerNodeRect }) => {
  let y = transform.y;
  if (draggingNodeRect !== null && containerNodeRect !== null) {
    y = Math.min(
      Math.max(y, containerNodeRect.top - draggingNodeRect.top),
      containerNodeRect.bottom - draggingNodeRect.bottom,
    );
  }
  return { ...transform, x: 0, y };
};

// The list speaks for itself, through one live region for the pointer and the keyboard alike.
// The drag library always draws a region and instructions of its own: they stay silent and go
// to a node outside the page, so a screen reader finds one region, not two.
const silent: Announcements = {
  onDragStart: () => undefined,
  onDragOver: () => undefined,
  onDragEnd: () => undefined,
  onDragCancel: () => undefined,
};

/**
 * A vertical list whose rows are put in order by dragging their grip. A pointer drag starts
 * after 6 pixels of movement and drops on the row whose centre is closest. The keyboard works
 * on the focused grip: space or enter picks the row up, the up and down arrows carry it, space
 * or enter drops it, escape puts it back. The keyboard is handled here rather than by the drag
 * library: it needs no layout, so it behaves the same whatever the rows measure.
 */
export function SortableList({
  keys,
  label,
  nameOf,
  onReorder,
  renderRow,
  dividerBefore,
  divider,
  words = goalListWords,
  className,
}: SortableListProps) {
  const instructionsId = useId();
  const [announcement, setAnnouncement] = useState('');
  // The row carried by keyboard. The ref answers the handlers at once, the state draws it.
  const [lift, setLift] = useState<Lift | null>(null);
  const liftRef = useRef<Lift | null>(null);
  const lastOverRef = useRef<UniqueIdentifier | null>(null);
  const grips = useRef(new Map<string, HTMLButtonElement>());
  const refocus = useRef<string | null>(null);

  const [muted] = useState(() => ({
    announcements: silent,
    screenReaderInstructions: { draggable: '' },
    container: document.createElement('div'),
  }));
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 6 } }));

  const count = keys.length;
  const nameFor = (key: UniqueIdentifier): string => nameOf(String(key)) ?? words.unnamed;
  const positionOf = (key: UniqueIdentifier): number => keys.indexOf(String(key));

  function carry(next: Lift | null): void {
    liftRef.current = next;
    setLift(next);
  }

  // A dropped row moves in the page, which takes the focus from its grip: give it back.
  useLayoutEffect(() => {
    const key = refocus.current;
    if (key === null) return;
    refocus.current = null;
    const grip = grips.current.get(key);
    if (grip !== undefined && document.activeElement !== grip) grip.focus();
  }, [keys]);

  function onGripKeyDown(key: string, event: KeyboardEvent<HTMLButtonElement>): void {
    const from = keys.indexOf(key);
    if (from < 0) return;
    const name = nameFor(key);
    const held = liftRef.current;
    const pickOrDrop = event.key === ' ' || event.key === 'Enter';
    if (held?.key !== key) {
      if (!pickOrDrop) return;
      event.preventDefault();
      carry({ key, over: from });
      setAnnouncement(words.pickedUp(name, from + 1, count));
      return;
    }
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      const over = Math.min(count - 1, Math.max(0, held.over + (event.key === 'ArrowUp' ? -1 : 1)));
      if (over !== held.over) {
        carry({ key, over });
        setAnnouncement(words.movedOver(name, over + 1, count));
      }
    } else if (pickOrDrop) {
      carry(null);
      setAnnouncement(words.droppedOver(name, held.over + 1, count));
      if (held.over !== from) {
        refocus.current = key;
        onReorder(moveKey(keys, from, held.over));
      }
    } else if (event.key === 'Escape') {
      carry(null);
      setAnnouncement(words.cancelled(name, from + 1, count));
    } else {
      return;
    }
    // While a row is carried these keys are the list's: no scrolling, no dialog closing.
    event.preventDefault();
    event.stopPropagation();
  }

  // Leaving the grip while carrying a row puts the row back.
  function onGripBlur(key: string): void {
    if (liftRef.current?.key !== key) return;
    const from = keys.indexOf(key);
    carry(null);
    setAnnouncement(words.cancelled(nameFor(key), from + 1, count));
  }

  function onDragStart({ active }: DragStartEvent): void {
    lastOverRef.current = active.id;
    setAnnouncement(words.pickedUp(nameFor(active.id), positionOf(active.id) + 1, count));
  }

  function onDragOver({ active, over }: DragOverEvent): void {
    if (over === null || over.id === lastOverRef.current) return;
    lastOverRef.current = over.id;
    setAnnouncement(words.movedOver(nameFor(active.id), positionOf(over.id) + 1, count));
  }

  function onDragEnd({ active, over }: DragEndEvent): void {
    const name = nameFor(active.id);
    const from = positionOf(active.id);
    const to = over === null ? -1 : positionOf(over.id);
    if (to < 0) {
      setAnnouncement(words.droppedElsewhere(name, from + 1, count));
      return;
    }
    setAnnouncement(words.droppedOver(name, to + 1, count));
    if (to !== from) onReorder(moveKey(keys, from, to));
  }

  function onDragCancel({ active }: DragCancelEvent): void {
    setAnnouncement(words.cancelled(nameFor(active.id), positionOf(active.id) + 1, count));
  }

  const carried = lift !== null && keys.includes(lift.key) ? lift : null;
  const shown = carried === null ? keys : moveKey(keys, keys.indexOf(carried.key), carried.over);
  const withDivider =
    dividerBefore !== undefined && dividerBefore >= 0 && dividerBefore < count
      ? dividerBefore
      : null;
  // While a row is carried by keyboard the rows keep their place in the page, so the focused
  // grip is never moved, and are shown in the order a drop would give.
  const orderOf = (position: number): CSSProperties | undefined =>
    carried === null ? undefined : { order: position };

  const rows: ReactNode[] = [];
  keys.forEach((key, at) => {
    if (at === withDivider) {
      rows.push(
        <li key="divider" className="sortable-divider" style={orderOf(2 * at)}>
          {divider}
        </li>,
      );
    }
    const index = shown.indexOf(key);
    rows.push(
      <SortableRow
        key={key}
        id={key}
        carried={carried?.key === key}
        style={orderOf(2 * index + 1)}
        gripLabel={words.grip(nameFor(key))}
        instructionsId={instructionsId}
        gripRef={(node) => {
          if (node === null) grips.current.delete(key);
          else grips.current.set(key, node);
        }}
        onGripKeyDown={(event) => {
          onGripKeyDown(key, event);
        }}
        onGripBlur={() => {
          onGripBlur(key);
        }}
        render={(grip) => renderRow(key, index, grip)}
      />,
    );
  });

  return (
    <div className={className === undefined ? 'sortable' : `sortable ${className}`}>
      <DndContext
        sensors={sensors}
        collisionDetection={closestCenter}
        modifiers={[alongTheList]}
        accessibility={muted}
        onDragStart={onDragStart}
        onDragOver={onDragOver}
        onDragEnd={onDragEnd}
        onDragCancel={onDragCancel}
      >
        <SortableContext items={keys as string[]} strategy={verticalListSortingStrategy}>
          <ul className="sortable-list" aria-label={label}>
            {rows}
          </ul>
        </SortableContext>
      </DndContext>
      <span id={instructionsId} hidden>
        {words.instructions}
      </span>
      <div className="sr-only" role="status" aria-live="assertive" aria-atomic="true">
        {announcement}
      </div>
    </div>
  );
}

interface SortableRowProps {
  readonly id: string;
  readonly carried: boolean;
  readonly style: CSSProperties | undefined;
  readonly gripLabel: string;
  readonly instructionsId: string;
  readonly gripRef: (node: HTMLButtonElement | null) => void;
  readonly onGripKeyDown: (event: KeyboardEvent<HTMLButtonElement>) => void;
  readonly onGripBlur: () => void;
  readonly render: (grip: ReactNode) => ReactNode;
}

function SortableRow({
  id,
  carried,
  style,
  gripLabel,
  instructionsId,
  gripRef,
  onGripKeyDown,
  onGripBlur,
  render,
}: SortableRowProps) {
  const { listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } =
    useSortable({ id });
  const moved: CSSProperties = { ...style };
  if (transform !== null) moved.transform = `translate3d(0, ${transform.y}px, 0)`;
  if (transition !== undefined) moved.transition = transition;
  const grip = (
    <button
      type="button"
      className="sortable-grip"
      aria-label={gripLabel}
      aria-describedby={instructionsId}
      ref={(node) => {
        setActivatorNodeRef(node);
        gripRef(node);
      }}
      {...listeners}
      onKeyDown={onGripKeyDown}
      onBlur={onGripBlur}
    >
      <GripVertical aria-hidden="true" size={18} />
    </button>
  );
  const state = isDragging || carried ? ' is-carried' : '';
  return (
    <li ref={setNodeRef} className={`sortable-row${state}`} style={moved}>
      {render(grip)}
    </li>
  );
}
