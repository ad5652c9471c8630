// Why the map has four layers, and whose names they carry.
export function WhyTile() {
  return (
    <section className="tile tile-muted map-why" aria-labelledby="map-why-title">
      <h2 id="map-why-title">Why four layers</h2>
      <p>
        The balanced scorecard, introduced in 1992, keeps four perspectives in view so one does not
        quietly pay for another, and its strategy map reads upward: what you learn changes how you
        work, which changes what others get from you, which changes the result.
      </p>
      <p>
        Tovrika keeps the shape and writes it for a person. Your names for the four are yours to set
        in Settings.
      </p>
    </section>
  );
}
