import { useLayoutEffect, useRef, type TextareaHTMLAttributes } from 'react';
import './controls.css';

export interface GrowingTextAreaProps extends Omit<
  TextareaHTMLAttributes<HTMLTextAreaElement>,
  'value' | 'onChange' | 'rows'
> {
  readonly value: string;
  // Called with the whole text after each keystroke.
  readonly onChange: (text: string) => void;
}

// A text area that starts at two rows and grows with what is written in it, so a long answer
// never hides behind a scroll bar of its own.
export function GrowingTextArea({ value, onChange, className, ...rest }: GrowingTextAreaProps) {
  const ref = useRef<HTMLTextAreaElement>(null);

  // After every change of the text, typed or set from outside. Shrinking back first lets the
  // height follow deleted lines too; the 2 pixels are the border, which the scroll height
  // leaves out.
  useLayoutEffect(() => {
    const area = ref.current;
    if (area === null) return;
    area.style.height = 'auto';
    area.style.height = `${area.scrollHeight + 2}px`;
  }, [value]);

  return (
    <textarea
      {...rest}
      ref={ref}
      rows={2}
      value={value}
      className={className === undefined ? 'growing-text' : `growing-text ${className}`}
      onChange={(event) => {
        onChange(event.target.value);
      }}
    />
  );
}
