// The stand-in for a page whose own screen is still to come: its title and nothing else.
import type { PageName } from '../plan';

export function NotBuilt({ title }: { readonly title: string }) {
  return (
    <section className="not-built">
      <h1>{title}</h1>
      <p>This screen is not built yet.</p>
    </section>
  );
}

export function notBuilt(name: PageName, title: string) {
  const Page = () => <NotBuilt title={title} />;
  Page.displayName = `NotBuilt(${name})`;
  return Page;
}
