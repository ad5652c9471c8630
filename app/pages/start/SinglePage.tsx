// A page of Getting Started on its own: the way back, its title, the body, and a footer that
// says the answers are already kept. Back and Done lead to the same place.
import { ArrowLeft, Check } from 'lucide-react';
import { useEffect, type ReactNode } from 'react';
import { scrollToTop } from '../../plan';
import { focusAnchor } from './focusAnchor';

export interface SinglePageProps {
  readonly title: string;
  readonly subtitle: string;
  readonly backLabel: string;
  readonly onBack: () => void;
  readonly anchor: string | null;
  readonly children: ReactNode;
}

export function SinglePage({
  title,
  subtitle,
  backLabel,
  onBack,
  anchor,
  children,
}: SinglePageProps) {
  useEffect(() => {
    if (anchor === null) {
      scrollToTop();
      return;
    }
    // After the body has been laid out.
    const frame = requestAnimationFrame(() => {
      focusAnchor(anchor);
    });
    return () => {
      cancelAnimationFrame(frame);
    };
  }, [anchor]);
  return (
    <article className="start-single">
      <button type="button" className="btn btn-quiet start-back" onClick={onBack}>
        <ArrowLeft aria-hidden="true" size={18} />
        {backLabel}
      </button>
      <header className="start-header">
        <h1>{title}</h1>
        <p>{subtitle}</p>
      </header>
      {children}
      <footer className="start-footer" role="group" aria-label="Page controls">
        <span className="start-saved">
          <Check aria-hidden="true" size={18} />
          Saved as you go
        </span>
        <button type="button" className="btn btn-primary" onClick={onBack}>
          Done
        </button>
      </footer>
    </article>
  );
}
