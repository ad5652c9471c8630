import { tabStop, walkRadios } from './radios';
import './controls.css';

export interface AgreeScaleProps {
  readonly value: number | null;
  readonly onChange: (value: number) => void;
  readonly label: string;
  // Two statements to lean between, instead of disagree and agree.
  readonly ends?: readonly [string, string];
}

const stops = [-10, -5, 0, 5, 10] as const;
const agreeWords = ['Strongly disagree', 'Disagree', 'In between', 'Agree', 'Strongly agree'];

function stopWords(ends: readonly [string, string] | undefined): readonly string[] {
  if (ends === undefined) return agreeWords;
  const [a, b] = ends;
  return [a, `Leaning toward: ${a}`, 'In between', `Leaning toward: ${b}`, b];
}

export function AgreeScale({ value, onChange, label, ends }: AgreeScaleProps) {
  const words = stopWords(ends);
  const chosen = stops.findIndex((stop) => stop === value);
  const [left, right] = ends ?? ['Strongly disagree', 'Strongly agree'];
  return (
    <div className="agree">
      <div role="radiogroup" aria-label={label} className="agree-stops" onKeyDown={walkRadios}>
        {stops.map((stop, index) => (
          <button
            key={stop}
            type="button"
            role="radio"
            aria-checked={index === chosen}
            aria-label={words[index]}
            title={ends === undefined ? words[index] : undefined}
            tabIndex={tabStop(index, chosen)}
            className={`agree-stop agree-stop-${String(Math.abs(stop))}`}
            onClick={() => {
              onChange(stop);
            }}
          >
            <span className="agree-dot" aria-hidden="true" />
          </button>
        ))}
      </div>
      <div className="agree-ends" aria-hidden="true">
        <span>{left}</span>
        <span>{right}</span>
      </div>
    </div>
  );
}
