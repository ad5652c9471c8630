// The control that takes one check-in's value, in the way that suits the measure's kind.
import { useEffect, useRef, type SyntheticEvent } from 'react';
import { FacePicker, Stepper } from '../../components';
import type { CheckInRowView } from '../../core';
import { formatNumber } from '../../scoring';
import { feelingPercent } from './words';

// What a row keeps while it is open; the dialog forgets it on closing.
export interface RowInput {
  readonly counterOpen: boolean;
  readonly counter: number;
  readonly typed: string;
}

export interface KindControlProps {
  // The row as the core words it: label, units, amounts, latest reading, done.
  readonly row: CheckInRowView;
  readonly dayWord: string;
  // The one-measure dialog: tap buttons are large and take the first focus.
  readonly single: boolean;
  readonly input: RowInput;
  readonly onInput: (change: Partial<RowInput>) => void;
  readonly onSave: (value: number) => void;
}

function joined(...parts: readonly string[]): string {
  return parts.filter((part) => part !== '').join(' ');
}

function tapClass(single: boolean): string {
  return single ? 'btn btn-primary checkin-tap-large' : 'btn btn-primary';
}

// A typed number as the form sends it; the field's own check keeps out anything but numbers.
function typedValue(text: string): number {
  return text.trim() === '' ? Number.NaN : Number(text);
}

interface NumberFormProps {
  readonly value: string;
  readonly placeholder: string;
  readonly accessibleName: string;
  readonly unit: string;
  readonly min?: number;
  readonly selectOnFocus?: boolean;
  readonly onChange: (text: string) => void;
  readonly onSubmit: () => void;
}

// Without the browser's own checking, a refused value is ignored quietly instead of a bubble.
function NumberForm(props: NumberFormProps) {
  function submit(event: SyntheticEvent<HTMLFormElement>): void {
    event.preventDefault();
    if (props.value.trim() !== '') props.onSubmit();
  }
  return (
    <form className="checkin-number-form" noValidate onSubmit={submit}>
      <input
        type="number"
        inputMode="decimal"
        step="any"
        min={props.min}
        className="checkin-number"
        value={props.value}
        placeholder={props.placeholder}
        aria-label={props.accessibleName}
        onFocus={
          props.selectOnFocus
            ? (event) => {
                event.currentTarget.select();
              }
            : undefined
        }
        onChange={(event) => {
          props.onChange(event.currentTarget.value);
        }}
      />
      {props.unit !== '' ? <span className="checkin-unit">{props.unit}</span> : null}
      <button type="submit" className="btn" disabled={props.value.trim() === ''}>
        Check in
      </button>
    </form>
  );
}

function HowOften({ row, dayWord, single, input, onInput, onSave }: KindControlProps) {
  const counterRef = useRef<HTMLDivElement>(null);
  // The counter replaces the button that opened it, so focus goes into it.
  useEffect(() => {
    if (input.counterOpen) counterRef.current?.querySelector('input')?.focus();
  }, [input.counterOpen]);
  return (
    <div className="checkin-control-line">
      <button
        type="button"
        className={tapClass(single)}
        data-autofocus={single ? true : undefined}
        onClick={() => {
          onSave(1);
        }}
      >
        I did it {dayWord}
      </button>
      {input.counterOpen ? (
        <div className="checkin-counter" ref={counterRef}>
          <Stepper
            value={input.counter}
            onChange={(counter) => {
              onInput({ counter });
            }}
            min={1}
            max={99}
            label={joined(row.unit, dayWord)}
            unit={row.unit}
          />
          <button
            type="button"
            className="btn"
            onClick={() => {
              onSave(input.counter);
            }}
          >
            Check in {formatNumber(input.counter)}
          </button>
        </div>
      ) : (
        <button
          type="button"
          className="btn btn-quiet"
          onClick={() => {
            onInput({ counterOpen: true });
          }}
        >
          More than once
        </button>
      )}
    </div>
  );
}

function HowMuch({ row, dayWord, input, onInput, onSave }: KindControlProps) {
  const amounts = row.quickAmounts;
  return (
    <div className="checkin-control-wide">
      {amounts.length > 0 ? (
        <div role="group" aria-label={`Quick amounts for ${row.label}`} className="checkin-quick">
          {amounts.map((quick) => (
            <button
              key={quick.amount}
              type="button"
              className="btn btn-small checkin-chip"
              aria-label={quick.label}
              onClick={() => {
                onSave(quick.amount);
              }}
            >
              {quick.text}
            </button>
          ))}
        </div>
      ) : null}
      <NumberForm
        value={input.typed}
        placeholder="Other"
        accessibleName={`${row.label}, ${joined(row.unit, dayWord)}`}
        unit={row.unitWord}
        min={0}
        onChange={(typed) => {
          onInput({ typed });
        }}
        onSubmit={() => {
          onSave(typedValue(input.typed));
        }}
      />
    </div>
  );
}

function StayUnder({ row, dayWord, input, onInput, onSave }: KindControlProps) {
  return (
    <div className="checkin-control-line">
      <div className="checkin-counter">
        <Stepper
          value={input.counter}
          onChange={(counter) => {
            onInput({ counter });
          }}
          min={0}
          max={9999}
          label={joined(row.unit, dayWord)}
          unit={joined(row.unitWord, dayWord)}
        />
        <button
          type="button"
          className="btn"
          onClick={() => {
            onSave(input.counter);
          }}
        >
          Check in
        </button>
      </div>
      <button
        type="button"
        className="btn btn-quiet"
        onClick={() => {
          onSave(0);
        }}
      >
        None {dayWord}
      </button>
    </div>
  );
}

function MoveNumber({ row, dayWord, input, onInput, onSave }: KindControlProps) {
  const unit = row.unit;
  return (
    <NumberForm
      value={input.typed}
      placeholder={row.latestText ?? '0'}
      accessibleName={`${row.label}, the reading ${dayWord}${unit === '' ? '' : ` in ${unit}`}`}
      unit={unit === '' ? '' : row.unitWord}
      selectOnFocus
      onChange={(typed) => {
        onInput({ typed });
      }}
      onSubmit={() => {
        onSave(typedValue(input.typed));
      }}
    />
  );
}

function HowItFeels({ row, dayWord, single, onSave }: KindControlProps) {
  return (
    <div className="checkin-control-wide">
      <FacePicker
        value={null}
        onChange={(step: number) => {
          onSave(feelingPercent(step));
        }}
        label={`${row.label}, ${dayWord}`}
        size={single ? 56 : 40}
      />
    </div>
  );
}

function DoneOrNot({ row, single, onSave }: KindControlProps) {
  if (row.done) return <p className="checkin-done">This one is done.</p>;
  return (
    <button
      type="button"
      className={tapClass(single)}
      data-autofocus={single ? true : undefined}
      onClick={() => {
        onSave(1);
      }}
    >
      Mark as done
    </button>
  );
}

const controls = {
  howOften: HowOften,
  howMuch: HowMuch,
  stayUnder: StayUnder,
  moveNumber: MoveNumber,
  howItFeels: HowItFeels,
  doneOrNot: DoneOrNot,
} as const;

export function KindControl(props: KindControlProps) {
  const Control = controls[props.row.kind];
  return <Control {...props} />;
}
