// The stand-in for a page whose own screen is still to come: its title and nothing else. On the
// phone the top bar already names the page, so the page does not name it a second time.
import { useNarrow } from '../components';
import type { PageName } from '../plan';

export function NotBuilt({ title }: { readonly title: string }) {
  const narrow = useNarrow();
  return (
    <section className="not-built">
      {!narrow && <h1>{title}</h1>}
      <p>This screen is not built yet.</p>
    </section>
  );
}

export function notBuilt(name: PageName, title: string) {
  const Page = () => <NotBuilt title={title} />;
  Page.displayName = `NotBuilt(${name})`;
  return Page;
}
