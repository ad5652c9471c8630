// How the page's benchmarks report their timings: the median of a run and milliseconds in a
// short form.
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

export const ms = (value) => (value >= 100 ? value.toFixed(0) : value.toFixed(1));
