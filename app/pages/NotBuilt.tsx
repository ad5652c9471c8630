// The stand-in for a page whose own screen is still to come: its title and nothing else.
export function NotBuilt({ title }: { readonly title: string }) {
  return (
    <section className="not-built">
      <h1>{title}</h1>
      <p>This screen is not built yet.</p>
    </section>
  );
}
