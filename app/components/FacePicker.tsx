import { Face, type FaceLevel } from '../scoring';
import { tabStop, walkRadios } from './radios';
import './controls.css';

export interface FacePickerProps {
  readonly value: number | null;
  readonly onChange: (value: number) => void;
  readonly label: string;
  // Five words, for 1 (lowest) to 5.
  readonly words?: readonly string[];
  readonly size?: number;
}

const levels: readonly FaceLevel[] = ['off', 'slipping', 'soso', 'good', 'great'];
const defaultWords = ['Rough', 'Low', 'Okay', 'Good', 'Great'];

export function FacePicker({
  value,
  onChange,
  label,
  words = defaultWords,
  size = 40,
}: FacePickerProps) {
  const chosen = value === null ? -1 : value - 1;
  return (
    <div role="radiogroup" aria-label={label} className="face-picker" onKeyDown={walkRadios}>
      {levels.map((level, index) => {
        const word = words[index] ?? defaultWords[index];
        return (
          <button
            key={level}
            type="button"
            role="radio"
            aria-checked={index === chosen}
            aria-label={word}
            tabIndex={tabStop(index, chosen)}
            className="face-pick"
            onClick={() => {
              onChange(index + 1);
            }}
          >
            <Face level={level} size={size} title="" />
            <span className="face-pick-word" aria-hidden="true">
              {word}
            </span>
          </button>
        );
      })}
    </div>
  );
}
