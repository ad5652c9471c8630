// One section of Settings: a region named by its heading, with an optional line under it.
import type { ReactNode } from 'react';

export interface SectionProps {
  readonly id: string;
  readonly title: string;
  readonly intro?: ReactNode;
  readonly children: ReactNode;
}

export function Section({ id, title, intro, children }: SectionProps) {
  const headingId = `settings-${id}`;
  return (
    <section className="tile settings-section" aria-labelledby={headingId}>
      <h2 id={headingId}>{title}</h2>
      {intro !== undefined && <p className="settings-intro">{intro}</p>}
      {children}
    </section>
  );
}
