// A typed address shown as its site, opening in a new window that cannot reach back.
import type { NormalisedLink } from '../../../core';

export function LinkHost({ link }: { readonly link: NormalisedLink | null }) {
  if (link === null) return null;
  return (
    <a className="goal-link-host" href={link.href} target="_blank" rel="noopener noreferrer">
      {link.host}
    </a>
  );
}
